// SPDX-License-Identifier: MIT
// Reading exercise sets from files and from the program's resources.
#include "exercises/exerciseloading.h"

#include "exercises/faultmessages.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <string>
#include <string_view>

namespace {

QString& builtInFolder()
{
    static QString folder = QStringLiteral(":/exercises");
    return folder;
}

// Reads at most `mostBytes` of `path`; an error says why it could not.
void readFile(const QString& path, qint64 mostBytes, QByteArray* bytes, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return;
    }
    *bytes = file.read(mostBytes);
    // Read nothing because of an error is not an empty file.
    if (file.error() != QFileDevice::NoError)
        *error = file.errorString();
}

#ifndef Q_OS_WASM
// Reads on a thread of its own while the window goes on answering, for at
// most `wait`.
std::variant<QByteArray, QString> readOffThread(const QString& path, qint64 mostBytes,
                                                std::chrono::milliseconds wait)
{
    // What the reading thread hands over; it may outlive this call.
    struct Reading {
        std::mutex lock;
        std::condition_variable finished;
        bool done = false;
        QByteArray bytes;
        QString error;
    };
    const auto reading = std::make_shared<Reading>();
    std::thread([reading, path, mostBytes] {
        QByteArray bytes;
        QString error;
        readFile(path, mostBytes, &bytes, &error);
        const std::lock_guard<std::mutex> hold(reading->lock);
        reading->bytes = std::move(bytes);
        reading->error = std::move(error);
        reading->done = true;
        reading->finished.notify_all();
    }).detach();

    // A file on this computer is read at once; for one that takes longer
    // the window goes on answering until the time is up.
    const auto done = [&reading] {
        const std::lock_guard<std::mutex> hold(reading->lock);
        return reading->done;
    };
    {
        std::unique_lock<std::mutex> hold(reading->lock);
        reading->finished.wait_for(hold, std::min(wait, std::chrono::milliseconds(50)),
                                   [&reading] { return reading->done; });
    }
    if (!done()) {
        QElapsedTimer clock;
        clock.start();
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done() || clock.elapsed() >= wait.count())
                loop.quit();
        });
        poll.start(20);
        loop.exec();
        if (!done())
            return TExerciseFaults::noAnswer(wait);
    }
    const std::lock_guard<std::mutex> hold(reading->lock);
    if (!reading->error.isEmpty())
        return reading->error;
    return reading->bytes;
}
#endif

} // namespace

std::variant<QByteArray, QString> ReadFileWithin(const QString& path, qint64 mostBytes,
                                                 std::chrono::milliseconds wait)
{
    // The program's resources are in memory, and the browser build has no
    // threads and no files but its resources: read at once.
#ifndef Q_OS_WASM
    if (!path.startsWith(QLatin1Char(':')))
        return readOffThread(path, mostBytes, wait);
#else
    Q_UNUSED(wait);
#endif
    QByteArray bytes;
    QString error;
    readFile(path, mostBytes, &bytes, &error);
    if (!error.isEmpty())
        return error;
    return bytes;
}

std::variant<logic::ExerciseSet, QString> LoadExerciseSet(const QString& path)
{
    // A pipe or a device would be read for as long as it delivers, or wait
    // for ever; a set is a plain file.
    const QFileInfo info(path);
    if (info.isDir())
        return TExerciseFaults::notAFile(path, true);
    if (info.exists() && !info.isFile())
        return TExerciseFaults::notAFile(path, false);
    // One byte more than a set may hold tells the reader the file is too large,
    // without reading all of a huge one.
    auto bytes = ReadFileWithin(path, qint64(logic::kMostFileBytes) + 1, kMostReadingTime);
    if (const auto* error = std::get_if<QString>(&bytes))
        return TExerciseFaults::unreadable(path, *error);
    return ExerciseSetFromBytes(std::get<QByteArray>(bytes), path);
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
