// SPDX-License-Identifier: MIT
// Writing the results table and naming its file.
#include "exercises/resultsfile.h"

#include <QLocale>
#include <QSaveFile>

namespace {

// A cell of a results file: quoted where it holds the separator, a quote
// or a line break.
QString csvCell(QString text, QChar separator)
{
    if (text.contains(separator) || text.contains(QLatin1Char('"')) ||
        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        text.replace(QLatin1String("\""), QLatin1String("\"\""));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

} // namespace

QChar CsvSeparator()
{
    return QLocale().decimalPoint() == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
}

QString CsvLine(const QStringList& cells, QChar separator)
{
    QStringList quoted;
    for (const QString& cell : cells)
        quoted << csvCell(cell, separator);
    return quoted.join(separator) + QStringLiteral("\r\n");
}

QByteArray CsvFileBytes(const QString& csv)
{
    // A byte-order mark, so that spreadsheets read the file as UTF-8.
    return QByteArrayLiteral("\xEF\xBB\xBF") + csv.toUtf8();
}

bool WriteCsvFile(const QString& path, const QString& csv, QString* error)
{
    QSaveFile file(path);
    const QByteArray bytes = CsvFileBytes(csv);
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}

QString FileNamePart(QString text)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : text)
        if (refused.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('-');
    return text.simplified();
}
