// How far apart a figure and the words after it sit from one baseline: the
// figure is the kit text named `figure`, the words the kit text beside it in
// its row. Header only, so the support library needs no view code.
#pragma once

#include "gui/kit/NVRunsText.h"

#include <QWidget>

#include <cmath>
#include <optional>

namespace nv::test {

inline std::optional<qreal> baselineGap(QWidget* root, const QString& figure)
{
    auto* number = root->findChild<NVRunsText*>(figure);
    if (!number)
        return std::nullopt;
    const QRect at(number->mapTo(root, QPoint(0, 0)), number->size());
    const qreal numberLine = at.y() + number->firstBaseline();
    for (NVRunsText* words : number->parentWidget()->findChildren<NVRunsText*>(Qt::FindDirectChildrenOnly)) {
        const QRect w(words->mapTo(root, QPoint(0, 0)), words->size());
        if (words == number || !words->isVisible() || w.left() < at.right() || w.top() > at.bottom()
            || w.bottom() < at.top())
            continue;
        return std::abs(w.y() + words->firstBaseline() - numberLine);
    }
    return std::nullopt;
}

} // namespace nv::test
