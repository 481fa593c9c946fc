// SPDX-License-Identifier: MIT
// Started where no window can be shown (no display, a display that does not
// answer, a platform Qt does not have), the program says so in one line and
// exits with status 2, never by a signal with a core dump.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class TestCleanStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutDisplay_data();
    void withoutDisplay();
};

void TestCleanStart::withoutDisplay_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");

    QTest::newRow("no display") << QStringList() << QStringList() << "no usable display";
    // Display numbers far above any a machine runs.
    QTest::newRow("display that does not answer")
        << QStringList{"DISPLAY=:4711"} << QStringList() << "no usable display";
    QTest::newRow("unknown platform") << QStringList{"QT_QPA_PLATFORM=nosuchplatform"}
                                      << QStringList() << "\"nosuchplatform\" is not available";
    QTest::newRow("unknown platform argument")
        << QStringList() << QStringList{"-platform", "nosuchplatform"}
        << "\"nosuchplatform\" is not available";
}

void TestCleanStart::withoutDisplay()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QLatin1String(name));
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VOLTARO4_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    QVERIFY(program.waitForFinished(30000));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(err.endsWith(QLatin1Char('\n')) && err.count(QLatin1Char('\n')) == 1, qPrintable(err));
    QVERIFY2(err.startsWith(QLatin1String("voltaro4: ")), qPrintable(err));
    QVERIFY2(err.contains(says), qPrintable(err));
    QVERIFY(program.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(TestCleanStart)
#include "tst_cleanstart.moc"
