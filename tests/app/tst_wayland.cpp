// SPDX-License-Identifier: MIT
// On a Wayland desktop the program runs natively. Started as a Wayland
// session starts it, with WAYLAND_DISPLAY set and neither DISPLAY nor
// QT_QPA_PLATFORM, under a headless Weston (Debian's package weston), it
// loads Qt's Wayland plugin and its main window appears on the compositor's
// screen, as a screenshot of that screen shows.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The ground of the main window's four description texts.
constexpr QRgb kMemoGround = qRgb(255, 251, 240);

// A session's environment with only Wayland: no X display, no platform chosen.
QProcessEnvironment waylandSession(const QString& runtime, const QString& socket)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                             "QT_QPA_PLATFORMTHEME", "XDG_SESSION_TYPE"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    if (!socket.isEmpty())
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    return env;
}

int pixelsOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK);
    return count;
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void mainWindowOnWayland();

private:
    // The compositor's screen now, taken by Weston's own screenshot client.
    QImage screenshot();

    QTemporaryDir m_runtime;
    QString m_socket;
    QProcess m_weston;
};

void TestWayland::initTestCase()
{
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    QVERIFY2(!weston.isEmpty(), "needs Weston (Debian: weston; ./test.sh installs it)");
    QVERIFY(m_runtime.isValid());
    m_socket = QStringLiteral("voltaro4-test-%1").arg(QCoreApplication::applicationPid());
    m_weston.setProcessEnvironment(waylandSession(m_runtime.path(), QString()));
    m_weston.setProcessChannelMode(QProcess::MergedChannels);
    // The pixman renderer draws into memory, so that the screen can be
    // taken; --debug lets the screenshot client in.
    m_weston.start(weston, {QStringLiteral("--backend=headless-backend.so"),
                            QStringLiteral("--use-pixman"), QStringLiteral("--width=1920"),
                            QStringLiteral("--height=1080"), QStringLiteral("--idle-time=0"),
                            QStringLiteral("--debug"), QStringLiteral("--socket=") + m_socket});
    QVERIFY(m_weston.waitForStarted());
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(QDir(m_runtime.path()).filePath(m_socket)),
                              qPrintable(QString::fromLocal8Bit(m_weston.readAll())), 30000);
}

void TestWayland::cleanupTestCase()
{
    if (m_weston.state() != QProcess::NotRunning) {
        m_weston.terminate();
        if (!m_weston.waitForFinished(10000))
            m_weston.kill();
    }
}

QImage TestWayland::screenshot()
{
    QTemporaryDir into;
    QProcess shooter;
    shooter.setProcessEnvironment(waylandSession(m_runtime.path(), m_socket));
    shooter.setWorkingDirectory(into.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(30000) || shooter.exitCode() != 0)
        return {};
    const QStringList shots =
        QDir(into.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Time);
    return shots.isEmpty() ? QImage() : QImage(QDir(into.path()).filePath(shots.first()));
}

void TestWayland::mainWindowOnWayland()
{
    QProcessEnvironment env = waylandSession(m_runtime.path(), m_socket);
    // Qt says which platform plugin it loaded.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.plugin.debug=true"));
    QProcess program;
    program.setProcessEnvironment(env);
    QString said;
    connect(&program, &QProcess::readyReadStandardError,
            [&] { said += QString::fromLocal8Bit(program.readAllStandardError()); });
    program.start(QStringLiteral(VOLTARO4_PROGRAM), {});
    QVERIFY(program.waitForStarted());

    QTRY_VERIFY2_WITH_TIMEOUT(
        said.contains(QLatin1String("Successfully loaded Qt platform plugin \"wayland\"")) ||
            program.state() == QProcess::NotRunning,
        qPrintable(said), 60000);
    QVERIFY2(program.state() == QProcess::Running, qPrintable(said));
    QVERIFY2(!said.contains(QLatin1String("voltaro4:")), qPrintable(said));

    // The main window shows its four description texts on the screen.
    QImage shown;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(shown = screenshot()).isNull() && pixelsOf(shown, kMemoGround) > 100000, 60000);
    QVERIFY2(program.state() == QProcess::Running, qPrintable(said));

    program.terminate();
    if (!program.waitForFinished(10000))
        program.kill();
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
