// SPDX-License-Identifier: MIT
#include "circuitwindow.h"

#include "copypicture.h"
#include "windowlayout.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QShowEvent>

TCircuitWindow::TCircuitWindow(QWidget* parent) : QDialog(parent)
{
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    SetDesignedPalette(this);
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &TCircuitWindow::copyPicture);
}

void TCircuitWindow::finishSetup()
{
    SetTitleBarButtons(this, false);
    ApplyStoredLayout(this);
}

void TCircuitWindow::showEvent(QShowEvent* event)
{
    // Opening shows the window from the program (a non-spontaneous show).
    // Activation events would also fire when the user merely switches to
    // another program and back, which must not wipe the inputs.
    if (!event->spontaneous())
        FormActivate();
    QDialog::showEvent(event);
}

void TCircuitWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TCircuitWindow::copyPicture()
{
    CopyWindowPicture(this);
}
