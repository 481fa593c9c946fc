// SPDX-License-Identifier: MIT
// The help window: a fixed text on signed binary numbers, one's and two's
// complement and adder-based subtractors. It is shown beside the main window
// without blocking it, and closing it only hides it.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TfHelp;
}

class TfHelp : public QWidget
{
    Q_OBJECT

public:
    explicit TfHelp(QWidget* parent = nullptr);
    ~TfHelp() override;

private:
    void btCloseClick();

    std::unique_ptr<Ui::TfHelp> ui;
};
