// SPDX-License-Identifier: MIT
// Where a window opens: at 100 % where it was designed to when it fits the
// screen, else at the largest zoom that fits, wholly on the screen, and there
// usable by mouse. Zoomed in step by step, it moves to stay wholly on the
// screen while it fits there, then stops growing at the screen's size and
// scrolls, every control still within reach; Ctrl+0 gives back its 100 %
// picture. CTest runs this file on a 1366 x 768 laptop screen, a 1280 x 720
// projector and a 1920 x 1080 screen.
#include "app/help.h"
#include "app/subtractors.h"
#include "app/windowset.h"
#include "circuits/addsub4f.h"
#include "circuits/subtractor1f.h"
#include "circuits/subtractor1h.h"
#include "circuits/subtractor4f.h"
#include "layout/zoom.h"
#include "tests/fixtures.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(std::optional<qreal>)

class TestFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitWindow_data();
    void fitWindow();
    void opensWhollyOnScreen_data();
    void opensWhollyOnScreen();
    void zoomingKeepsTheWindowOnScreen_data();
    void zoomingKeepsTheWindowOnScreen();
};

void TestFit::fitWindow_data()
{
    QTest::addColumn<QSize>("layout");
    QTest::addColumn<int>("fixedHeight");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<std::optional<qreal>>("chosen");
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<QPoint>("opensAt");
    QTest::addColumn<QSize>("size");

    const QMargins thin(2, 2, 2, 2);
    const QMargins desktop(8, 38, 8, 8);
    QTest::newRow("fits: as designed")
        << QSize(889, 399) << 0 << thin << QRect(0, 0, 1920, 1080) << QPoint(269, 141)
        << std::optional<qreal>() << 1.0 << QPoint(269, 141) << QSize(889, 399);
    QTest::newRow("fits exactly") << QSize(1362, 764) << 0 << thin << QRect(0, 0, 1366, 768)
                                  << QPoint(0, 0) << std::optional<qreal>() << 1.0 << QPoint(0, 0)
                                  << QSize(1362, 764);
    // 764 / 772 = 0.9896: 1339 x 757 plus the frame, pushed back onto the screen.
    QTest::newRow("a pixel too tall: 0.98, moved onto the screen")
        << QSize(1366, 772) << 0 << thin << QRect(0, 0, 1366, 768) << QPoint(61, 10)
        << std::optional<qreal>() << 0.98 << QPoint(23, 7) << QSize(1339, 757);
    // (720 - 25 - 46) / 724 = 0.8964: 959 x 644, 975 x 715 with menu bar and frame.
    QTest::newRow("menu bar and frame on a projector")
        << QSize(1077, 724) << 25 << desktop << QRect(0, 0, 1280, 720) << QPoint(175, 6)
        << std::optional<qreal>() << 0.89 << QPoint(175, 5) << QSize(959, 669);
    // 1318 / 1497 = 0.8804: 1317 x 620, at the corner of the area beside the panels.
    QTest::newRow("too wide, beside panels")
        << QSize(1497, 704) << 0 << QMargins() << QRect(48, 27, 1318, 741) << QPoint(10, 14)
        << std::optional<qreal>() << 0.88 << QPoint(48, 27) << QSize(1317, 620);
    QTest::newRow("never below 50 %")
        << QSize(1366, 772) << 0 << QMargins() << QRect(0, 0, 600, 300) << QPoint(61, 10)
        << std::optional<qreal>() << 0.5 << QPoint(0, 0) << QSize(600, 300);
    // 1334 x 599 at 150 %: moved left just enough to be whole.
    QTest::newRow("a zoom the user chose stays")
        << QSize(889, 399) << 0 << thin << QRect(0, 0, 1366, 768) << QPoint(269, 141)
        << std::optional<qreal>(1.5) << 1.5 << QPoint(28, 141) << QSize(1334, 599);
    // 2678 x 1478: cut to the screen, less the frame; its client area scrolls.
    QTest::newRow("a chosen zoom too large for the screen fills it")
        << QSize(1339, 739) << 0 << thin << QRect(0, 0, 1366, 768) << QPoint(61, 13)
        << std::optional<qreal>(2.0) << 2.0 << QPoint(0, 0) << QSize(1362, 764);
    // 1077 x 724 at 110 % with menu bar and frame: 1201 x 867, too tall for
    // the projector: as tall as it, and moved left to lie wholly on it.
    QTest::newRow("zoomed in on a projector")
        << QSize(1077, 724) << 25 << desktop << QRect(0, 0, 1280, 720) << QPoint(175, 5)
        << std::optional<qreal>(1.1) << 1.1 << QPoint(79, 0) << QSize(1185, 674);
}

void TestFit::fitWindow()
{
    QFETCH(QSize, layout);
    QFETCH(int, fixedHeight);
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, position);
    QFETCH(std::optional<qreal>, chosen);
    QFETCH(qreal, factor);
    QFETCH(QPoint, opensAt);
    QFETCH(QSize, size);

    const TWindowFit fit = FitWindow(layout, fixedHeight, frame, available, position, chosen);
    QCOMPARE(fit.factor, factor);
    QCOMPARE(fit.position, opensAt);
    QCOMPARE(fit.size, size);
}

void TestFit::opensWhollyOnScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("designedAt");
    QTest::newRow("main") << "main" << QPoint(175, 6);
    QTest::newRow("help") << "help" << QPoint(303, 143);
    QTest::newRow("half-subtractor") << "half-subtractor" << QPoint(269, 141);
    QTest::newRow("full-subtractor") << "full-subtractor" << QPoint(10, 14);
    QTest::newRow("4-bit subtractor") << "4-bit subtractor" << QPoint(61, 13);
    QTest::newRow("adder-subtractor") << "adder-subtractor" << QPoint(61, 10);
}

void TestFit::opensWhollyOnScreen()
{
    QFETCH(QString, window);
    QFETCH(QPoint, designedAt);
    WindowSet windows;
    QWidget* w = WindowNamed(window);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    const QRect frame = w->frameGeometry();
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1 x %2 at (%3, %4) on %5 x %6")
                                                    .arg(frame.width())
                                                    .arg(frame.height())
                                                    .arg(frame.x())
                                                    .arg(frame.y())
                                                    .arg(screen.width())
                                                    .arg(screen.height())));
    const qreal factor = TZoom::of(w)->factor();
    if (screen.width() >= 1920 && screen.height() >= 1080) {
        QCOMPARE(factor, 1.0);
        QCOMPARE(w->pos(), designedAt);
    }
    QVERIFY(factor <= 1.0);

    // Usable where it is drawn: each switch by a click at its centre, through
    // the window, and Close.
    const auto areas = w->findChildren<QAbstractButton*>();
    for (QAbstractButton* area : areas) {
        if (!area->objectName().startsWith(QLatin1String("imSwitch")))
            continue;
        const QPoint centre = area->geometry().center();
        QVERIFY(w->rect().contains(centre));
        QWidget* target = w->childAt(centre);
        QCOMPARE(target, area);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(w, centre));
        QVERIFY2(area->isChecked(), qPrintable(area->objectName()));
    }
    if (auto* close = w->findChild<QPushButton*>(QStringLiteral("btClose"))) {
        const QPoint centre = close->geometry().center();
        QVERIFY(w->rect().contains(centre));
        QCOMPARE(w->childAt(centre), close);
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!w->isVisible());
    }
}

void TestFit::zoomingKeepsTheWindowOnScreen_data()
{
    opensWhollyOnScreen_data();
}

void TestFit::zoomingKeepsTheWindowOnScreen()
{
    QFETCH(QString, window);
    WindowSet windows;
    QWidget* w = WindowNamed(window);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    TZoom* zoom = TZoom::of(w);
    const QImage opened = w->grab().toImage();
    const bool openedAt100 = zoom->factor() == 1.0;

    const QRect screen = w->screen()->availableGeometry();
    auto* main = qobject_cast<QMainWindow*>(w);
    QWidget* client = main ? main->centralWidget() : w;
    // What the screen holds of the client area, less the frame and any menu bar.
    const auto room = [&] {
        const QRect outer = w->frameGeometry(), inner = w->geometry();
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        return screen.size().shrunkBy(frame) - QSize(0, w->height() - client->height());
    };
    const auto bars = [&] {
        QList<QScrollBar*> shown;
        for (QScrollBar* bar : client->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
            if (bar->isVisible())
                shown << bar;
        return shown;
    };
    QWidget* focus = w->focusWidget() ? w->focusWidget() : w;
    do {
        QTest::keyClick(focus, Qt::Key_Plus, Qt::ControlModifier);
        const qreal factor = zoom->factor();
        const QString at = QStringLiteral("at %1").arg(factor);
        QVERIFY2(screen.contains(w->frameGeometry()), qPrintable(at));
        const QSize content(qRound(zoom->layoutSize().width() * factor),
                            qRound(zoom->layoutSize().height() * factor));
        // Cut to the screen in one direction, it grows by the scroll bar where
        // the screen has room: no second bar for the first one's width.
        QSize expected = content.boundedTo(room());
        const int bar = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (content.height() > room().height() && content.width() + bar <= room().width())
            expected.setWidth(content.width() + bar);
        else if (content.width() > room().width() && content.height() + bar <= room().height())
            expected.setHeight(content.height() + bar);
        QCOMPARE(client->size(), expected);
        if (expected != content.boundedTo(room()))
            QCOMPARE(bars().size(), 1);
        if (content.width() <= room().width() && content.height() <= room().height()) {
            QVERIFY2(bars().isEmpty(), qPrintable(at));
            continue;
        }
        // Cut to the screen: scrolled to the far end, the last control is
        // wholly in view, clear of the scroll bars.
        const QList<QScrollBar*> shown = bars();
        QVERIFY2(!shown.isEmpty(), qPrintable(at));
        QRect view = client->rect();
        for (QScrollBar* bar : shown) {
            bar->setValue(bar->maximum());
            if (bar->orientation() == Qt::Vertical)
                view.setRight(bar->x() - 1);
            else
                view.setBottom(bar->y() - 1);
        }
        QRect all;
        for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<QScrollBar*>(control) && control->isVisible())
                all |= control->geometry();
        QVERIFY2(view.contains(all.bottomRight()), qPrintable(at));
        for (QScrollBar* bar : shown)
            bar->setValue(0);
        // Scrolled back, the first is in view again.
        all = QRect();
        for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<QScrollBar*>(control) && control->isVisible())
                all |= control->geometry();
        QVERIFY2(all.topLeft().x() >= 0 && all.topLeft().y() >= 0, qPrintable(at));
    } while (zoom->factor() < TZoom::kSteps.back());

    QTest::keyClick(focus, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(zoom->factor(), 1.0);
    QVERIFY(screen.contains(w->frameGeometry()));
    if (openedAt100)
        QVERIFY(w->grab().toImage() == opened);
}

QTEST_MAIN(TestFit)
#include "tst_fit.moc"
