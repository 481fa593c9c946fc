// SPDX-License-Identifier: MIT
// The main window: its descriptions, buttons and menus, and opening the other windows from it.
#include "app/subtractors.h"

#include "app/version.h"

#include "ui_subtractors.h"

#include "app/help.h"
#include "app/windowprovider.h"
#include "circuitwindow/circuitwindow.h"
#include "exercises/exerciseloading.h"
#include "exercises/exercisewindow.h"
#include "layout/modal.h"
#include "layout/windowlayout.h"
#include "layout/zoompadding.h"
#include "logic/bits.h"
#include "logic/circuits.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolButton>

#include <cstdio>

namespace {

// A description with its first "S3 S2 S1 S0" in the subscript form S₃ S₂ S₁ S₀.
// The token is the same in every language: the translated descriptions keep it
// as it is, so that the substitution finds it.
QString WithSubscripts(QString text, const QString& label)
{
    static const QString token = QStringLiteral("S3 S2 S1 S0");
    const qsizetype at = text.indexOf(token);
    if (at >= 0)
        text.replace(at, token.size(), label);
    return text;
}

// Menus and message boxes are windows of their own, which take neither the
// main window's palette nor its face: on a dark desktop they would turn dark,
// and a desktop theme's own face for them would not fit their texts.
void KeepDesignedLook(QWidget* window, const QFont& font)
{
    SetDesignedPalette(window);
    window->setFont(font);
}

} // namespace

TfSubtractors::TfSubtractors(TWindowProvider* windows, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfSubtractors>()), m_windows(windows)
{
    SetDesignedPalette(this);
    ui->setupUi(this);
    SetTitleBarButtons(this, true);
    ApplyStoredLayout(this);
    ZoomMenuBarPadding(menuBar());
    // In the window's face at 100 %: the menus do not zoom.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        KeepDesignedLook(menu, font());
    // The stored size is the client area; the menu bar adds its own height.
    const QSize client = property("clientSize").toSize();
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    // The menu bar's button for menus that do not fit shows only on a window
    // too narrow for them; a screen reader still needs its name.
    if (auto* more = menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button")))
        //: The menu bar's button that opens the menus that do not fit in it
        more->setAccessibleName(tr("More menus"));

    connect(ui->btSubtractor1h, &QPushButton::clicked, this, &TfSubtractors::btSubtractor1hClick);
    connect(ui->btSubtractor1f, &QPushButton::clicked, this, &TfSubtractors::btSubtractor1fClick);
    connect(ui->btSubtractor4f, &QPushButton::clicked, this, &TfSubtractors::btSubtractor4fClick);
    connect(ui->btAddSub4f, &QPushButton::clicked, this, &TfSubtractors::btAddSub4fClick);
    connect(ui->mFileExit, &QAction::triggered, this, &TfSubtractors::mFileExitClick);
    connect(ui->mHelpHelp, &QAction::triggered, this, &TfSubtractors::mHelpHelpClick);
    connect(ui->mHelpAbout, &QAction::triggered, this, &TfSubtractors::mHelpAboutClick);
    connect(ui->mExercisesSubtractor1h, &QAction::triggered, this,
            [this] { mExercisesClick(m_windows->circuitWindow(logic::HalfSubtractorCircuit)); });
    connect(ui->mExercisesSubtractor1f, &QAction::triggered, this,
            [this] { mExercisesClick(m_windows->circuitWindow(logic::FullSubtractorCircuit)); });
    connect(ui->mExercisesSubtractor4f, &QAction::triggered, this,
            [this] { mExercisesClick(m_windows->circuitWindow(logic::Subtractor4Circuit)); });
    connect(ui->mExercisesAddSub4f, &QAction::triggered, this,
            [this] { mExercisesClick(m_windows->circuitWindow(logic::AddSub4Circuit)); });

    FormCreate();
    ui->btSubtractor1h->setFocus();
}

TfSubtractors::~TfSubtractors() = default;

void TfSubtractors::FormCreate()
{
    const QString label = QStringLiteral("S") + Subscripts[3] + QStringLiteral(" S") +
                          Subscripts[2] + QStringLiteral(" S") + Subscripts[1] +
                          QStringLiteral(" S") + Subscripts[0];
    // The descriptions come as the memos' "description" property, not as
    // their text, so that each is laid out once, in its final face and with
    // its subscripts: a text that setupUi set would be laid out in the
    // designed face, again at its pixel height and again for the subscripts.
    for (QPlainTextEdit* memo : {ui->Memo1, ui->Memo2, ui->Memo3, ui->Memo4})
        memo->setPlainText(WithSubscripts(memo->property("description").toString(), label));
}

void TfSubtractors::btSubtractor1hClick()
{
    OpenModal(m_windows->circuitWindow(logic::HalfSubtractorCircuit));
}

void TfSubtractors::btSubtractor1fClick()
{
    OpenModal(m_windows->circuitWindow(logic::FullSubtractorCircuit));
}

void TfSubtractors::btSubtractor4fClick()
{
    OpenModal(m_windows->circuitWindow(logic::Subtractor4Circuit));
}

void TfSubtractors::btAddSub4fClick()
{
    OpenModal(m_windows->circuitWindow(logic::AddSub4Circuit));
}

void TfSubtractors::mExercisesClick(TCircuitWindow* window)
{
    // Queued, so that it runs once the circuit window is shown: the exercises
    // stand beside it and above it.
    QMetaObject::invokeMethod(window, &TCircuitWindow::showExercises, Qt::QueuedConnection);
    OpenModal(window);
}

void TfSubtractors::openExercises(logic::ExerciseSet set, const QString& source)
{
    // Only the window of the set's circuit is built.
    TCircuitWindow* const window = m_windows->circuitWindow(*set.Circuit);
    if (!window)
        return;
    window->useExercises(std::move(set), source);
    mExercisesClick(window);
}

void TfSubtractors::openExercisesFile(const QString& path)
{
    auto loaded = LoadExerciseSet(path);
    if (auto* set = std::get_if<logic::ExerciseSet>(&loaded)) {
        openExercises(std::move(*set), path);
        return;
    }
    const QString& message = std::get<QString>(loaded);
    // Also where a teacher who starts the program from a terminal looks.
    std::fprintf(stderr, "voltaro4: %s\n", qPrintable(message));
    AskModal(NewMessageBox(this, QMessageBox::Warning, TExercisesWindow::tr("Exercises not opened"),
                           message));
}

void TfSubtractors::mFileExitClick()
{
    close();
}

void TfSubtractors::mHelpHelpClick()
{
    TfHelp* const help = m_windows->helpWindow();
    help->show();
    help->raise();
    help->activateWindow();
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
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, this);
    KeepDesignedLook(box, ui->mHelp->font());
    // The box wraps a text wider than about 500 px, the width of the icon
    // and frame depending on the desktop; its lines are short enough to stand
    // whole, as they were written.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setMinimumWidth(label->sizeHint().width());
    AskModal(box);
}
