// SPDX-License-Identifier: MIT
// Modal windows and message boxes that work where no event loop can be nested.
//
// The desktop runs a modal window in QDialog::exec() and goes on when it
// closes. A page in the browser has one event loop, the browser's own, and
// cannot wait inside a click's handler: there the window is shown modal to
// the whole program and what follows its closing runs from a callback. Every
// modal window of the program opens here, so that the two builds differ in
// this file only.
#pragma once

#include <QMessageBox>

#include <functional>

class QDialog;

// Opens `dialog` modal to every other window of the program; `closed` runs
// with its result once it is closed.
void OpenModal(QDialog* dialog, const std::function<void(int)>& closed = {});

// A message box of `parent`, with `buttons`, made to be opened by AskModal.
QMessageBox* NewMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                           const QString& text,
                           QMessageBox::StandardButtons buttons = QMessageBox::Ok);
// Opens `box` modally; `answered` runs with the button the user chose (NoButton
// when the box was closed otherwise). The box is deleted afterwards.
void AskModal(QMessageBox* box,
              const std::function<void(QMessageBox::StandardButton)>& answered = {});
