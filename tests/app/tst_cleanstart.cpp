// SPDX-License-Identifier: MIT
// Started where no window can be shown (no display, a display that does not
// answer, a platform Qt does not have, a Wayland session on a system without
// Qt's Wayland plugin), the program says so in one line that is true and
// exits with status 2, never by a signal with a core dump.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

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
    QTest::addColumn<QString>("doesNotSay");
    // Run a copy of the program that finds none of Qt's plugins, as on a
    // system where they are not installed.
    QTest::addColumn<bool>("withoutPlugins");

#ifndef Q_OS_WIN
    // Windows always has its display: these are X11's and Wayland's ways to miss one.
    QTest::newRow("no display") << QStringList() << QStringList() << "no usable display"
                                << "" << false;
    // Display numbers far above any a machine runs.
    QTest::newRow("display that does not answer")
        << QStringList{"DISPLAY=:4711"} << QStringList() << "no usable display"
        << "" << false;
    QTest::newRow("Wayland display that does not answer")
        << QStringList{"WAYLAND_DISPLAY=voltaro4-no-such-display"} << QStringList()
        << "no usable display"
        << "" << false;
#endif
    QTest::newRow("unknown platform") << QStringList{"QT_QPA_PLATFORM=nosuchplatform"}
                                      << QStringList() << "\"nosuchplatform\" is not available"
                                      << "" << false;
    QTest::newRow("unknown platform argument")
        << QStringList() << QStringList{"-platform", "nosuchplatform"}
        << "\"nosuchplatform\" is not available"
        << "" << false;
#ifdef Q_OS_WIN
    // A folder copied without its platforms folder; nobody set
    // QT_QPA_PLATFORM, so the line must not ask to leave it unset.
    QTest::newRow("without the Windows plugin")
        << QStringList() << QStringList() << "platforms\\qwindows.dll"
        << "QT_QPA_PLATFORM" << true;
#else
    // Qt picks Wayland for a session that has WAYLAND_DISPLAY; nobody set
    // QT_QPA_PLATFORM, so the line must not ask to leave it unset.
    QTest::newRow("Wayland session without the Wayland plugin")
        << QStringList{"WAYLAND_DISPLAY=voltaro4-no-such-display"} << QStringList() << "qt6-wayland"
        << "QT_QPA_PLATFORM" << true;
#endif
}

void TestCleanStart::withoutDisplay()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    QFETCH(QString, doesNotSay);
    QFETCH(bool, withoutPlugins);

    QString program = QStringLiteral(VOLTARO4_PROGRAM);
    QTemporaryDir isolated;
    if (withoutPlugins) {
        // Beside the copy, qt.conf points Qt to an empty folder for its plugins.
        QVERIFY(isolated.isValid());
        program = isolated.filePath(QFileInfo(program).fileName());
        QVERIFY(QFile::copy(QStringLiteral(VOLTARO4_PROGRAM), program));
        QFile conf(isolated.filePath(QStringLiteral("qt.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[Paths]\nPrefix=.\nPlugins=no-plugins\n");
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QLatin1String(name));
    // A desktop session has a runtime folder, where a Wayland display's socket lives.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));

    QProcess process;
    process.setProcessEnvironment(env);
#ifdef Q_OS_WIN
    // Without a console window, Qt first shows its own message box and waits
    // for a click; a hidden console of its own keeps the start unattended.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->flags |= CREATE_NEW_CONSOLE;
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_HIDE;
    });
#endif
    process.start(program, arguments);
    QVERIFY(process.waitForStarted());
    QVERIFY(process.waitForFinished(30000));

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(err.endsWith(QLatin1Char('\n')) && err.count(QLatin1Char('\n')) == 1, qPrintable(err));
    QVERIFY2(err.startsWith(QLatin1String("voltaro4: ")), qPrintable(err));
    QVERIFY2(err.contains(says), qPrintable(err));
    QVERIFY2(doesNotSay.isEmpty() || !err.contains(doesNotSay), qPrintable(err));
    QVERIFY(process.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(TestCleanStart)
#include "tst_cleanstart.moc"
