/*
 * Looks the screen up afresh at each call and stores nothing, so the result follows a moved dock
 * or changed screen.
 */
#include "gui/kit/DeepSafeArea.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace nv::DeepSafeArea {

std::optional<double> visibleHeight(const QScreen* screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return std::max(0.0, double(screen->availableGeometry().height()));
}

} // namespace nv::DeepSafeArea
