#include "gui/widgets/NVWidgetLabel.h"

#include "gui/design/NVTypeModifier.h"

#include <QPainter>

#include <algorithm>

namespace nv {

NVWidgetLabel::NVWidgetLabel(const QString& text, const NVTextStyle& style, const QColor& color, int lines, QWidget* parent)
    : QLabel(parent), m_lines(std::max(lines, 1))
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setWordWrap(m_lines > 1);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    setPalette(p);
    NVAccessible::install();
    nvType(this, style);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int NVWidgetLabel::heightForWidth(int width) const
{
    const int full = QLabel::heightForWidth(width);
    const int cap = fontMetrics().lineSpacing() * m_lines + contentsMargins().top() + contentsMargins().bottom();
    return std::min(full < 0 ? cap : full, cap);
}

QSize NVWidgetLabel::sizeHint() const
{
    const QSize hint = QLabel::sizeHint();
    return {hint.width(), m_lines > 1 ? std::min(hint.height(), heightForWidth(hint.width())) : hint.height()};
}

QSize NVWidgetLabel::minimumSizeHint() const
{
    // One line may be cut to nothing; wrapped text keeps its lines.
    return {0, m_lines > 1 ? QLabel::minimumSizeHint().height() : fontMetrics().height()};
}

void NVWidgetLabel::paintEvent(QPaintEvent* event)
{
    if (m_lines > 1 || fontMetrics().horizontalAdvance(text()) <= contentsRect().width()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    const QString cut = fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
    p.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, cut);
}

} // namespace nv
