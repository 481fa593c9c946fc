// SPDX-License-Identifier: MIT
// A net's name in the program's language: its drawn name, or its text
// translated in the "NetNames" context with the drawn name filled in.
#include "model/netnames.h"

#include <QCoreApplication>

QString NetName(const TNet& net)
{
    if (!net.Text)
        return QString::fromUtf8(net.Arg);
    const QString name = QCoreApplication::translate("NetNames", net.Text);
    return net.Arg ? name.arg(QString::fromUtf8(net.Arg)) : name;
}
