// SPDX-License-Identifier: MIT
// Reading exercise sets from files and from the program's resources.
#include "exercises/exerciseloading.h"

#include "exercises/faultmessages.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <string>
#include <string_view>

namespace {

QString& builtInFolder()
{
    static QString folder = QStringLiteral(":/exercises");
    return folder;
}

} // namespace

std::variant<logic::ExerciseSet, QString> LoadExerciseSet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TExerciseFaults::unreadable(path, file.errorString());
    // One byte more than a set may hold tells the reader the file is too large,
    // without reading all of a huge one.
    const QByteArray bytes = file.read(qint64(logic::kMostFileBytes) + 1);
    // Read nothing because of an error is not an empty file.
    if (file.error() != QFileDevice::NoError)
        return TExerciseFaults::unreadable(path, file.errorString());
    auto read =
        logic::ReadExerciseSet(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (const auto* fault = std::get_if<logic::ReadFault>(&read))
        return TExerciseFaults::message(path, *fault);
    return std::get<logic::ExerciseSet>(std::move(read));
}

std::variant<logic::ExerciseSet, QString> BuiltInExerciseSet(const logic::Netlist& circuit)
{
    const std::string id(circuit.Id);
    const QString path =
        QDir(builtInFolder())
            .filePath(QString::fromUtf8(id.data(), qsizetype(id.size())) + QStringLiteral(".txt"));
    auto loaded = LoadExerciseSet(path);
    if (const auto* set = std::get_if<logic::ExerciseSet>(&loaded); set && set->Circuit != &circuit)
        return TExerciseFaults::otherCircuit(path, set->Circuit->Id);
    return loaded;
}

void SetBuiltInExercisesFolder(const QString& folder)
{
    builtInFolder() = folder;
}
