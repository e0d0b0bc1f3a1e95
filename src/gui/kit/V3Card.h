// The card of the third-generation screens: its content padded 16 points,
// as wide as offered, on a rounded face (the tint, else `surface`) with a
// 2-point border in `line`.
#pragma once

#include "gui/design/Color.h"
#include "gui/design/QuobiColors.h"

#include <QVBoxLayout>
#include <QWidget>

#include <optional>

namespace nv {

class V3Card : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kPadding = 16;
    static constexpr qreal kRadius = 22;
    static constexpr qreal kBorder = 2;

    explicit V3Card(std::optional<Color> tint = std::nullopt, QWidget* parent = nullptr);
    // Tinted with a colour of the colour set around it (the trapped set in the trapped world).
    V3Card(QuobiColors::Field tint, QWidget* parent);

    QVBoxLayout* content() const { return m_content; }
    // The face colour it draws now.
    QColor faceColor() const;
    // Never shorter than its content at its width, which at a large text size wraps to more lines than its hint's.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<Color> m_tint;
    QuobiColors::Field m_setTint = nullptr;
    QVBoxLayout* m_content;
};

} // namespace nv
