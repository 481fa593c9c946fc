// SPDX-License-Identifier: MIT
// The application icon in all its sizes; every window shows it.
#pragma once

class QIcon;

QIcon ApplicationIcon();
