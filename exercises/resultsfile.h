// SPDX-License-Identifier: MIT
// The results file a student saves for the teacher: a table of comma- or
// semicolon-separated values, as the spreadsheets of the student's region
// open it, in UTF-8 with a byte-order mark.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

// The separator the spreadsheets of the user's region split a line at: a
// semicolon where the comma is the decimal sign.
QChar CsvSeparator();
// One line of the table: the cells, each quoted where it needs to be, and
// the line end.
QString CsvLine(const QStringList& cells, QChar separator);
// The file's bytes for `csv`.
QByteArray CsvFileBytes(const QString& csv);
// Writes `csv` whole or not at all; false, with the system's reason in
// `error`, if it could not.
bool WriteCsvFile(const QString& path, const QString& csv, QString* error);
// `text` as part of a file name, without the characters file systems refuse.
QString FileNamePart(QString text);
