// SPDX-License-Identifier: MIT
#include "help.h"

#include "ui_help.h"

#include "windowlayout.h"

TfHelp* fHelp = nullptr;

TfHelp::TfHelp(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TfHelp>())
{
    fHelp = this;
    SetDesignedPalette(this);
    ui->setupUi(this);
    SetTitleBarButtons(this, false);
    ApplyStoredLayout(this);
    // A visible help window must not keep the program alive once the main
    // window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(ui->btClose, &QPushButton::clicked, this, &TfHelp::btCloseClick);
    ui->btClose->setFocus();
}

TfHelp::~TfHelp()
{
    if (fHelp == this)
        fHelp = nullptr;
}

void TfHelp::btCloseClick()
{
    close();
}
