// SPDX-License-Identifier: MIT
// Reading exercise sets from files and from the program's resources.
#include "exercises/exerciseloading.h"

#include "exercises/faultmessages.h"

#include <QByteArray>
#include <QFile>

#include <string>
#include <string_view>

std::variant<logic::ExerciseSet, QString> LoadExerciseSet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TExerciseFaults::unreadable(path, file.errorString());
    // One byte more than a set may hold tells the reader the file is too large,
    // without reading all of a huge one.
    return ExerciseSetFromBytes(file.read(qint64(logic::kMostFileBytes) + 1), path);
}

std::variant<logic::ExerciseSet, QString> ExerciseSetFromBytes(const QByteArray& bytes,
                                                               const QString& path)
{
    auto read =
        logic::ReadExerciseSet(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (const auto* fault = std::get_if<logic::ReadFault>(&read))
        return TExerciseFaults::message(path, *fault);
    return std::get<logic::ExerciseSet>(std::move(read));
}

std::optional<logic::ExerciseSet> BuiltInExerciseSet(const logic::Netlist& circuit)
{
    const std::string id(circuit.Id);
    QFile builtIn(QStringLiteral(":/exercises/%1.txt")
                      .arg(QString::fromUtf8(id.data(), qsizetype(id.size()))));
    builtIn.open(QIODevice::ReadOnly);
    const QByteArray bytes = builtIn.readAll();
    auto read =
        logic::ReadExerciseSet(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    Q_ASSERT_X(std::holds_alternative<logic::ExerciseSet>(read), "BuiltInExerciseSet",
               "a built-in set that does not read");
    if (auto* set = std::get_if<logic::ExerciseSet>(&read))
        return std::move(*set);
    return std::nullopt;
}
