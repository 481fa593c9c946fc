// SPDX-License-Identifier: MIT
// The help window: its description and its Close button.
#include "app/help.h"

#include "ui_help.h"

#include "layout/windowlayout.h"

TfHelp::TfHelp(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TfHelp>())
{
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

TfHelp::~TfHelp() = default;

void TfHelp::btCloseClick()
{
    close();
}
