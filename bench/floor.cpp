// SPDX-License-Identifier: MIT
// The floor the program's start-up is measured against: a bare Qt program
// that creates as many plain widgets as the program's window set (the count
// is the first argument), spread over six top-level windows, shows the first
// and quits after its first frame. One of the widgets is a label with a line
// of text: any program that shows text pays for setting up the fonts once,
// and a floor without it would measure a program that can display nothing.
#include "bench/firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstdlib>
#include <memory>
#include <vector>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int total = argc > 1 ? std::atoi(argv[1]) : 1000;
    constexpr int kWindows = 6;

    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<QMainWindow>());
    for (int i = 1; i < kWindows; ++i)
        windows.push_back(std::make_unique<QWidget>());
    windows[0]->resize(1077, 749);
    auto* label =
        new QLabel(QStringLiteral("Binary subtractors made with logic gates."), windows[0].get());
    label->setGeometry(261, 10, 554, 30);
    for (int i = 0; i < total - kWindows - 1; ++i) {
        auto* child = new QWidget(windows[i % kWindows].get());
        child->setGeometry((i * 7) % 1000, (i * 13) % 700, 50, 3);
    }

    QuitAfterFirstPaint firstFrame;
    windows[0]->installEventFilter(&firstFrame);
    windows[0]->show();
    const int result = QApplication::exec();

    ReportPeakMemory();
    return result;
}
