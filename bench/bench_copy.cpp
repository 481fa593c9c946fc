// SPDX-License-Identifier: MIT
// What Ctrl+C costs in the largest window, the 4-bit adder-subtractor, at
// 100 % and at the largest zoom: rendering the window, encoding the PNG,
// writing the SVG and handing both to the clipboard. A student copies a
// window the screen has just shown, so each copy follows a repaint (whose
// gate pictures were rendered for the screen, not for the copy); `repaint`
// measures that alone. With --memory it copies once at the largest zoom
// instead and prints the process's resident memory before, at the peak and
// after (from /proc, so Linux only).
#include "circuits/addsub4f.h"
#include "circuitwindow/copypicture.h"
#include "layout/zoom.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// A field of /proc/self/status in KiB (VmRSS: now, VmHWM: the peak so far).
long statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(status.readAll());
    const QRegularExpression line(QLatin1String(field) + QStringLiteral(":\\s+(\\d+) kB"));
    const QRegularExpressionMatch match = line.match(text);
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

// Whatever happens when a copy is made with no other program asking for it.
void copyAndSettle(QWidget* window)
{
    CopyWindowPicture(window);
    QCoreApplication::processEvents();
}

} // namespace

class Bench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void copy_data();
    void copy();
    void repaint_data();
    void repaint();

private:
    std::unique_ptr<TfAddSub4f> m_window;
};

void Bench::init()
{
    m_window = std::make_unique<TfAddSub4f>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // 9 - 3: lit and dark LEDs, a full table.
    for (const char* name : {"imSwitchA1", "imSwitchA8", "imSwitchB1", "imSwitchB2", "imSwitchM"})
        QTest::mouseClick(m_window->findChild<QWidget*>(QLatin1String(name)), Qt::LeftButton);
}

void Bench::cleanup()
{
    QGuiApplication::clipboard()->clear();
    m_window.reset();
}

void Bench::copy_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("300 %") << TZoom::kSteps.back();
}

void Bench::copy()
{
    QFETCH(qreal, zoom);
    TZoom::of(m_window.get())->setFactor(zoom);
    m_window->repaint();
    QBENCHMARK
    {
        m_window->repaint();
        copyAndSettle(m_window.get());
    }
}

void Bench::repaint_data()
{
    copy_data();
}

void Bench::repaint()
{
    QFETCH(qreal, zoom);
    TZoom::of(m_window.get())->setFactor(zoom);
    m_window->repaint();
    QBENCHMARK
    {
        m_window->repaint();
    }
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--memory") == 0) {
        TfAddSub4f window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        TZoom::of(&window)->setFactor(TZoom::kSteps.back());
        window.repaint();
        QCoreApplication::processEvents();
        const long before = statusKiB("VmRSS");
        const long peakBefore = statusKiB("VmHWM");
        copyAndSettle(&window);
        const long peak = statusKiB("VmHWM");
        const long after = statusKiB("VmRSS");
        std::printf("resident before the copy %ld KiB (peak so far %ld KiB), peak %ld KiB, "
                    "after %ld KiB\n",
                    before, peakBefore, peak, after);
        return 0;
    }
    Bench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_copy.moc"
