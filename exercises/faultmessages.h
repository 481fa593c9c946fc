// SPDX-License-Identifier: MIT
// What is wrong with an exercise file, in the user's language: a sentence
// for each fault the reader finds, and the message that names the file and
// the line. Teachers read these; the fault itself comes from the reader
// (logic/exercisefile.h).
#pragma once

#include "logic/exercisefile.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <string_view>

// The system's reason why a file could not be read or written, to stand
// inside a sentence: Windows ends its reasons with a full stop.
QString InSentence(QString systemReason);

class TExerciseFaults
{
    Q_DECLARE_TR_FUNCTIONS(TExerciseFaults)

public:
    // What is wrong, as the words after the file's name and line.
    static QString text(const logic::FormulaFault& fault);
    // The whole message: "name.txt, line 3: what is wrong".
    static QString message(const QString& path, const logic::ReadFault& fault);
    // A file that cannot be read at all; `why` is the system's reason.
    static QString unreadable(const QString& path, const QString& why);
    // A folder (`folder`), or a pipe or a device, where a file was expected.
    static QString notAFile(const QString& path, bool folder);
    // Why a file was not read: it did not answer within `wait`.
    static QString noAnswer(std::chrono::milliseconds wait);
    // A set for another circuit than the one it was read for.
    static QString otherCircuit(const QString& path, std::string_view circuit);
};
