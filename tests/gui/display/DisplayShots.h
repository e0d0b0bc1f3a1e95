// Light and dark columns of display views on the canvas colour, saved at
// twice the pixel density for people to look at.
#pragma once

#include "gui/design/AppFonts.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"

#include "support/Gallery.h"
#include "support/Screens.h"

#include <QCoreApplication>
#include <QHBoxLayout>

#include <algorithm>
#include <functional>

namespace nv::test {

// One column per appearance, each built by `fill` into its own stack.
inline QWidget* lightAndDark(int columnWidth, const std::function<void(QVBoxLayout*, QWidget*)>& fill)
{
    auto* sheet = new QWidget;
    auto* row = nvHStack(0, {}, sheet);
    for (bool dark : {false, true}) {
        QWidget* column = galleryCanvas(dark);
        column->setFixedWidth(columnWidth);
        auto* stack = nvVStack(14, {20, 20, 20, 20}, column);
        fill(stack, column);
        stack->addStretch(1);
        row->addWidget(column);
    }
    return sheet;
}

inline QString saveAt2x(QWidget* w, const QString& name)
{
    AppFonts::registerAll();
    w->resize(w->sizeHint());
    w->show();
    w->ensurePolished();
    // Layouts settle through posted events, and fonts arrive with polish: let both run.
    for (int i = 0; i < 4; ++i) {
        // Not adjustSize(): it keeps a window within the screen.
        const int width = w->sizeHint().width();
        const int height = w->layout() && w->layout()->hasHeightForWidth() ? w->layout()->totalHeightForWidth(width)
                                                                          : w->sizeHint().height();
        w->resize(width, std::max(height, w->minimumSizeHint().height()));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return saveScreen(w, name, 2);
}

} // namespace nv::test
