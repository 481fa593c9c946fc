// SPDX-License-Identifier: MIT
#include "subtractor4f.h"

#include "ui_subtractor4f.h"

TfSubtractor4f* fSubtractor4f = nullptr;

TfSubtractor4f::TfSubtractor4f(QWidget* parent) : TCircuitWindow(parent), ui(std::make_unique<Ui::TfSubtractor4f>())
{
    // Registered before its controls exist, so that everything running
    // during construction already reaches the window through the global.
    fSubtractor4f = this;
    ui->setupUi(this);
    finishSetup();
    connect(ui->btClose, &QPushButton::clicked, this, &TfSubtractor4f::btCloseClick);
}

TfSubtractor4f::~TfSubtractor4f()
{
    if (fSubtractor4f == this)
        fSubtractor4f = nullptr;
}

void TfSubtractor4f::FormActivate() {}

void TfSubtractor4f::btCloseClick()
{
    close();
}
