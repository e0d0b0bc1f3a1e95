// A mascot picture by name at a width, its aspect kept; a clear square of
// that width when the picture store does not have it, so nothing jumps.
// Decoration only. Kept at the size it is drawn, like every framed art.
#pragma once

#include "gui/kit/QuobiArt.h"

namespace nv {

class V3Art : public QuobiArt {
    Q_OBJECT
public:
    V3Art(const QString& name, qreal width, QWidget* parent = nullptr);

private:
    V3Art(const QString& name, const std::optional<QSize>& natural, qreal width, QWidget* parent);
};

} // namespace nv
