/*
 * Measures and draws text along one of two paths: text with a wrap flag is laid out line by line
 * in layOut(), other text goes through QFontMetricsF and drawText. measure() and draw() choose by
 * the same test, so a box sized by one suits the other while font, width and flags match. After
 * drawing, draw() compares the size needed with the box and reports a misfit to the current
 * Recorder, if there is one.
 */
#include "gui/kit/NVPaintedText.h"

#include "gui/kit/NVTextBreaks.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace nv {

namespace {

// A painted box is laid out in whole pixels; a hair beyond it is not a cut.
constexpr qreal kSlack = 0.75;

bool wraps(int flags)
{
    return flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
}

// Keeps the layout with its size, so that draw() paints the very lines it measured.
struct Laid {
    std::unique_ptr<QTextLayout> layout;
    QSizeF size;
};

// Lines of at most `width`, broken at words first and inside a word only when it is wider alone.
Laid layOut(const QFont& font, qreal width, int flags, const QString& text)
{
    Laid laid;
    QString shown = text;
    // QTextLayout starts a new line at a line separator, not at a newline character.
    shown.replace(u'\n', QChar::LineSeparator);
    laid.layout = std::make_unique<QTextLayout>(shown, font);
    QTextOption option(Qt::Alignment(flags & Qt::AlignHorizontal_Mask));
    option.setWrapMode(flags & Qt::TextWrapAnywhere ? QTextOption::WrapAnywhere
                                                    : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(QGuiApplication::layoutDirection());
    laid.layout->setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal y = 0, widest = 0;
    laid.layout->beginLayout();
    for (QTextLine line = laid.layout->createLine(); line.isValid(); line = laid.layout->createLine()) {
        NVTextBreaks::setWidth(line, std::max<qreal>(1, width), shown);
        // Leading between lines, as drawText spaces them.
        if (line.lineNumber() > 0)
            y += leading;
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    laid.layout->endLayout();
    laid.size = QSizeF(widest, y);
    return laid;
}

} // namespace

NVPaintedText::Recorder*& NVPaintedText::recorder()
{
    static Recorder* current = nullptr;
    return current;
}

NVPaintedText::Recorder::Recorder()
{
    NVPaintedText::recorder() = this;
}

NVPaintedText::Recorder::~Recorder()
{
    // A later recorder may have taken over; its registration must survive this one's end.
    if (NVPaintedText::recorder() == this)
        NVPaintedText::recorder() = nullptr;
}

QSizeF NVPaintedText::measure(const QFont& font, qreal width, int flags, const QString& text)
{
    if (text.isEmpty())
        return {0, 0};
    if (wraps(flags))
        return layOut(font, width, flags, text).size;
    return QFontMetricsF(font).size(flags, text);
}

void NVPaintedText::draw(QPainter& p, const QRectF& box, int flags, const QString& text, const QWidget* owner)
{
    if (text.isEmpty())
        return;
    QSizeF needed;
    if (wraps(flags)) {
        const Laid laid = layOut(p.font(), box.width(), flags, text);
        needed = laid.size;
        // Text taller than its box spills over: 60 high in a box from 0 to 40, it starts at -10
        // when centred and at -20 when aligned to the bottom.
        qreal top = box.top();
        if (flags & Qt::AlignBottom)
            top = box.bottom() - needed.height();
        else if (flags & Qt::AlignVCenter)
            top = box.top() + (box.height() - needed.height()) / 2;
        laid.layout->draw(&p, QPointF(box.left(), top));
    } else {
        needed = QFontMetricsF(p.font()).size(flags, text);
        p.drawText(box, flags, text);
    }
    Recorder* r = recorder();
    // In a box 100 wide, text needing 100.5 passes and text needing 101 is recorded.
    if (r && (needed.width() > box.width() + kSlack || needed.height() > box.height() + kSlack))
        r->m_overflows.append({owner, text, needed, box});
}

} // namespace nv
