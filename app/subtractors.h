// SPDX-License-Identifier: MIT
// The main window: four short descriptions of the circuits, each with the
// button that opens its window, and the File and Help menus. Closing it ends
// the program.
#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class TfSubtractors;
}

class TfSubtractors : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfSubtractors(QWidget* parent = nullptr);
    ~TfSubtractors() override;

private:
    void FormCreate();
    void btSubtractor1hClick();
    void btSubtractor1fClick();
    void btSubtractor4fClick();
    void btAddSub4fClick();
    void mFileExitClick();
    void mHelpHelpClick();
    void mHelpAboutClick();

    std::unique_ptr<Ui::TfSubtractors> ui;
};

extern TfSubtractors* fSubtractors;
