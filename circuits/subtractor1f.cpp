// SPDX-License-Identifier: MIT
#include "subtractor1f.h"

#include "ui_subtractor1f.h"

TfSubtractor1f* fSubtractor1f = nullptr;

TfSubtractor1f::TfSubtractor1f(QWidget* parent) : TCircuitWindow(parent), ui(std::make_unique<Ui::TfSubtractor1f>())
{
    // Registered before its controls exist, so that everything running
    // during construction already reaches the window through the global.
    fSubtractor1f = this;
    ui->setupUi(this);
    finishSetup();
    connect(ui->btClose, &QPushButton::clicked, this, &TfSubtractor1f::btCloseClick);
}

TfSubtractor1f::~TfSubtractor1f()
{
    if (fSubtractor1f == this)
        fSubtractor1f = nullptr;
}

void TfSubtractor1f::FormActivate() {}

void TfSubtractor1f::btCloseClick()
{
    close();
}
