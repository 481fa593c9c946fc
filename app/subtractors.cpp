// SPDX-License-Identifier: MIT
#include "subtractors.h"

#include "version.h"

#include "ui_subtractors.h"

#include "addsub4f.h"
#include "common.h"
#include "help.h"
#include "subtractor1f.h"
#include "subtractor1h.h"
#include "subtractor4f.h"
#include "windowlayout.h"

#include <QMenuBar>
#include <QMessageBox>

TfSubtractors* fSubtractors = nullptr;

namespace {

// Replaces the first "S3 S2 S1 S0" of a memo with the subscript form S₃ S₂ S₁ S₀.
// The token is the same in every language: the translated descriptions keep it
// as it is, so that the substitution finds it.
void SubstituteSubscripts(QPlainTextEdit* memo, const QString& label)
{
    static const QString token = QStringLiteral("S3 S2 S1 S0");
    QString text = memo->toPlainText();
    const qsizetype at = text.indexOf(token);
    if (at < 0)
        return;
    text.replace(at, token.size(), label);
    memo->setPlainText(text);
}

} // namespace

TfSubtractors::TfSubtractors(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfSubtractors>())
{
    fSubtractors = this;
    SetDesignedPalette(this);
    ui->setupUi(this);
    SetTitleBarButtons(this, true);
    ApplyStoredLayout(this);
    // The stored size is the client area; the menu bar adds its own height.
    const QSize client = property("clientSize").toSize();
    resize(client.width(), client.height() + menuBar()->sizeHint().height());

    connect(ui->btSubtractor1h, &QPushButton::clicked, this, &TfSubtractors::btSubtractor1hClick);
    connect(ui->btSubtractor1f, &QPushButton::clicked, this, &TfSubtractors::btSubtractor1fClick);
    connect(ui->btSubtractor4f, &QPushButton::clicked, this, &TfSubtractors::btSubtractor4fClick);
    connect(ui->btAddSub4f, &QPushButton::clicked, this, &TfSubtractors::btAddSub4fClick);
    connect(ui->mFileExit, &QAction::triggered, this, &TfSubtractors::mFileExitClick);
    connect(ui->mHelpHelp, &QAction::triggered, this, &TfSubtractors::mHelpHelpClick);
    connect(ui->mHelpAbout, &QAction::triggered, this, &TfSubtractors::mHelpAboutClick);

    FormCreate();
    ui->btSubtractor1h->setFocus();
}

TfSubtractors::~TfSubtractors()
{
    if (fSubtractors == this)
        fSubtractors = nullptr;
}

void TfSubtractors::FormCreate()
{
    const QString label = QStringLiteral("S") + Subscripts[3] + QStringLiteral(" S") +
                          Subscripts[2] + QStringLiteral(" S") + Subscripts[1] +
                          QStringLiteral(" S") + Subscripts[0];
    SubstituteSubscripts(ui->Memo3, label);
    SubstituteSubscripts(ui->Memo4, label);
}

void TfSubtractors::btSubtractor1hClick()
{
    fSubtractor1h->exec();
}

void TfSubtractors::btSubtractor1fClick()
{
    fSubtractor1f->exec();
}

void TfSubtractors::btSubtractor4fClick()
{
    fSubtractor4f->exec();
}

void TfSubtractors::btAddSub4fClick()
{
    fAddSub4f->exec();
}

void TfSubtractors::mFileExitClick()
{
    close();
}

void TfSubtractors::mHelpHelpClick()
{
    fHelp->show();
    fHelp->raise();
    fHelp->activateWindow();
}

void TfSubtractors::mHelpAboutClick()
{
    //: Title of the About box; Voltaro4 is the program's name.
    const QString title = tr("About \"Voltaro4\"");
    //: The About box's text; keep its line breaks. %1 is the version number.
    //: The box wraps a line much longer than the English ones: keep each as short.
    const QString text = tr("Electronics simulation.\n"
                            "Using logic gates to make binary subtractor circuits.\n"
                            "\n"
                            "Version %1, the Qt edition for Linux and Windows.")
                             .arg(QLatin1String(kVoltaro4Version));
    QMessageBox::information(this, title, text);
}
