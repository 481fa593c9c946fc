// SPDX-License-Identifier: MIT
// Reading the program's options, with the help text --help prints.
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

QString ReadCommandLine(const QCoreApplication& app)
{
    QCommandLineParser options;
    //: Help for the command line option --exercises; "file" is its value
    const QCommandLineOption exercises(
        QStringLiteral("exercises"),
        QCoreApplication::translate("main", "Opens the circuit that a file of exercises is for, "
                                            "with the exercises beside it."),
        QCoreApplication::translate("main", "file"));
    options.addOption(exercises);
    options.addHelpOption();
    options.addVersionOption();
    options.process(app);
    return options.value(exercises);
}
