// SPDX-License-Identifier: MIT
// The program's command line, on the program itself: the help and the
// version answered without a display; a file of exercises named on its own
// opened as --exercises opens it; and a command line the program cannot
// follow refused in one line with status 2.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The environment of a desktop session without a display, or with the
// headless one the tests use.
QProcessEnvironment session(bool display, const QString& runtime)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void answersAndRefusals_data();
    void answersAndRefusals();
    void fileOnItsOwn_data();
    void fileOnItsOwn();

private:
    QTemporaryDir m_dir;
};

void TestCommandLine::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestCommandLine::answersAndRefusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");   // what the output starts with
    QTest::addColumn<QString>("error"); // the one line of the error output
    QTest::newRow("--help without a display") << QStringList{"--help"} << false << 0 << "Usage: "
                                              << "";
    QTest::newRow("-h without a display") << QStringList{"-h"} << false << 0 << "Usage: "
                                          << "";
    QTest::newRow("--version without a display")
        << QStringList{"--version"} << false << 0 << "voltaro4 "
        << "";
    QTest::newRow("--help after a file")
        << QStringList{"a.txt", "--help"} << false << 0 << "Usage: "
        << "";
    QTest::newRow("--exercises without a file") << QStringList{"--exercises", ""} << true << 2 << ""
                                                << "voltaro4: a file of exercises needs a name.\n";
    QTest::newRow("--exercises= without a file") << QStringList{"--exercises="} << true << 2 << ""
                                                 << "voltaro4: a file of exercises needs a name.\n";
    QTest::newRow("--exercises twice")
        << QStringList{"--exercises", "a.txt", "--exercises", "b.txt"} << true << 2 << ""
        << "voltaro4: one file of exercises at a time, not 2.\n";
    QTest::newRow("a file and --exercises")
        << QStringList{"a.txt", "--exercises", "b.txt"} << true << 2 << ""
        << "voltaro4: one file of exercises at a time, not 2.\n";
    QTest::newRow("an unknown option") << QStringList{"--exercise", "a.txt"} << true << 2 << ""
                                       << "voltaro4: Unknown option 'exercise'.\n";
}

void TestCommandLine::answersAndRefusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, error);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcess program;
    program.setProcessEnvironment(session(display, runtime.path()));
    // Text: a line ends in "\r\n" on Windows.
    program.start(QStringLiteral(VOLTARO4_PROGRAM), arguments,
                  QIODevice::ReadWrite | QIODevice::Text);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString said = QString::fromLocal8Bit(program.readAllStandardOutput());
    QVERIFY2(out.isEmpty() ? said.isEmpty() : said.startsWith(out), qPrintable(said));
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), error);
}

void TestCommandLine::fileOnItsOwn_data()
{
    QTest::addColumn<bool>("option");
    QTest::newRow("voltaro4 tuesday.txt") << false;
    QTest::newRow("voltaro4 --exercises tuesday.txt") << true;
}

void TestCommandLine::fileOnItsOwn()
{
    // A set with a fault: the program says what is wrong with it on the
    // error output too, which shows the file was read as a set.
    QFETCH(bool, option);
    const QString path = m_dir.filePath(QStringLiteral("tuesday.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("circuit: subtractor4\ntitle: T\nexercise: make\ntask: t\ngoal: S = 16\n");
    file.close();
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcess program;
    program.setProcessEnvironment(session(true, runtime.path()));
    program.setReadChannel(QProcess::StandardError);
    program.start(QStringLiteral(VOLTARO4_PROGRAM),
                  option ? QStringList{"--exercises", path} : QStringList{path},
                  QIODevice::ReadWrite | QIODevice::Text);
    QVERIFY(program.waitForStarted());
    // Its own line, among what the headless platform may say.
    QString said;
    while (!said.startsWith(QLatin1String("voltaro4: "))) {
        if (!program.canReadLine() && !program.waitForReadyRead(30000))
            break;
        if (program.canReadLine())
            said = QString::fromLocal8Bit(program.readLine());
    }
    // The program waits for the message to be read; it has said enough.
    program.kill();
    program.waitForFinished();
    QCOMPARE(said, QStringLiteral("voltaro4: tuesday.txt, line 5: S can never be 16.\n"));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
