// SPDX-License-Identifier: MIT
// A long random walk through the program as a student would take it: open a
// circuit from its button, click switches, close by the Close button or the
// close box, reopen, show and hide help, zoom. After every action each LED, table
// cell and caption of the open window is checked against values worked out
// by the plain arithmetic of tests/oracle.h from where the switches stand on
// screen, never by the program's own netlists.
//
// The seed comes from VOLTARO4_SOAK_SEED (a fixed default otherwise) and is
// printed with any failure, so a failing walk can be replayed exactly.
#include "app/help.h"
#include "app/subtractors.h"
#include "app/windowset.h"
#include "board/shape.h"
#include "board/stringgrid.h"
#include "circuits/addsub4f.h"
#include "circuits/subtractor1f.h"
#include "circuits/subtractor1h.h"
#include "circuits/subtractor4f.h"
#include "layout/zoom.h"
#include "tests/fixtures.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <map>
#include <memory>
#include <random>

namespace {

constexpr int kActions = 20000;
constexpr quint32 kDefaultSeed = 20261215;

// One circuit window as the walk sees it: its switches in input order, and
// the button that opens it.
struct Walked {
    QWidget* window;
    const char* button;
    oracle::Circuit circuit;
    QStringList switches;
};

// Every cell of a 4-bit window's result table for the closed switches:
// the fixed texts and what arithmetic says of the values.
std::map<std::pair<int, int>, QString> expectedTable(oracle::Circuit circuit, unsigned closed)
{
    std::map<std::pair<int, int>, QString> cells = ExpectedCells(circuit, closed);
    cells[{0, 1}] = QStringLiteral("Number 1");
    cells[{0, 2}] = QStringLiteral("Number 2");
    cells[{0, 3}] = QStringLiteral("Result");
    cells[{0, 4}] = QStringLiteral("2\u2019s complement");
    cells[{circuit == oracle::Circuit::AddSub4 ? 6 : 5, 0}] = QStringLiteral(" DEC ");
    return cells;
}

class Walk
{
public:
    Walk(quint32 seed, std::vector<Walked> circuits)
        : m_seed(seed), m_random(seed), m_circuits(std::move(circuits))
    {
    }

    // Runs the walk inside the event loop; returns the first failure, or empty.
    QString run()
    {
        QTimer::singleShot(0, [this] { step(); });
        QApplication::exec();
        return m_failure;
    }

private:
    void fail(const QString& what)
    {
        if (m_failure.isEmpty()) {
            m_failure = QStringLiteral("seed %1, action %2 (%3): %4")
                            .arg(m_seed)
                            .arg(m_done)
                            .arg(m_lastAction, what);
        }
    }

    // A switch is closed when its click area stands away from where it first
    // stood, at the window's zoom now.
    unsigned closedSwitches(const Walked& c) const
    {
        unsigned closed = 0;
        const auto& home = m_home.at(c.window);
        const qreal zoom = TZoom::of(c.window)->factor();
        for (int i = 0; i < c.switches.size(); ++i) {
            auto* area = c.window->findChild<QAbstractButton*>(c.switches[i]);
            const QPoint open(qRound(home[i].x() * zoom), qRound(home[i].y() * zoom));
            if (area->pos() != open)
                closed |= 1u << i;
        }
        return closed;
    }

    // Now and then the student zooms the window they are in, by keys or the
    // wheel; the circuit must show the same after it.
    void zoom(QWidget* window)
    {
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
        switch (pick(5)) {
        case 0:
            m_lastAction = QStringLiteral("Ctrl+Plus");
            QTest::keyClick(focus, Qt::Key_Plus, Qt::ControlModifier);
            break;
        case 1:
            m_lastAction = QStringLiteral("Ctrl+Minus");
            QTest::keyClick(focus, Qt::Key_Minus, Qt::ControlModifier);
            break;
        case 2:
            m_lastAction = QStringLiteral("Ctrl+0");
            QTest::keyClick(focus, Qt::Key_0, Qt::ControlModifier);
            break;
        default: {
            const int notch = pick(2) ? 120 : -120;
            m_lastAction = QStringLiteral("Ctrl+wheel %1").arg(notch > 0 ? "up" : "down");
            const QPointF at(window->width() / 2.0, window->height() / 2.0);
            QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(window, &wheel);
            break;
        }
        }
        const qreal factor = TZoom::of(window)->factor();
        if (factor < TZoom::kSteps.front() || factor > TZoom::kSteps.back())
            fail(QStringLiteral("zoom %1 out of range").arg(factor));
    }

    void check()
    {
        if (!m_open)
            return;
        const Walked& c = *m_open;
        if (QApplication::activeModalWidget() != c.window)
            return fail(QStringLiteral("the open window is not the modal one"));
        const unsigned closed = closedSwitches(c);
        for (const auto& [name, lit] : ExpectedLeds(c.circuit, closed)) {
            auto* led = c.window->findChild<TShape*>(name);
            const bool shown = led->brushStyle() == Qt::SolidPattern;
            if (shown != lit)
                fail(QStringLiteral("%1 is %2").arg(name, shown ? "lit" : "dark"));
        }
        if (oracle::IsFourBit(c.circuit)) {
            auto* grid = c.window->findChild<TStringGrid*>(QStringLiteral("sgSub"));
            const auto expected = expectedTable(c.circuit, closed);
            for (int row = 0; row < grid->rowCount(); ++row) {
                for (int col = 0; col < grid->columnCount(); ++col) {
                    const auto it = expected.find({col, row});
                    const QString want = it == expected.end() ? QString() : it->second;
                    if (grid->cell(col, row) != want) {
                        fail(QStringLiteral("cell (%1, %2) is '%3', not '%4'")
                                 .arg(col)
                                 .arg(row)
                                 .arg(grid->cell(col, row), want));
                    }
                }
            }
        }
        if (c.circuit == oracle::Circuit::AddSub4) {
            auto* label = c.window->findChild<QLabel*>(QStringLiteral("laOperation"));
            const QString caption = oracle::FourBit::of(c.circuit, closed).subtract
                                        ? QStringLiteral("4 bits binary SUBTRACTION:")
                                        : QStringLiteral("4 bits binary ADDITION:");
            if (label->text() != caption)
                fail(QStringLiteral("caption '%1'").arg(label->text()));
        }
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    void step()
    {
        check();
        if (!m_failure.isEmpty() || m_done == kActions) {
            // Unwind any open window so the outer loop can end.
            if (m_open)
                m_open->window->close();
            QTimer::singleShot(0, [] { QApplication::exit(0); });
            return;
        }
        ++m_done;
        if (m_open)
            actInCircuit();
        else
            actInMainWindow();
    }

    void next()
    {
        QTimer::singleShot(0, [this] { step(); });
    }

    void actInMainWindow()
    {
        const int choice = pick(10);
        if (choice == 9 && pick(4) == 0) {
            zoom(ProgramWindow<TfSubtractors>());
            return next();
        }
        if (choice == 0) {
            m_lastAction = QStringLiteral("Help, Help");
            ProgramWindow<TfSubtractors>()
                ->findChild<QAction*>(QStringLiteral("mHelpHelp"))
                ->trigger();
            if (!ProgramWindow<TfHelp>()->isVisible())
                fail(QStringLiteral("help window not shown"));
            return next();
        }
        if (choice == 1) {
            m_lastAction = QStringLiteral("help closed");
            if (ProgramWindow<TfHelp>()->isVisible()) {
                if (pick(2))
                    QTest::mouseClick(
                        ProgramWindow<TfHelp>()->findChild<QPushButton*>(QStringLiteral("btClose")),
                        Qt::LeftButton);
                else
                    ProgramWindow<TfHelp>()->windowHandle()->close();
            }
            if (ProgramWindow<TfHelp>()->isVisible())
                fail(QStringLiteral("help window still shown"));
            return next();
        }
        Walked& c = m_circuits[pick(int(m_circuits.size()))];
        m_lastAction = QStringLiteral("open %1").arg(c.window->windowTitle());
        m_open = &c;
        // The next step runs inside the window's modal loop; this click
        // returns only once the window is closed again.
        QTimer::singleShot(0, [this] {
            opened();
            step();
        });
        QTest::mouseClick(
            ProgramWindow<TfSubtractors>()->findChild<QPushButton*>(QLatin1String(c.button)),
            Qt::LeftButton);
    }

    // Right after an opening: every switch open, at the place it first stood.
    void opened()
    {
        const Walked& c = *m_open;
        auto& home = m_home[c.window];
        if (home.isEmpty()) {
            for (const QString& name : c.switches)
                home << c.window->findChild<QAbstractButton*>(name)->pos();
        }
        if (closedSwitches(c) != 0)
            fail(QStringLiteral("a switch is closed right after opening"));
    }

    void actInCircuit()
    {
        const Walked& c = *m_open;
        const int choice = pick(40);
        if (choice == 0 || choice == 1) {
            m_lastAction = choice == 0 ? QStringLiteral("Close") : QStringLiteral("close box");
            m_open = nullptr;
            if (choice == 0)
                QTest::mouseClick(c.window->findChild<QPushButton*>(QStringLiteral("btClose")),
                                  Qt::LeftButton);
            else
                c.window->windowHandle()->close();
            if (c.window->isVisible())
                fail(QStringLiteral("still shown after closing"));
            return next();
        }
        if (choice == 2) {
            zoom(c.window);
            return next();
        }
        const QString name = c.switches[pick(int(c.switches.size()))];
        m_lastAction = QStringLiteral("click %1").arg(name);
        auto* area = c.window->findChild<QAbstractButton*>(name);
        const unsigned before = closedSwitches(c);
        // Through the window, as a real click: whatever lies on top receives it.
        const QPoint at = area->mapTo(c.window, area->rect().center());
        QTest::mouseClick(c.window->windowHandle(), Qt::LeftButton, {}, at);
        const auto index = c.switches.indexOf(name);
        if (index < 0 || (closedSwitches(c) ^ before) != (1u << index))
            fail(QStringLiteral("the click did not toggle exactly %1").arg(name));
        next();
    }

    quint32 m_seed;
    std::mt19937 m_random;
    std::vector<Walked> m_circuits;
    std::map<QWidget*, QList<QPoint>> m_home;
    Walked* m_open = nullptr;
    int m_done = 0;
    QString m_lastAction = QStringLiteral("start");
    QString m_failure;
};

std::vector<Walked> circuits()
{
    using oracle::Circuit;
    std::vector<Walked> list;
    const auto add = [&list](QWidget* window, const char* button, Circuit circuit) {
        list.push_back({window, button, circuit, SwitchAreaNames(circuit)});
    };
    add(ProgramWindow<TfSubtractor1h>(), "btSubtractor1h", Circuit::HalfSubtractor);
    add(ProgramWindow<TfSubtractor1f>(), "btSubtractor1f", Circuit::FullSubtractor);
    add(ProgramWindow<TfSubtractor4f>(), "btSubtractor4f", Circuit::Subtractor4);
    add(ProgramWindow<TfAddSub4f>(), "btAddSub4f", Circuit::AddSub4);
    return list;
}

// The offscreen platform warns on every raise() of the help window; thousands
// of those lines would bury anything that matters in the log.
QtMessageHandler g_testHandler = nullptr;
void dropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        g_testHandler(type, context, message);
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomWalk()
    {
        bool ok = false;
        const quint32 seed = qEnvironmentVariableIntValue("VOLTARO4_SOAK_SEED", &ok);
        g_testHandler = qInstallMessageHandler(dropPlatformNotices);
        WindowSet windows;
        ProgramWindow<TfSubtractors>()->show();
        QVERIFY(QTest::qWaitForWindowExposed(ProgramWindow<TfSubtractors>()));
        Walk walk(ok ? seed : kDefaultSeed, circuits());
        const QString failure = walk.run();
        qInstallMessageHandler(g_testHandler);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
