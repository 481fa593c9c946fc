// SPDX-License-Identifier: MIT
// The program's start-up up to the main window's first frame: the same
// steps as main(), then it quits as soon as the main window has painted.
// Run it under hyperfine or callgrind; it prints its peak memory and, with
// --count, the number of widgets in the program's six windows.
#include "app/appicon.h"
#include "app/languages.h"
#include "app/subtractors.h"
#include "app/windowset.h"
#include "bench/firstpaint.h"
#include "layout/fonts.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QApplication::setWindowIcon(ApplicationIcon());
    SetProgramFont();
    UseSystemLanguage();
    WindowSet windows;
    if (argc > 1 && qstrcmp(argv[1], "--count") == 0) {
        // All six windows, as the floor builds them, though a start builds
        // only the main window.
        windows.subtractor1h();
        windows.subtractor1f();
        windows.subtractor4f();
        windows.addSub4f();
        windows.help();
        int widgets = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            widgets += 1 + int(window->findChildren<QWidget*>().size());
        std::printf("%d\n", widgets);
        return 0;
    }

    QuitAfterFirstPaint firstFrame;
    windows.mainWindow()->installEventFilter(&firstFrame);
    windows.mainWindow()->show();
    const int result = QApplication::exec();

    ReportPeakMemory();
    return result;
}
