// SPDX-License-Identifier: MIT
#include "addsub4f.h"

#include "ui_addsub4f.h"

TfAddSub4f* fAddSub4f = nullptr;

TfAddSub4f::TfAddSub4f(QWidget* parent) : TCircuitWindow(parent), ui(std::make_unique<Ui::TfAddSub4f>())
{
    // Registered before its controls exist, so that everything running
    // during construction already reaches the window through the global.
    fAddSub4f = this;
    ui->setupUi(this);
    finishSetup();
    connect(ui->btClose, &QPushButton::clicked, this, &TfAddSub4f::btCloseClick);
}

TfAddSub4f::~TfAddSub4f()
{
    if (fAddSub4f == this)
        fAddSub4f = nullptr;
}

void TfAddSub4f::FormActivate() {}

void TfAddSub4f::btCloseClick()
{
    close();
}
