// SPDX-License-Identifier: MIT
// Voltaro4: binary subtractors made with logic gates, as live schematics.

#include "subtractors.h"
#include "windowset.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QApplication::setWindowIcon(ApplicationIcon());
    SetProgramFont();
    WindowSet windows;
    windows.mainWindow()->show();
    return QApplication::exec();
}
