// SPDX-License-Identifier: MIT
// Widening or heightening a label to its text's ink.
#include "layout/labelfit.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <cmath>

// Grows a label's box where its unwrapped text needs more room than it has, taking the larger of
// Qt's size hint and the measured ink, and never shrinks it.
void FitLabelToText(QLabel* label)
{
    if (label->wordWrap() || label->text().isEmpty())
        return;
    // The text's advance and line height, or its ink where a glyph reaches
    // past them (an accent over a capital, a subscript's last stroke).
    const QFontMetricsF metrics(label->font());
    // The rectangle is relative to the pen's start on the baseline, so its top is negative above
    // it.
    const QRectF ink = metrics.tightBoundingRect(label->text());
    const QMargins margins = label->contentsMargins();
    const int inkWidth =
        int(std::ceil(ink.right())) + margins.left() + margins.right() + 2 * label->margin();
    // With an ascent of 15 and ink reaching 17 above the baseline, the overhang is 2.
    const qreal overhang =
        std::max({0.0, -ink.top() - metrics.ascent(), ink.bottom() - metrics.descent()});
    // Counted twice, the overhang leaves vertically centred text enough room on the side where it
    // sticks out.
    const int inkHeight = int(std::ceil(metrics.height() + 2 * overhang)) + margins.top() +
                          margins.bottom() + 2 * label->margin();
    const QSize hint = label->sizeHint();
    const QSize needed(std::max(hint.width(), inkWidth), std::max(hint.height(), inkHeight));
    QRect box = label->geometry();
    const int wider = needed.width() - box.width();
    if (wider > 0) {
        const Qt::Alignment across = label->alignment() & Qt::AlignHorizontal_Mask;
        // An odd pixel goes right: 5 more become 2 on the left and 3 on the right.
        if (across & Qt::AlignHCenter)
            box.adjust(-wider / 2, 0, wider - wider / 2, 0);
        else if (across & Qt::AlignRight)
            box.adjust(-wider, 0, 0, 0);
        else
            box.adjust(0, 0, wider, 0);
    }
    const int taller = needed.height() - box.height();
    if (taller > 0) {
        const Qt::Alignment down = label->alignment() & Qt::AlignVertical_Mask;
        if (down & Qt::AlignTop)
            box.adjust(0, 0, 0, taller);
        else if (down & Qt::AlignBottom)
            box.adjust(0, -taller, 0, 0);
        else
            box.adjust(0, -taller / 2, 0, taller - taller / 2);
    }
    if (box != label->geometry())
        label->setGeometry(box);
}
