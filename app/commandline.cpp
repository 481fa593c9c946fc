// SPDX-License-Identifier: MIT
// Reading the program's options, with the help text --help prints.
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <string_view>

bool AsksHelpOrVersion(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument == "--exercises") {
            ++i; // its value, whatever it looks like
            continue;
        }
        for (const std::string_view asks : {"-h", "-?", "--help", "--help-all", "-v", "--version"})
            if (argument == asks)
                return true;
    }
    return false;
}

TCommandLine ReadCommandLine(const QCoreApplication& app)
{
    QCommandLineParser options;
    //: Help for the command line option --exercises; "file" is its value
    const QCommandLineOption exercises(
        QStringLiteral("exercises"),
        QCoreApplication::translate("main", "Opens the circuit that a file of exercises is for, "
                                            "with the exercises beside it."),
        QCoreApplication::translate("main", "file"));
    options.addOption(exercises);
    // A file on its own, as a file manager or a user would give it.
    options.addPositionalArgument(
        QStringLiteral("file"),
        //: Help for a file named on the command line without an option
        QCoreApplication::translate("main", "A file of exercises, opened as with --exercises."),
        QLatin1Char('[') + QCoreApplication::translate("main", "file") + QLatin1Char(']'));
    const QCommandLineOption help = options.addHelpOption();
    const QCommandLineOption version = options.addVersionOption();
    const bool understood = options.parse(app.arguments());
    // Asked for, the help and the version come first, whatever else is wrong.
    if (options.isSet(help))
        options.showHelp(0);
    if (options.isSet(version))
        options.showVersion();
    if (!understood)
        return {QString(), options.errorText()};
    const QStringList files = options.values(exercises) + options.positionalArguments();
    if (files.contains(QString()))
        //: On the command line, --exercises or a file name given as ""
        return {QString(),
                QCoreApplication::translate("main", "a file of exercises needs a name.")};
    if (files.size() > 1)
        //: On the command line: %1 is how many files of exercises were given (2 or more)
        return {QString(),
                QCoreApplication::translate("main", "one file of exercises at a time, not %1.")
                    .arg(files.size())};
    return {files.value(0), QString()};
}
