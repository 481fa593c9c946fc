// SPDX-License-Identifier: MIT
#include "subtractor1h.h"

#include "ui_subtractor1h.h"

TfSubtractor1h* fSubtractor1h = nullptr;

TfSubtractor1h::TfSubtractor1h(QWidget* parent) : TCircuitWindow(parent), ui(std::make_unique<Ui::TfSubtractor1h>())
{
    // Registered before its controls exist, so that everything running
    // during construction already reaches the window through the global.
    fSubtractor1h = this;
    ui->setupUi(this);
    finishSetup();
    connect(ui->btClose, &QPushButton::clicked, this, &TfSubtractor1h::btCloseClick);
}

TfSubtractor1h::~TfSubtractor1h()
{
    if (fSubtractor1h == this)
        fSubtractor1h = nullptr;
}

void TfSubtractor1h::FormActivate() {}

void TfSubtractor1h::btCloseClick()
{
    close();
}
