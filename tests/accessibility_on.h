// SPDX-License-Identifier: MIT
// For the tests of what a screen reader is told: accessibility switched on.
// Headless platforms run without an assistive-technology bridge, so Qt drops
// accessibility events before any update handler sees them. Tests that check
// what a screen reader would be told switch the layer on as a reader would.
#pragma once

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

inline bool SwitchAccessibilityOn()
{
    QPlatformAccessibility* bridge = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!bridge)
        return false;
    bridge->setActive(true);
    return true;
}
