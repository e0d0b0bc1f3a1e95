// The earlier look's outlined note at the end of a language row: the text in
// the label style inside a thin square-cornered outline at least 22 points
// tall. The tint is taken for the callers' sake and changes nothing drawn.
#pragma once

#include "gui/design/NVColors.h"
#include "gui/kit/NVAccessible.h"

#include <QWidget>

namespace nv {

namespace Theme {
// The colour the language page hands its chips.
inline constexpr Color sun = NV::Role::text;
} // namespace Theme

class Chip : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 8;
    static constexpr qreal kPadV = 2;
    static constexpr qreal kMinHeight = 22;
    static constexpr qreal kRadius = 3;
    static constexpr qreal kLine = 1;

    Chip(const QString& text, const Color& tint, QWidget* parent = nullptr);

    QString text() const { return m_text; }

    QSize sizeHint() const override;

    QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    QString m_text;
};

} // namespace nv
