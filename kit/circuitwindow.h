// SPDX-License-Identifier: MIT
// The common behaviour of the four circuit windows: opened modally, reset each
// time they are opened, closed only by their Close button, the close box or
// the system's close shortcut (not by Escape), and never ending the program.
// Ctrl+C copies the window as a picture (copypicture.h).
#pragma once

#include <QDialog>

class TCircuitWindow : public QDialog
{
    Q_OBJECT

protected:
    explicit TCircuitWindow(QWidget* parent = nullptr);

    // Puts the circuit back in its starting state; runs on every opening.
    virtual void FormActivate() = 0;
    // Sets flags, fonts and position once the subclass has run setupUi.
    void finishSetup();

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void copyPicture();
};
