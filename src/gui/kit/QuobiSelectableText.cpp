/*
 * Keeps the whole text in m_full and shows either that or a cut of it. With a line limit, fit()
 * has middleElidedLines() cut the text for the current width and font, and hands QLabel lines that
 * are already broken. Width, font and limit all shape the cut, so resizeEvent(), follow() and
 * setMiddleElided() run it again. It starts from m_full, not from the text on show, so a widened
 * label gets its characters back.
 */
#include "gui/kit/QuobiSelectableText.h"

#include "gui/kit/NVScope.h"

#include <QEvent>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

constexpr QChar kEllipsis(0x2026);

// The lines of a text at a width, broken anywhere.
QStringList linesOf(const QString& text, const QFont& font, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The line's start and length are settled only once it has a width.
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

} // namespace

QuobiSelectableText::QuobiSelectableText(const QString& text, const QuobiTextStyle& style, QuobiColors::Field ink,
                                         QWidget* parent)
    : QLabel(parent), m_full(text), m_style(style), m_ink(ink)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setWordWrap(true);
    setText(text);
    setAccessibleName(text);
    follow();
}

// A negative limit counts as 0. Under a limit QLabel's own wrapping is off, because fit() puts the
// breaks into the text, and the horizontal policy ignores the size hint, so the cut on show does
// not decide the width it is cut for.
void QuobiSelectableText::setMiddleElided(int maxLines)
{
    m_maxLines = std::max(0, maxLines);
    setWordWrap(m_maxLines == 0);
    setSizePolicy(m_maxLines ? QSizePolicy::Ignored : QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (m_maxLines == 0)
        setText(m_full);
    else
        fit(width());
    updateGeometry();
}

QStringList QuobiSelectableText::middleElidedLines(const QString& text, const QFont& font, qreal width, int maxLines)
{
    if (text.isEmpty() || width <= 0 || maxLines <= 0)
        return {text};
    if (const QStringList all = linesOf(text, font, width); all.size() <= maxLines)
        return all;
    // The most characters, half from each end, that still fit with the ellipsis.
    qsizetype low = 0, high = text.size();
    // Binary search for the number of characters kept. Rounding up keeps `keep` above `low`, so
    // each pass narrows the range. Of 10 characters the first try keeps 5: three from the front,
    // two from the back. If none fit, the ellipsis stands alone.
    while (low < high) {
        const qsizetype keep = (low + high + 1) / 2;
        const QString cut = text.left(keep - keep / 2) + kEllipsis + text.right(keep / 2);
        if (linesOf(cut, font, width).size() <= maxLines)
            low = keep;
        else
            high = keep - 1;
    }
    return linesOf(text.left(low - low / 2) + kEllipsis + text.right(low / 2), font, width);
}

void QuobiSelectableText::fit(int width)
{
    if (m_maxLines == 0)
        return;
    const QString shown = middleElidedLines(m_full, font(), std::max(1, width), m_maxLines).join(u'\n');
    if (shown != text())
        setText(shown);
}

bool QuobiSelectableText::hasHeightForWidth() const
{
    return m_maxLines > 0 || QLabel::hasHeightForWidth();
}

// Counts lines with the same call as fit(), so the height matches what is shown at that width: two
// lines at a spacing of 18 need 36 plus the margins.
int QuobiSelectableText::heightForWidth(int width) const
{
    if (m_maxLines == 0)
        return QLabel::heightForWidth(width);
    const qsizetype lines = middleElidedLines(m_full, font(), std::max(1, width), m_maxLines).size();
    return int(std::ceil(lines * fontMetrics().lineSpacing())) + contentsMargins().top() + contentsMargins().bottom();
}

QSize QuobiSelectableText::sizeHint() const
{
    if (m_maxLines == 0)
        return QLabel::sizeHint();
    return {QLabel::sizeHint().width(), heightForWidth(width() > 0 ? width() : QLabel::sizeHint().width())};
}

QSize QuobiSelectableText::minimumSizeHint() const
{
    return m_maxLines == 0 ? QLabel::minimumSizeHint() : QSize(0, fontMetrics().lineSpacing());
}

void QuobiSelectableText::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit(width());
}

void QuobiSelectableText::follow()
{
    const NVViewEnv env = NVViewEnv::of(this);
    // The font is set before fit(), which measures with it.
    setFont(m_style.macSetting(env.textSize, env.script).font());
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, env.resolve(env.quobiColors.*m_ink));
    setPalette(pal);
    fit(width());
}

bool QuobiSelectableText::event(QEvent* event)
{
    if (NVScope::isChange(this, event))
        follow();
    return QLabel::event(event);
}

} // namespace nv
