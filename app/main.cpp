// SPDX-License-Identifier: MIT
// Voltaro4: binary subtractors made with logic gates, as live schematics.

#include "fonts.h"
#include "languages.h"
#include "subtractors.h"
#include "version.h"
#include "windowset.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt's messages while it looks for a display, held back: a start that works
// shows them as usual, a start without a display ends in one clear line
// instead of Qt's abort (a core dump and advice to reinstall).
QStringList heldMessages;
QtMessageHandler qtHandler = nullptr;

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
    std::fprintf(stderr, "%s\n", qPrintable(missingDisplayLine(message)));
    std::fflush(stderr);
    std::_Exit(2);
}

} // namespace

int main(int argc, char* argv[])
{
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
    WindowSet windows;
    windows.mainWindow()->show();
    return QApplication::exec();
}
