// SPDX-License-Identifier: MIT
// Renders every window of the program offscreen into PNG files, for the
// README: the main window, the help window, each circuit window as it looks
// with a few switches closed, and a probe resting on a carry wire. `--zoom F`
// renders them zoomed by F, to look at them as a user of a large or small
// screen would. `--lang xx`
// renders them in one of the program's languages (en included), for its
// translator: then the About box, the adder-subtractor's subtraction, every
// circuit in step mode and every built-in exercise of the 4-bit subtractor
// are rendered too. `--dark` renders them as on a dark desktop. `--screen`
// renders instead, for each circuit, the whole screen with the circuit window
// and both its companions where they open, with the frames a window manager
// would draw around them.
#include "app/help.h"
#include "app/languages.h"
#include "app/subtractors.h"
#include "app/windowset.h"
#include "circuits/addsub4f.h"
#include "circuits/subtractor1f.h"
#include "circuits/subtractor1h.h"
#include "circuits/subtractor4f.h"
#include "exercises/exercisewindow.h"
#include "layout/fonts.h"
#include "layout/placement.h"
#include "layout/zoom.h"
#include "stepping/stepmode.h"
#include "stepping/timingwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include <optional>
#include <tuple>

namespace {

// Unless given, each window opens as it would on the screen it is rendered on.
std::optional<qreal> zoom;

void save(QWidget* window, const QString& dir, const QString& name)
{
    window->show();
    if (TZoom* z = TZoom::of(window); z && zoom)
        z->setFactor(*zoom);
    QApplication::processEvents();
    window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Closes the named switches by clicking their click areas, as a student would.
void click(QWidget* window, const QStringList& switches)
{
    for (const QString& name : switches) {
        if (auto* area = window->findChild<QAbstractButton*>(name))
            QTest::mouseClick(area, Qt::LeftButton);
    }
}

// Rests the mouse on a wire as a student would, and saves the part of the
// window around it with the probe's tooltip where Qt shows it and the mouse
// pointer on the wire.
void saveProbe(QWidget* window, const QStringList& switches, const char* wire, const QString& dir,
               const QString& name)
{
    window->show();
    if (TZoom* z = TZoom::of(window); z && zoom)
        z->setFactor(*zoom);
    click(window, switches);
    QApplication::processEvents();
    const QPoint point = window->findChild<QWidget*>(QLatin1String(wire))->geometry().center();
    const QPoint global = window->mapToGlobal(point);
    QWidget* target = window->childAt(point) ? window->childAt(point) : window;
    QHelpEvent rest(QEvent::ToolTip, target->mapFromGlobal(global), global);
    QApplication::sendEvent(target, &rest);
    QApplication::processEvents();

    QImage shot = window->grab().toImage();
    QPainter painter(&shot);
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* tip : windows) {
        if (tip->isVisible() && tip->windowType() == Qt::ToolTip)
            painter.drawPixmap(window->mapFromGlobal(tip->pos()), tip->grab());
    }
    // An arrow pointer with its tip on the wire.
    const QPolygon arrow({{0, 0}, {0, 17}, {4, 13}, {7, 20}, {10, 19}, {7, 12}, {12, 12}});
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow.translated(point));
    painter.end();
    const qreal factor = TZoom::factorOf(window);
    const QRect around(point - QPoint(240, 160) * factor, QSize(640, 320) * factor);
    // The window's pixels are the screen's device pixels, as many to a
    // window pixel as the screen's density says.
    const qreal density = shot.devicePixelRatio();
    const QRect cut(QPoint(qRound(around.x() * density), qRound(around.y() * density)),
                    QSize(qRound(around.width() * density), qRound(around.height() * density)));
    shot.copy(cut).save(QDir(dir).filePath(name + QStringLiteral(".png")));
    window->hide();
}

// Step mode: the switches `before` closed, then `flip` operated, and the
// circuit shown `moment` gate delays later beside its timing diagram.
void saveStepping(TCircuitWindow* window, const QStringList& before, const QString& flip,
                  int moment, const QString& dir, const QString& name)
{
    window->show();
    if (TZoom* z = TZoom::of(window); z && zoom)
        z->setFactor(*zoom);
    click(window, before);
    window->stepMode()->setOn(true);
    click(window, {flip});
    window->circuit()->setMoment(moment);
    TTimingWindow* timing = window->stepMode()->timingWindow();
    if (TZoom* z = TZoom::of(timing); z && zoom)
        z->setFactor(*zoom);
    QApplication::processEvents();
    const QImage circuit = window->grab().toImage();
    const QImage diagram = timing->grab().toImage();
    const qreal density = circuit.devicePixelRatio();
    const int gap = qRound(16 * density);
    QImage both(circuit.width() + gap + diagram.width(),
                std::max(circuit.height(), diagram.height()), QImage::Format_ARGB32);
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawImage(0, 0, circuit);
    painter.drawImage(circuit.width() + gap, 0, diagram);
    painter.end();
    both.setDevicePixelRatio(density);
    both.save(QDir(dir).filePath(name + QStringLiteral(".png")));
    window->stepMode()->setOn(false);
    window->hide();
}

// Triggers `action`, which opens a message box, and renders the box once it is up.
void saveMessageBox(QAction* action, const QString& dir, const QString& name)
{
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&poll, dir, name] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        poll.stop();
        box->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
        box->close();
    });
    poll.start();
    action->trigger();
}

// A circuit window and its exercises side by side, as a student has them on
// the screen.
void saveBeside(TCircuitWindow* window, const QString& dir, const QString& name)
{
    QWidget* exercises = window->exercises();
    if (TZoom* z = TZoom::of(exercises); z && zoom)
        z->setFactor(*zoom);
    QApplication::processEvents();
    const QImage circuit = window->grab().toImage();
    const QImage beside = exercises->grab().toImage();
    const int gap = qRound(12 * circuit.devicePixelRatio());
    QImage both(circuit.width() + gap + beside.width(), std::max(circuit.height(), beside.height()),
                QImage::Format_ARGB32_Premultiplied);
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawImage(0, 0, circuit);
    painter.drawImage(circuit.width() + gap, 0, beside);
    painter.end();
    both.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// The frame drawn around each window in the screen pictures: openbox's.
const QMargins kFrame(1, 22, 1, 4);

// The circuit window and its companions as they stand on the screen, a
// frame with its title around each, on the screen's desktop.
void saveScreen(TCircuitWindow* window, const QString& dir, const QString& name)
{
    QApplication::processEvents();
    QScreen* screen = window->screen();
    const qreal density = screen->devicePixelRatio();
    QImage shot((screen->geometry().size() * density), QImage::Format_ARGB32_Premultiplied);
    shot.setDevicePixelRatio(density);
    shot.fill(QColor(0x3c, 0x6e, 0x71));
    QPainter painter(&shot);
    painter.translate(-screen->geometry().topLeft());
    const QList<QWidget*> windows = {window, window->exercises(),
                                     window->stepMode()->timingWindow()};
    for (QWidget* shown : windows) {
        if (!shown || !shown->isVisible())
            continue;
        const QRect frame = FrameRect(shown);
        painter.fillRect(frame, QColor(0x44, 0x44, 0x44));
        painter.setPen(Qt::white);
        painter.drawText(frame.adjusted(8, 0, -8, 0).topLeft() + QPoint(0, 16),
                         shown->windowTitle());
        painter.drawPixmap(shown->geometry().topLeft(), shown->grab());
    }
    painter.end();
    shot.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Clicks a push button of the exercises window, as a student would.
void press(QWidget* exercises, const char* button)
{
    if (auto* b = exercises->findChild<QAbstractButton*>(QLatin1String(button)))
        QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    if (const qsizetype at = args.indexOf(QStringLiteral("--zoom"));
        at >= 0 && at + 1 < args.size()) {
        zoom = args.at(at + 1).toDouble();
        args.remove(at, 2);
    }
    QString language;
    bool forTranslator = false;
    if (const qsizetype at = args.indexOf(QStringLiteral("--lang"));
        at >= 0 && at + 1 < args.size()) {
        // "en" is the program's own language, with no catalogue.
        language = args.at(at + 1) == QLatin1String("en") ? QString() : args.at(at + 1);
        forTranslator = true;
        args.remove(at, 2);
    }
    if (const qsizetype at = args.indexOf(QStringLiteral("--dark")); at >= 0) {
        args.remove(at);
        // Light text on dark grounds in every role, as GNOME's dark style hands it over.
        QPalette dark(QColor(0xf0, 0xf0, 0xf0), QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
        dark.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
        dark.setColor(QPalette::AlternateBase, QColor(0x38, 0x38, 0x38));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::ButtonText, Qt::white);
        dark.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
        QApplication::setPalette(dark);
    }
    const bool wholeScreen = args.removeAll(QStringLiteral("--screen")) > 0;
    const QString dir = args.value(0, QStringLiteral("."));
    QDir().mkpath(dir);
    SetProgramFont();
    if (!SetLanguage(language)) {
        std::fprintf(stderr, "voltaro4_screenshots: no language \"%s\"; there are: %s\n",
                     qPrintable(language), qPrintable(ProgramLanguages().join(QLatin1Char(' '))));
        return 2;
    }
    WindowSet windows;

    if (wholeScreen) {
        SimulateFrameMargins(kFrame);
        const std::tuple<TCircuitWindow*, const char*, QString> circuits[] = {
            {Subtractor1hWindow(), "screen-half-subtractor", QStringLiteral("imSwitchA")},
            {Subtractor1fWindow(), "screen-full-subtractor", QStringLiteral("imSwitchA")},
            {Subtractor4fWindow(), "screen-subtractor-4bit", QStringLiteral("imSwitchA1")},
            {AddSub4fWindow(), "screen-adder-subtractor-4bit", QStringLiteral("imSwitchA1")}};
        for (const auto& [circuit, name, flip] : circuits) {
            circuit->show();
            circuit->showExercises();
            circuit->stepMode()->setOn(true);
            // A switch closed, one gate delay on.
            click(circuit, {flip});
            circuit->stepMode()->step();
            saveScreen(circuit, dir, QLatin1String(name));
            circuit->hide();
        }
        return 0;
    }

    save(MainWindow(), dir, QStringLiteral("main-window"));
    save(HelpWindow(), dir, QStringLiteral("help"));

    struct Shot {
        QWidget* window;
        const char* name;
        QStringList switches;
    };
    const Shot shots[] = {
        {Subtractor1hWindow(), "half-subtractor", {"imSwitchB"}},
        {Subtractor1fWindow(), "full-subtractor", {"imSwitchB", "imSwitchC"}},
        {Subtractor4fWindow(),
         "subtractor-4bit",
         {"imSwitchA4", "imSwitchB8", "imSwitchB4", "imSwitchB2"}},
        {AddSub4fWindow(),
         "adder-subtractor-4bit",
         {"imSwitchA1", "imSwitchA2", "imSwitchA4", "imSwitchB1", "imSwitchB8"}},
    };
    for (const Shot& shot : shots) {
        save(shot.window, dir, QLatin1String(shot.name));
        click(shot.window, shot.switches);
        save(shot.window, dir, QLatin1String(shot.name));
        // A translator also sees the subtraction's caption and the About box.
        if (forTranslator && shot.window == AddSub4fWindow()) {
            click(shot.window, {QStringLiteral("imSwitchM")});
            save(shot.window, dir, QStringLiteral("adder-subtractor-4bit-subtraction"));
        }
        shot.window->hide();
    }
    // 1 - 0 becomes 1 - 1: the carries fall and rise again one after another,
    // and the sum bits flicker; six gate delays after B₀ closed.
    saveStepping(AddSub4fWindow(), {"imSwitchM", "imSwitchA1"}, QStringLiteral("imSwitchB1"), 6,
                 dir, QStringLiteral("stepping"));
    if (forTranslator) {
        saveStepping(Subtractor1hWindow(), {"imSwitchB"}, QStringLiteral("imSwitchA"), 1, dir,
                     QStringLiteral("stepping-half-subtractor"));
        saveStepping(Subtractor1fWindow(), {"imSwitchB"}, QStringLiteral("imSwitchA"), 2, dir,
                     QStringLiteral("stepping-full-subtractor"));
        saveStepping(Subtractor4fWindow(), {}, QStringLiteral("imSwitchB1"), 5, dir,
                     QStringLiteral("stepping-subtractor-4bit"));
    }
    // 7 - 5, the mouse on the carry out of bit 1 into bit 2.
    saveProbe(Subtractor4fWindow(),
              {"imSwitchA1", "imSwitchA2", "imSwitchA4", "imSwitchB1", "imSwitchB4"}, "shC2Climb",
              dir, QStringLiteral("probe"));
    if (forTranslator) {
        if (auto* about = MainWindow()->findChild<QAction*>(QStringLiteral("mHelpAbout")))
            saveMessageBox(about, dir, QStringLiteral("about"));
    }

    // Exercise 9 of the 4-bit subtractor, 4 − 14, solved by its last click.
    Subtractor4fWindow()->show();
    Subtractor4fWindow()->showExercises();
    TExercisesWindow* exercises = Subtractor4fWindow()->exercises();
    constexpr int kSolved = 9;
    for (int i = 1; i < kSolved; ++i)
        press(exercises, "btNext");
    click(Subtractor4fWindow(), {"imSwitchA4", "imSwitchB8", "imSwitchB4", "imSwitchB2"});
    saveBeside(Subtractor4fWindow(), dir, QStringLiteral("exercise-solved"));
    if (forTranslator) {
        // Each exercise as it opens and with its hint, for the translator.
        for (int i = 1; i < kSolved; ++i)
            press(exercises, "btBack");
        for (int i = 1; i <= exercises->run().count(); ++i) {
            save(exercises, dir, QStringLiteral("exercise-%1").arg(i));
            press(exercises, "btHint");
            save(exercises, dir, QStringLiteral("exercise-%1-hint").arg(i));
            press(exercises, "btNext");
        }
    }
    exercises->hide();
    Subtractor4fWindow()->hide();
    return 0;
}
