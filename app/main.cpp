// SPDX-License-Identifier: MIT
// The program's start: a usable display or one clear line, the program's
// font and language, the command line, then the main window. Voltaro4:
// binary subtractors made with logic gates, as live schematics.

#include "app/appicon.h"
#include "app/commandline.h"
#include "app/languages.h"
#include "app/subtractors.h"
#include "app/version.h"
#include "app/windowset.h"
#include "layout/fonts.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Qt's messages while it looks for a display, held back: a start that works
// shows them as usual, a start without a display ends in one clear line
// instead of Qt's abort (a core dump and advice to reinstall).
QStringList heldMessages;
QtMessageHandler qtHandler = nullptr;
// Whether the user named a platform (QT_QPA_PLATFORM or -platform); if not,
// Qt chose one from the session (Wayland where WAYLAND_DISPLAY is set).
bool platformChosen = false;

bool choosesPlatform(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

// What is missing, from what Qt said, and how to get it.
QString missingDisplayLine(const QString& fatal)
{
    static const QLatin1String notFound("Could not find the Qt platform plugin \"");
    static const QLatin1String available("Available platform plugins are: ");
    for (const QString& message : std::as_const(heldMessages)) {
        const qsizetype at = message.indexOf(notFound);
        if (at < 0)
            continue;
        const qsizetype from = at + notFound.size();
        const QString platform = message.mid(from, message.indexOf(QLatin1Char('"'), from) - from);
        QString plugins;
        const qsizetype list = fatal.indexOf(available);
        if (list >= 0) {
            plugins = fatal.mid(list + available.size()).trimmed();
            if (plugins.endsWith(QLatin1Char('.')))
                plugins.chop(1);
        }
#ifdef Q_OS_WIN
        if (!platformChosen)
            return QStringLiteral("voltaro4: Qt's Windows platform plugin "
                                  "(platforms\\qwindows.dll) is missing beside the program; "
                                  "unpack or install the whole folder again");
#endif
        if (!platformChosen && platform == QLatin1String("wayland"))
            return QStringLiteral("voltaro4: this is a Wayland session, but Qt's Wayland platform "
                                  "plugin is not installed; install it (Debian and Ubuntu: "
                                  "qt6-wayland), or start the program in an X11 session");
        return QStringLiteral("voltaro4: the display platform \"%1\" is not available (available: "
                              "%2); leave QT_QPA_PLATFORM unset or choose one of these")
            .arg(platform, plugins);
    }
    return QStringLiteral("voltaro4: no usable display: DISPLAY or WAYLAND_DISPLAY is unset or "
                          "cannot be reached; start it in a desktop session, or under a virtual "
                          "display: xvfb-run voltaro4");
}

void startingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages << message;
        Q_UNUSED(context);
        return;
    }
    // Started from Explorer, Windows has no console for this line, but Qt
    // has put up its own message box about the missing plugin already.
    std::fprintf(stderr, "%s\n", qPrintable(missingDisplayLine(message)));
    std::fflush(stderr);
    std::_Exit(2);
}

} // namespace

int main(int argc, char* argv[])
{
    // The help and the version need no display, as on a server or in a
    // script; they are printed before the program looks for one.
    if (AsksHelpOrVersion(argc, argv)) {
        const QCoreApplication answers(argc, argv);
        QCoreApplication::setApplicationVersion(QLatin1String(kVoltaro4Version));
        UseSystemLanguage();
        ReadCommandLine(answers);
        return 0;
    }
    platformChosen = choosesPlatform(argc, argv);
#ifdef Q_OS_WIN
    // The windows are laid out to FreeType's measure of the shipped faces, as
    // on Linux; Windows' own font engines hint them to other widths.
    if (!platformChosen)
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
    qtHandler = qInstallMessageHandler(startingHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const QString& message : std::as_const(heldMessages))
        qWarning("%s", qPrintable(message));
    heldMessages.clear();

    QApplication::setApplicationVersion(QLatin1String(kVoltaro4Version));
    // Desktops match the windows to the launcher entry and its icon by this
    // name (on Wayland there is no other way).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.voltaro4.Voltaro4"));
    QApplication::setWindowIcon(ApplicationIcon());
    SetProgramFont();
    // The windows take their texts as they are built.
    UseSystemLanguage();

    const TCommandLine command = ReadCommandLine(app);
    if (!command.Refusal.isEmpty()) {
        // One line, and the status that scripts read as a usage error; the
        // program ends as any other time, its windows and fonts let go.
        std::fprintf(stderr, "voltaro4: %s\n", qPrintable(command.Refusal));
        return 2;
    }
    const QString exercises = command.Exercises;

    WindowSet windows;
    TfSubtractors* main = windows.mainWindow();
    main->show();
    if (!exercises.isEmpty()) {
        // Once the event loop runs: the circuit window opens modally.
        QTimer::singleShot(0, main, [main, exercises] { main->openExercisesFile(exercises); });
    }
    return QApplication::exec();
}
