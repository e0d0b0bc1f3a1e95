// A small capsule label of the mascot pages: the chip's face with colours of
// the caller's, or the colour set's soft blue and accent ink.
#pragma once

#include "gui/design/Color.h"
#include "gui/kit/QuobiChip.h"

#include <optional>

namespace nv {

class SceneChip : public QuobiChip {
    Q_OBJECT
public:
    SceneChip(const QString& text, std::optional<Color> tint = std::nullopt, std::optional<Color> ink = std::nullopt,
              QWidget* parent = nullptr);

    QColor tintNow() const;
    QColor inkNow() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<Color> m_tint, m_ink;
};

} // namespace nv
