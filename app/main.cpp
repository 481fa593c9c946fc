// SPDX-License-Identifier: MIT
// Voltaro4: binary subtractors made with logic gates, as live schematics.

#include "subtractors.h"
#include "windowset.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon/voltaro4-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    WindowSet windows;
    windows.mainWindow()->show();
    return QApplication::exec();
}
