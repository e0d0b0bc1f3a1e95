// A symbol centred on a rounded plate, in colours picked from the view's
// values when it paints (so a scheme change recolours it): the mode cards'
// lock and shield, the calls card's phone. Decoration only.
#pragma once

#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVScope.h"

#include <QWidget>

#include <functional>

namespace nv {

class FocusGlyphPlate : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    struct Look {
        QColor plate;
        QColor glyph;
    };
    using Colors = std::function<Look(const NVViewEnv&)>;

    FocusGlyphPlate(const QString& symbol, qreal glyphSize, qreal side, qreal radius, Colors colors,
                    QWidget* parent = nullptr);

    Look look() const { return m_colors(NVViewEnv::of(this)); }

    QAccessible::Role accessibleRole() const override { return QAccessible::NoRole; }
    void addAccessibleState(QAccessible::State& state) const override { state.invisible = true; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_symbol;
    qreal m_glyph, m_radius;
    Colors m_colors;
};

} // namespace nv
