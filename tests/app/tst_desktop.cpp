// SPDX-License-Identifier: MIT
// The windows on desktops other than the one they were laid out on: whatever
// faces the system has or prefers (CTest runs this file again under fontconfig
// set-ups that prefer Noto and a much wider face, with no system DejaVu), every
// text is set in the program's own faces and stands wholly in its box; on a
// light or a dark theme every text keeps a contrast of 4.5:1 to its ground, as
// painted; and the labels at the boards' edges stay clear of them.
#include "app/help.h"
#include "app/subtractors.h"
#include "app/windowset.h"
#include "circuits/addsub4f.h"
#include "circuits/subtractor1f.h"
#include "circuits/subtractor1h.h"
#include "circuits/subtractor4f.h"
#include "layout/fonts.h"
#include "tests/fixtures.h"
#include "tests/textfit.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

void addWindowRows(const char* suffix = "")
{
    for (const char* name : kWindowNames)
        QTest::newRow(QByteArray(name).append(suffix).constData()) << QString::fromLatin1(name);
}

QWidget* showWindow(const QString& name)
{
    QWidget* window = WindowNamed(name);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

// WCAG's relative luminance of an sRGB colour, and the contrast of two.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a painted text: its ground is the commonest colour of the
// box, its colour the pixel of the text's area that stands out most from it
// (the full-coverage middle of a stroke, not an antialiased edge).
double paintedContrast(const QImage& image, const QRect& box, const QRect& textArea)
{
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[image.pixel(x, y) & RGB_MASK];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    double best = 1.0;
    const QRect area = textArea & box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrast(ground, image.pixel(x, y)));
    return best;
}

// A palette as a dark desktop theme hands it to Qt: light text on dark grounds
// in every role (values of GNOME's Adwaita dark style).
QPalette darkDesktopPalette()
{
    QPalette p(QColor(0xf0, 0xf0, 0xf0), QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
    p.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    p.setColor(QPalette::AlternateBase, QColor(0x38, 0x38, 0x38));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0x1d, 0x1d, 0x1d));
    p.setColor(QPalette::ToolTipText, Qt::white);
    return p;
}

// The main window's menus as they drop down, then its About box, as pictures.
QList<QImage> menusAndAboutBox()
{
    auto* main = static_cast<QMainWindow*>(WindowNamed(QStringLiteral("main")));
    main->show();
    if (!QTest::qWaitForWindowExposed(main))
        return {};
    QList<QImage> pictures;
    const auto menus = main->menuBar()->findChildren<QMenu*>();
    for (QMenu* menu : menus) {
        menu->popup(main->mapToGlobal(QPoint(20, 20)));
        if (!QTest::qWaitForWindowExposed(menu))
            return {};
        pictures << menu->grab().toImage();
        menu->hide();
    }
    // The box is modal: it is looked at once it shows.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll.stop();
            pictures << box->grab().toImage();
            box->close();
        }
    });
    poll.start();
    main->findChild<QAction*>(QStringLiteral("mHelpAbout"))->trigger();
    return pictures;
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void programFaces_data();
    void programFaces();
    void textsFit_data();
    void textsFit();
    void labelsClearOfBoardEdge_data();
    void labelsClearOfBoardEdge();
    void readableOnEveryTheme_data();
    void readableOnEveryTheme();
    void menusAndAboutBoxOnEveryDesktop_data();
    void menusAndAboutBoxOnEveryDesktop();

private:
    std::unique_ptr<WindowSet> m_windows;
};

void TestDesktop::init()
{
    m_windows = std::make_unique<WindowSet>();
}

void TestDesktop::cleanup()
{
    m_windows.reset();
    QApplication::setPalette(QPalette());
    // Drops any face given to a kind of widget alone.
    QApplication::setFont(QApplication::font());
}

void TestDesktop::programFaces_data()
{
    QTest::addColumn<QString>("window");
    addWindowRows();
}

void TestDesktop::programFaces()
{
    QFETCH(QString, window);
    QWidget* w = WindowNamed(window);
    const auto widgets = w->findChildren<QWidget*>();
    const QRawFont sans(QStringLiteral(":/fonts/DejaVuSans.ttf"), 100);
    const QRawFont mono(QStringLiteral(":/fonts/DejaVuSansMono.ttf"), 100);
    QVERIFY(sans.isValid() && mono.isValid());
    int texts = 0;
    for (const QWidget* child : widgets) {
        if (!qobject_cast<const QLabel*>(child) && !qobject_cast<const QAbstractButton*>(child) &&
            !qobject_cast<const QPlainTextEdit*>(child) &&
            !qobject_cast<const QTableWidget*>(child))
            continue;
        // Unnamed ones are the inner parts of a table or menu bar, set in their owner's face.
        if (child->objectName().isEmpty())
            continue;
        ++texts;
        const QFont font = child->font();
        const QFontInfo info(font);
        // Text boxes and tables stand in for Consolas; everything else is in the window face.
        const bool expectMono =
            qobject_cast<const QPlainTextEdit*>(child) || qobject_cast<const QTableWidget*>(child);
        const QString name = textfit::where(child);
        QVERIFY2(info.family() == QLatin1String(expectMono ? kProgramMonoFace : kProgramFace),
                 qPrintable(name + QStringLiteral(" is set in ") + info.family()));
        const QRawFont& face = expectMono ? mono : sans;
        const qreal px = font.pixelSize();
        const QFontMetricsF metrics(font);
        // Line height: the face's own ascent and descent at this size.
        QVERIFY2(std::abs(metrics.ascent() - face.ascent() * px / 100) < 0.5, qPrintable(name));
        QVERIFY2(std::abs(metrics.descent() - face.descent() * px / 100) < 0.5, qPrintable(name));
        if (expectMono) {
            // Consolas' advance, 0.55 em, which the tables and aligned texts were sized for.
            QVERIFY2(std::abs(metrics.horizontalAdvance(QLatin1Char('0')) - 0.55 * px) < 0.1,
                     qPrintable(name));
            QVERIFY2(info.fixedPitch(), qPrintable(name));
        }
    }
    QVERIFY(texts > 1);
}

void TestDesktop::textsFit_data()
{
    QTest::addColumn<QString>("window");
    addWindowRows();
}

void TestDesktop::textsFit()
{
    QFETCH(QString, window);
    QWidget* w = showWindow(window);
    QVERIFY(w);
    const QStringList cut = textfit::CutOffTexts(w);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestDesktop::labelsClearOfBoardEdge_data()
{
    QTest::addColumn<QString>("window");
    for (const char* name :
         {"half-subtractor", "full-subtractor", "4-bit subtractor", "adder-subtractor"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestDesktop::labelsClearOfBoardEdge()
{
    QFETCH(QString, window);
    QWidget* w = showWindow(window);
    QVERIFY(w);
    const QImage image = w->grab().toImage();
    const QList<QRect> boards = [w] {
        QList<QRect> rects;
        for (const char* name : {"Shape1", "Shape2"})
            if (const auto* board = w->findChild<QWidget*>(QLatin1String(name)))
                rects << board->geometry().adjusted(1, 1, -1, -1); // inside the outline
        return rects;
    }();
    QVERIFY(!boards.isEmpty());
    constexpr int kClearance = 4;
    int checked = 0;
    const auto labels = w->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (label->autoFillBackground() || label->text().isEmpty())
            continue;
        for (const QRect& board : boards) {
            const QRect area = label->geometry() & board;
            if (area.isEmpty())
                continue;
            // The text's ink: whatever is not the white of the board.
            QRect ink;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if ((image.pixel(x, y) & RGB_MASK) != 0xffffff)
                        ink |= QRect(x, y, 1, 1);
            if (ink.isEmpty())
                continue;
            ++checked;
            const QString what = label->objectName() + QStringLiteral(" \"") + label->text() + '"';
            QVERIFY2(ink.right() <= board.right() - kClearance, qPrintable(what));
            QVERIFY2(ink.bottom() <= board.bottom() - kClearance, qPrintable(what));
            QVERIFY2(ink.left() >= board.left() + kClearance, qPrintable(what));
            QVERIFY2(ink.top() >= board.top() + kClearance, qPrintable(what));
        }
    }
    QVERIFY(checked > 0);
}

void TestDesktop::readableOnEveryTheme_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("theme");
    for (const char* theme : {"light", "dark at start", "dark later"}) {
        for (const char* name : {"main", "help", "half-subtractor", "full-subtractor",
                                 "4-bit subtractor", "adder-subtractor"})
            QTest::addRow("%s, %s", name, theme)
                << QString::fromLatin1(name) << QString::fromLatin1(theme);
    }
}

void TestDesktop::readableOnEveryTheme()
{
    QFETCH(QString, window);
    QFETCH(QString, theme);
    if (theme == QLatin1String("dark at start")) {
        // A dark theme is in place before the program makes its windows.
        m_windows.reset();
        QApplication::setPalette(darkDesktopPalette());
        m_windows = std::make_unique<WindowSet>();
    } else if (theme == QLatin1String("dark later")) {
        // The desktop switches to dark while the program runs.
        QApplication::setPalette(darkDesktopPalette());
    }
    QWidget* w = showWindow(window);
    QVERIFY(w);
    // Some switches closed, so that the tables hold numbers too.
    const auto areas = w->findChildren<QAbstractButton*>();
    for (QAbstractButton* area : areas)
        if (area->objectName().startsWith(QLatin1String("imSwitch")) &&
            area->objectName().contains('1'))
            QTest::mouseClick(area, Qt::LeftButton);
    const QImage image = w->grab().toImage();

    constexpr double kWcagAA = 4.5;
    int texts = 0;
    const auto check = [&](const QString& what, const QRect& box, const QRect& text) {
        ++texts;
        const double ratio = paintedContrast(image, box, text);
        QVERIFY2(ratio >= kWcagAA,
                 qPrintable(QStringLiteral("%1: contrast %2:1").arg(what).arg(ratio, 0, 'f', 2)));
    };
    const auto widgets = w->findChildren<QWidget*>();
    for (const QWidget* child : widgets) {
        if (!child->isVisible())
            continue;
        const QRect box(child->mapTo(w, QPoint(0, 0)), child->size());
        const QString what = textfit::where(child);
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            if (label->text().isEmpty())
                continue;
            const QRect text =
                textfit::labelTextRect(label).toAlignedRect().translated(box.topLeft());
            check(what, box, text);
        } else if (qobject_cast<const QPushButton*>(child)) {
            // Inside the bevel.
            check(what, box.adjusted(3, 3, -3, -3), box.adjusted(3, 3, -3, -3));
        } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(child)) {
            const QRect view(memo->viewport()->mapTo(w, QPoint(0, 0)), memo->viewport()->size());
            check(what, view, view);
        } else if (const auto* table = qobject_cast<const QTableWidget*>(child)) {
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int col = 0; col < table->columnCount(); ++col) {
                    const QTableWidgetItem* item = table->item(row, col);
                    if (!item || item->text().trimmed().isEmpty())
                        continue;
                    const QRect cell = table->visualItemRect(item)
                                           .adjusted(1, 1, -1, -1)
                                           .translated(table->viewport()->mapTo(w, QPoint(0, 0)));
                    check(QStringLiteral("%1 (%2, %3)").arg(what).arg(col).arg(row), cell, cell);
                }
            }
        }
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(texts > 0);
}

void TestDesktop::menusAndAboutBoxOnEveryDesktop_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::newRow("dark at start") << "dark at start";
    QTest::newRow("dark later") << "dark later";
    QTest::newRow("own faces for menus and message boxes") << "own faces";
}

void TestDesktop::menusAndAboutBoxOnEveryDesktop()
{
    // The menus and the About box are windows of their own. On any desktop
    // they look as on a light one, as every window of the program does: in
    // the designed light colours and the program's face.
    QFETCH(QString, desktop);
    const QList<QImage> light = menusAndAboutBox();
    // Every menu of the menu bar, and the About box.
    auto* main = static_cast<QMainWindow*>(WindowNamed(QStringLiteral("main")));
    QCOMPARE(light.size(), main->menuBar()->findChildren<QMenu*>().size() + 1);
    QVERIFY(light.size() >= 4);

    if (desktop == QLatin1String("dark at start")) {
        m_windows.reset();
        QApplication::setPalette(darkDesktopPalette());
        m_windows = std::make_unique<WindowSet>();
    } else if (desktop == QLatin1String("dark later")) {
        QApplication::setPalette(darkDesktopPalette());
    } else {
        // As a desktop theme may give menus and message boxes a face of their own.
        QFont own(QStringLiteral("DejaVu Serif"));
        own.setPixelSize(24);
        QApplication::setFont(own, "QMenu");
        QApplication::setFont(own, "QMessageBox");
    }
    const QList<QImage> shown = menusAndAboutBox();
    QCOMPARE(shown.size(), light.size());
    for (int i = 0; i < light.size(); ++i) {
        const char* what = i + 1 < light.size() ? "a menu" : "the About box";
        QVERIFY2(shown[i].size() == light[i].size(),
                 qPrintable(QStringLiteral("%1 changed its size").arg(QLatin1String(what))));
        QVERIFY2(shown[i] == light[i],
                 qPrintable(QStringLiteral("%1 looks different").arg(QLatin1String(what))));
    }
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
