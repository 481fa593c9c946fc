// SPDX-License-Identifier: MIT
// The README's pictures come out the same on any screen: rendered on a
// screen of twice the density, each is the standard screen's picture with
// twice the pixels, the probe's close-up included (it is cut from the
// window's picture around the wire, which is counted in device pixels).
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Renders the pictures on the screen described by `screens` into `dir`.
bool render(const QString& screens, const QString& dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               QStringLiteral("offscreen:configfile=%1/%2.json")
                   .arg(QLatin1String(VOLTARO4_SCREENS), screens));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VOLTARO4_SCREENSHOTS), {dir});
    return program.waitForFinished(120000) && program.exitStatus() == QProcess::NormalExit &&
           program.exitCode() == 0;
}

// How far two pictures of the same size differ, as the mean of their
// pixels' largest channel difference.
double difference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            sum += std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                             std::abs(p.blue() - q.blue())});
        }
    return sum / (double(a.width()) * a.height());
}

} // namespace

class TestScreenshots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameOnADenseScreen_data();
    void sameOnADenseScreen();

private:
    QTemporaryDir m_standard;
    QTemporaryDir m_dense;
};

void TestScreenshots::initTestCase()
{
    QVERIFY(render(QStringLiteral("fullhd"), m_standard.path()));
    QVERIFY(render(QStringLiteral("fullhd-200"), m_dense.path()));
}

void TestScreenshots::sameOnADenseScreen_data()
{
    QTest::addColumn<QString>("picture");
    for (const char* name : {"main-window", "half-subtractor", "subtractor-4bit", "probe"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestScreenshots::sameOnADenseScreen()
{
    QFETCH(QString, picture);
    const QImage standard(m_standard.filePath(picture + QStringLiteral(".png")));
    const QImage dense(m_dense.filePath(picture + QStringLiteral(".png")));
    QVERIFY(!standard.isNull() && !dense.isNull());
    QCOMPARE(dense.size(), standard.size() * 2);
    // Texts are set anew at each density, and edges fall on other pixels:
    // alike, not equal. A cut from the wrong place differs everywhere.
    const QImage halved =
        dense.scaled(standard.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(standard.format());
    const double apart = difference(standard, halved);
    QVERIFY2(apart < 12, qPrintable(QString::number(apart)));
}

QTEST_GUILESS_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
