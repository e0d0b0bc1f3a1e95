// The small bold mark before a line of text that tells its state (open,
// shut, a door, paid, waiting, done, locked, a warning). It always scales
// with the user's text size and takes the colour it is given.
#pragma once

#include "core/kit/NVStateGlyphKind.h"
#include "gui/design/Color.h"

#include <QWidget>

#include <optional>

namespace nv {

class NVStateGlyph : public QWidget {
    Q_OBJECT
public:
    NVStateGlyph(NVStateGlyphKind kind, qreal size, QWidget* parent = nullptr);

    void setKind(NVStateGlyphKind kind);
    NVStateGlyphKind kind() const { return m_kind; }
    void setColor(std::optional<Color> color);

    static QString symbolOf(NVStateGlyphKind kind);
    static qreal side(qreal size, double textFactor);
    static void paint(QPainter& painter, NVStateGlyphKind kind, const QRectF& rect, const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    NVStateGlyphKind m_kind;
    qreal m_size;
    std::optional<Color> m_color;
};

} // namespace nv
