/*
 * Measures, shrinks, wraps and cuts plain text, then paints the result. The centre is fit(): it
 * walks down the font sizes, asks linesIn() how many lines the box holds at each and fitsWhole()
 * whether the text goes in uncut, and lets shownLines() break it. Painting and drawnText() both go
 * through drawnIn(), so they agree on the lines, except that drawnText() reports nothing for a box
 * too low for one line. The size hints are worked out at the unshrunk font.
 */
#include "gui/widgets/NVWidgetLabel.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/kit/NVPaintedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace nv {

NVWidgetLabel::NVWidgetLabel(const QString& text, const NVTextStyle& style, const QColor& color, int lines, QWidget* parent)
    : NVWidgetLabel(text, color, lines, parent)
{
    nvType(this, style);
}

NVWidgetLabel::NVWidgetLabel(const QString& text, const QFont& font, const QColor& color, int lines, QWidget* parent)
    : NVWidgetLabel(text, color, lines, parent)
{
    setFont(font);
}

NVWidgetLabel::NVWidgetLabel(const QString& text, const QColor& color, int lines, QWidget* parent)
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
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Caps the height at the allowed lines, so a long text cannot push its neighbours away: with a
// line spacing of 16, two lines and no margins, a text needing 48 asks for 32. A negative answer
// from QLabel means it has none, and the cap is used.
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

namespace {

const QChar kEllipsis(0x2026);

// The text cut after its last whole word that fits `width` with "…"; a first
// word too long for the width is cut inside it.
QString cutAfterWord(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    // Drops one word at a time from the end and takes off a comma, semicolon or colon left
    // hanging, so "Two hours, more" becomes "Two hours…" and not "Two hours,…".
    for (qsizetype kept = words.size() - 1; kept > 0; --kept) {
        QString shown = words.mid(0, kept).join(u' ');
        while (!shown.isEmpty() && QStringLiteral(",;:").contains(shown.back()))
            shown.chop(1);
        shown += kEllipsis;
        if (metrics.horizontalAdvance(shown) <= width)
            return shown;
    }
    return metrics.elidedText(text, Qt::ElideRight, width);
}

QFont scaled(QFont font, qreal scale)
{
    // A font sized in pixels reports a point size of -1, so its pixel size is scaled instead, and
    // kept at 1 or more because Qt refuses zero.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
    return font;
}

} // namespace

QStringList NVWidgetLabel::shownLines(const QString& text, const QFont& font, qreal width, int lines)
{
    const QFontMetricsF metrics(font);
    if (lines <= 1 || width <= 0)
        return {cutAfterWord(text, metrics, width)};
    QTextLayout layout(text, font);
    QTextOption option;
    // Overlong words may break here to stay within the width. fitsWhole() wraps at words only, so
    // there such a word sticks out and fails the test.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList out;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (out.size() == lines - 1) {
            // The last line allowed takes the rest of the text, cut when it runs over.
            out << cutAfterWord(text.mid(line.textStart()).trimmed(), metrics, width);
            break;
        }
        out << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return out;
}

bool NVWidgetLabel::fitsWhole(const QString& text, const QFont& font, qreal width, int lines)
{
    if (width <= 0)
        return text.isEmpty();
    const QFontMetricsF metrics(font);
    if (lines <= 1)
        return metrics.horizontalAdvance(text) <= width;
    // Whole means every word on a line of its own width, none broken inside.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    int count = 0;
    bool fits = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        fits = fits && ++count <= lines && line.naturalTextWidth() <= width;
    }
    layout.endLayout();
    return fits;
}

int NVWidgetLabel::linesIn(int height, const QFont& font, int lines)
{
    const QFontMetrics metrics(font);
    // The first line takes the font's height, each further one the line spacing. With a height of
    // 14 and a spacing of 16, a box of 46 holds 1 + 32 / 16 = 3 lines and a box of 45 only 2.
    const int fit = 1 + std::max(0, height - metrics.height()) / std::max(1, metrics.lineSpacing());
    return std::clamp(fit, 1, std::max(lines, 1));
}

void NVWidgetLabel::setLeastScale(qreal scale)
{
    m_leastScale = std::clamp(scale, 0.1, 1.0);
    update();
}

NVWidgetLabel::Drawn NVWidgetLabel::fit(const QString& text, const QFont& font, QSize size, int lines, qreal leastScale)
{
    const qreal width = size.width();
    constexpr qreal kStep = 0.025;
    // The half step in the limit absorbs the rounding of repeated subtraction: for 0.8 the scales
    // run 1.0, 0.975 and so on down to 0.8, nine in all. A least scale of 0.81 is tried too, since
    // max() lifts 0.8 to it.
    for (qreal scale = 1.0; scale > leastScale - kStep / 2; scale -= kStep) {
        const QFont f = scaled(font, std::max(scale, leastScale));
        // Counted anew at each scale, since a smaller font may get more lines into the same box.
        const int shown = linesIn(size.height(), f, lines);
        // A box squeezed lower than one line takes a smaller size as a narrow one does.
        const bool tallEnough = QFontMetrics(f).height() <= size.height() + 1;
        if (tallEnough && fitsWhole(text, f, width, shown))
            return {f, shownLines(text, f, width, shown)};
    }
    const QFont least = scaled(font, leastScale);
    return {least, shownLines(text, least, width, linesIn(size.height(), least, lines))};
}

NVWidgetLabel::Drawn NVWidgetLabel::drawnIn(QSize size) const
{
    return fit(text(), font(), size, m_lines, m_leastScale);
}

QString NVWidgetLabel::drawnText() const
{
    // A box lower than one line even at the least scale shows no line whole.
    const QRect box = contentsRect();
    if (box.height() + 1 < QFontMetrics(scaled(font(), m_leastScale)).height())
        return {};
    return drawnIn(box.size()).lines.join(u'\n');
}

void NVWidgetLabel::paintEvent(QPaintEvent* event)
{
    const QRect box = contentsRect();
    const Drawn drawn = drawnIn(box.size());
    // Only an untouched single line goes to QLabel, which knows nothing of the shrunken font or of
    // the lines worked out here.
    if (m_lines == 1 && drawn.font == font() && drawn.lines == QStringList{text()}) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(drawn.font);
    const int step = QFontMetrics(drawn.font).lineSpacing();
    const int flags = int(alignment() & Qt::AlignHorizontal_Mask) | Qt::TextSingleLine;
    int y = box.top();
    // The lines are centred as one block: two lines of 16 in a box of 40 start 4 down. A block
    // taller than the box starts at its top.
    if (alignment() & Qt::AlignVCenter)
        y += std::max(0, (box.height() - step * int(drawn.lines.size())) / 2);
    for (const QString& line : drawn.lines) {
        NVPaintedText::draw(p, QRect(box.left(), y, box.width(), step), flags | Qt::AlignTop, line, this);
        y += step;
    }
}

} // namespace nv
