// SPDX-License-Identifier: MIT
// Writing the results table and naming its file.
#include "exercises/resultsfile.h"

#include <QByteArray>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// Whether a spreadsheet would take the cell for a formula and run it: it
// starts with = + - @, or with a tab or a line end before one. A student's
// name or a teacher's task can; a plain number, such as the program writes,
// stays a number.
bool readsAsFormula(const QString& text)
{
    static const QString starts = QStringLiteral("=+-@\t\r");
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9]+$"));
    return !text.isEmpty() && starts.contains(text.front()) && !number.match(text).hasMatch();
}

// A cell of a results file: with a leading apostrophe where it would read as
// a formula (spreadsheets show it as text), then quoted where it holds the
// separator, a quote or a line break.
QString csvCell(QString text, QChar separator)
{
    if (readsAsFormula(text))
        text.prepend(QLatin1Char('\''));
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
    const QByteArray bytes = CsvFileBytes(csv);
    QSaveFile file(path);
    // Unbuffered: a write that fails (a full disk) fails here, with the
    // system's reason. Buffered, it would fail only as commit() flushes, and
    // commit() would then put the cut-off file in place of the old one.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; written && done < bytes.size();) {
        const qint64 now = file.write(bytes.constData() + done, bytes.size() - done);
        written = now > 0;
        done += now;
    }
    // Not committed, the temporary file goes and an old file stays as it was.
    written = written && file.commit();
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

QString ShortenedForFileName(const QString& text, int mostBytes)
{
    if (text.toUtf8().size() <= mostBytes)
        return text;
    static const QString cut = QStringLiteral("…");
    const int room = mostBytes - int(cut.toUtf8().size());
    QString kept;
    int bytes = 0;
    for (qsizetype i = 0; i < text.size();) {
        // A character outside the first plane is two UTF-16 units.
        const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, units);
        bytes += int(character.toUtf8().size());
        if (bytes > room)
            break;
        kept += character;
        i += units;
    }
    return kept.trimmed() + cut;
}
