// SPDX-License-Identifier: MIT
// The end of a start-up measurement: quit once a window has painted its
// first frame, and report the process's peak memory. Shared by the start-up
// benchmark and its bare-Qt floor (header only, so the floor links nothing of
// the program).
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

class QuitAfterFirstPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

inline void ReportPeakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "peak RSS %ld KiB\n", usage.ru_maxrss);
}
