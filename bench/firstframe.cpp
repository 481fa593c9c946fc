// SPDX-License-Identifier: MIT
// The program's start-up up to the main window's first frame: the same
// steps as main(), then it quits as soon as the main window has painted.
// Run it under hyperfine or callgrind; it prints its peak memory and, with
// --count, the number of widgets the window set creates.
#include "subtractors.h"
#include "windowset.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {

// Quits once the watched widget has painted for the first time.
class FirstFrame : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QApplication::setWindowIcon(ApplicationIcon());
    SetProgramFont();
    WindowSet windows;
    if (argc > 1 && qstrcmp(argv[1], "--count") == 0) {
        int widgets = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            widgets += 1 + int(window->findChildren<QWidget*>().size());
        std::printf("%d\n", widgets);
        return 0;
    }

    FirstFrame firstFrame;
    windows.mainWindow()->installEventFilter(&firstFrame);
    windows.mainWindow()->show();
    const int result = QApplication::exec();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "peak RSS %ld KiB\n", usage.ru_maxrss);
    return result;
}
