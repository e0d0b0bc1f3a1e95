#include "gui/widgets/NVWidgetLabel.h"

#include "gui/design/NVTypeModifier.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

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

QStringList NVWidgetLabel::shownLines(const QString& text, const QFont& font, qreal width, int lines)
{
    const QFontMetricsF metrics(font);
    if (lines <= 1 || width <= 0)
        return {metrics.elidedText(text, Qt::ElideRight, width)};
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList out;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (out.size() == lines - 1) {
            // The last line allowed takes the rest of the text, cut with an ellipsis when it runs over.
            out << metrics.elidedText(text.mid(line.textStart()).trimmed(), Qt::ElideRight, width);
            break;
        }
        out << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return out;
}

void NVWidgetLabel::setShorter(const QString& shorter)
{
    m_shorter = shorter;
    update();
}

QString NVWidgetLabel::fitting(qreal width) const
{
    if (m_shorter.isEmpty())
        return text();
    const QStringList lines = shownLines(text(), font(), width, m_lines);
    const bool cut = !lines.isEmpty() && lines.last().endsWith(QChar(0x2026)) && !text().endsWith(QChar(0x2026));
    return cut ? m_shorter : text();
}

void NVWidgetLabel::paintEvent(QPaintEvent* event)
{
    const QRect box = contentsRect();
    const QString drawn = fitting(box.width());
    const QStringList shown = shownLines(drawn, font(), box.width(), m_lines);
    if (shown.size() == 1 && shown.first() == text() && m_lines == 1) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    const int step = fontMetrics().lineSpacing();
    const int flags = int(alignment() & Qt::AlignHorizontal_Mask) | Qt::TextSingleLine;
    int y = box.top();
    if (alignment() & Qt::AlignVCenter)
        y += std::max(0, (box.height() - step * int(shown.size())) / 2);
    for (const QString& line : shown) {
        p.drawText(QRect(box.left(), y, box.width(), step), flags | Qt::AlignTop, line);
        y += step;
    }
}

} // namespace nv
