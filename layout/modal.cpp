// SPDX-License-Identifier: MIT
// Opening modal windows and message boxes, with or without a nested event loop.
#include "layout/modal.h"

#include "layout/windowlayout.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

void OpenModal(QDialog* dialog, const std::function<void(int)>& closed)
{
#ifdef Q_OS_WASM
    dialog->setWindowModality(Qt::ApplicationModal);
    if (closed)
        QObject::connect(dialog, &QDialog::finished, dialog, closed, Qt::SingleShotConnection);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
#else
    const int result = dialog->exec();
    if (closed)
        closed(result);
#endif
}

QMessageBox* NewMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                           const QString& text, QMessageBox::StandardButtons buttons)
{
    // Made as QMessageBox's own warning() and question() make theirs, so that
    // the boxes look the same: the buttons in the order of their values, the
    // first that accepts being the default.
    auto* box = new QMessageBox(icon, title, text, QMessageBox::NoButton, parent);
    // A window of its own does not take its parent's palette: on a dark
    // desktop it would turn dark over the light windows.
    SetDesignedPalette(box);
    for (uint mask = QMessageBox::FirstButton; mask <= QMessageBox::LastButton; mask <<= 1) {
        if (!(buttons & mask))
            continue;
        QPushButton* button = box->addButton(QMessageBox::StandardButton(mask));
        if (!box->defaultButton() && box->buttonRole(button) == QMessageBox::AcceptRole)
            box->setDefaultButton(button);
    }
    return box;
}

void AskModal(QMessageBox* box, const std::function<void(QMessageBox::StandardButton)>& answered)
{
    OpenModal(box, [box, answered](int) {
        const QMessageBox::StandardButton button = box->standardButton(box->clickedButton());
#ifdef Q_OS_WASM
        // Closed from inside its own button's click, which must not free it.
        box->deleteLater();
#else
        delete box;
#endif
        if (answered)
            answered(button);
    });
}
