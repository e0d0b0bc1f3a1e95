// A card of the mascot pages: the card's face without its lip, corners of
// 22, on the colour set's surface with a 2-point line border, or on a tint
// of the caller's without a visible border.
#pragma once

#include "gui/design/Color.h"
#include "gui/kit/QuobiCard.h"

#include <optional>

namespace nv {

class SceneCard : public QuobiCard {
    Q_OBJECT
public:
    static constexpr qreal kRadius = 22, kBorder = 2;

    explicit SceneCard(qreal padding, std::optional<Color> fill = std::nullopt, QWidget* parent = nullptr);

    bool bordered() const { return !m_fill; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<Color> m_fill;
};

} // namespace nv
