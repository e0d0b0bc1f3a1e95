// How tall a sheet may be on a screen: the height the desktop leaves free
// of panels and docks, never below zero; the primary screen when none is
// given; none when there is no screen at all.
#pragma once

#include <optional>

class QScreen;

namespace nv::DeepSafeArea {

std::optional<double> visibleHeight(const QScreen* screen = nullptr);

} // namespace nv::DeepSafeArea
