/*
 * Lays out and draws styled runs as one text that wraps, stays on one line, or shrinks to fit.
 * Setters store their value and, where it matters, ask for a new measure or a repaint. lay() turns
 * the runs, the environment and a width into a finished layout with its size and first baseline,
 * and keeps recent results. Size hints, heights, baselines and painting all draw on lay(), with -1
 * as the width of the natural, unwrapped line, so what is measured is what is drawn.
 */
#include "gui/kit/NVRunsText.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVTextBreaks.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace nv {


// A finished layout, without the widget's margins. The pointer is shared between the kept entry
// and its users, so nobody may change the layout once lay() has returned it.
struct NVRunsText::Laid {
    std::shared_ptr<QTextLayout> layout;
    QSizeF size;
    qreal firstBaseline = 0;
};

// A result with the inputs it was made from. Run colours are inside the formats, so a new palette
// gives coloured runs a new layout; the widget's own colour is just the pen at painting and is not
// compared.
struct NVRunsText::Kept {
    int fonts;
    qreal width;
    qreal gap;
    QString text;
    QFont font;
    QList<QTextLayout::FormatRange> formats;
    QTextOption option;
    Laid laid;
};

// Out of line, because Kept is complete only from here on.
NVRunsText::~NVRunsText() = default;

NVRunsText::NVRunsText(const NVTextRuns& runs, QWidget* parent)
    : QWidget(parent)
{
    NVAccessible::install();
    // Not Fixed upright: Qt would cap a wrapped paragraph at its one-line height.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setRuns(runs);
}

NVRunsText::NVRunsText(const QString& text, QWidget* parent)
    : NVRunsText(NVTextRuns{NVTextRun{text}}, parent)
{
}

void NVRunsText::setRuns(const NVTextRuns& runs)
{
    // Read as its words, unless the caller named it otherwise.
    const QString before = plainText(m_runs);
    m_runs = runs;
    if (accessibleName().isEmpty() || accessibleName() == before)
        setAccessibleName(plainText(m_runs));
    updateGeometry();
    update();
}

QAccessible::Role NVRunsText::accessibleRole() const
{
    return m_heading ? QAccessible::Heading : QAccessible::StaticText;
}

void NVRunsText::addAccessibleState(QAccessible::State& state) const
{
    if (m_decorative)
        state.invisible = true;
}

// An ink holds either a colour or a pointer to a member of the palette. The latter is looked up at
// each call, so it follows the environment's current palette.
QColor resolve(const NVInk& ink, const NVViewEnv& env)
{
    if (const auto* color = std::get_if<Color>(&ink))
        return env.resolve(*color);
    return env.resolve(env.palette.*std::get<Color NVPalette::*>(ink));
}

void NVRunsText::setQuobiStyle(const QuobiTextStyle& style, TextLanguage language)
{
    m_quobiStyle = style;
    m_quobiLanguage = language;
    updateGeometry();
    update();
}

TypeSetting NVRunsText::baseSetting(const NVViewEnv& env) const
{
    if (m_quobiStyle)
        return m_quobiStyle->macSetting(env.textSize, scriptOf(env, m_quobiLanguage));
    // Without a text style only the line spacing is filled in, 0 when the property is not set; the
    // font then comes from the widget itself.
    TypeSetting t;
    t.lineSpacing = property("nvLineSpacing").toReal();
    return t;
}

QFont NVRunsText::drawnFont() const
{
    return m_quobiStyle ? baseSetting(NVViewEnv::of(this)).font() : font();
}

void NVRunsText::setColor(const NVInk& color)
{
    m_color = color;
    update();
}

void NVRunsText::setCentered(bool centered)
{
    m_centered = centered;
    update();
}

void NVRunsText::setTrailing(bool trailing)
{
    m_trailing = trailing;
    update();
}

void NVRunsText::setWraps(bool wraps)
{
    m_wraps = wraps;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wraps);
    // An unwrapped line holds to its natural width; setShrinks() loosens this again.
    policy.setHorizontalPolicy(wraps ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    setSizePolicy(policy);
    updateGeometry();
}

void NVRunsText::setKeepsWords(bool keeps)
{
    m_keepsWords = keeps;
    updateGeometry();
}

void NVRunsText::setShrinks(qreal scale)
{
    // Kept above zero because paintShrunk() divides by the scale.
    m_minScale = std::clamp<qreal>(scale, 0.1, 1);
    m_shrinks = true;
    // This has to come before the policy below, since setWraps(false) makes the width Fixed and a
    // fixed line could not be squeezed. Calling setWraps(false) again later brings Fixed back.
    setWraps(false);
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    setSizePolicy(policy);
}

qreal NVRunsText::shownScale() const
{
    const qreal natural = lay(NVViewEnv::of(this), -1).size.width();
    const qreal room = contentsRect().width();
    if (m_wraps || natural <= room || natural <= 0)
        return 1;
    return std::max(m_minScale, room / natural);
}

bool NVRunsText::isElided() const
{
    const qreal natural = lay(NVViewEnv::of(this), -1).size.width();
    // The half point keeps rounding errors from counting as a cut; paintShrunk() allows the same.
    return !m_wraps && natural * shownScale() > contentsRect().width() + 0.5;
}

void NVRunsText::setHeading(bool heading) { m_heading = heading; }

// A negative width asks for the natural line; zero or more is the room inside the margins. With
// wholeWords a word too wide for its line overflows instead of being broken.
NVRunsText::Laid NVRunsText::lay(const NVViewEnv& env, qreal width, bool wholeWords) const
{
    const QString text = plainText(m_runs);
    const TypeSetting base = baseSetting(env);
    const QFont baseFont = m_quobiStyle ? base.font() : font();
    QList<QTextLayout::FormatRange> formats;
    int start = 0;
    for (const NVTextRun& run : m_runs) {
        const int length = int(run.text.size());
        if (length > 0 && (run.style || run.color)) {
            QTextCharFormat format;
            if (run.style)
                format.setFont(NVTypeModifier{*run.style}.setting(env.textSize, env.interfaceScript).font());
            if (run.color)
                format.setForeground(resolve(*run.color, env));
            formats << QTextLayout::FormatRange{start, length, format};
        }
        // Advances past unstyled runs too, so ranges match the joined text: after "Hello " a
        // styled "world" gets start 6 and length 5.
        start += length;
    }
    QTextOption option;
    option.setWrapMode(!m_wraps || width < 0 ? QTextOption::NoWrap
                       : wholeWords          ? QTextOption::WordWrap
                                             : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    // Unwrapped lines are laid out unbounded and moved into place when drawn.
    option.setAlignment(!m_wraps ? Qt::AlignLeading : m_centered ? Qt::AlignHCenter : m_trailing ? Qt::AlignTrailing : Qt::AlignLeading);
    const qreal gap = base.lineSpacing;
    // Part of the comparison, so layouts made under another fonts number are not used again.
    const int fonts = fontsGeneration();

    // Layouts ask for a few widths again and again, and a page drawn again
    // draws the same words: what was laid out for the very same inputs is kept.
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        const Kept& k = *it;
        if (k.fonts == fonts && k.width == width && k.gap == gap && k.text == text && k.font == baseFont && k.formats == formats
            && k.option.wrapMode() == option.wrapMode() && k.option.textDirection() == option.textDirection()
            && k.option.alignment() == option.alignment()) {
            // Copied before the rotation, which puts another entry where k points. The hit moves
            // to the front, so the entry unused for longest is the one dropped.
            const Laid hit = k.laid;
            std::rotate(m_kept.begin(), it, it + 1);
            return hit;
        }
    }

    Laid laid;
    laid.layout = std::make_shared<QTextLayout>(text, baseFont);
    laid.layout->setFormats(formats);
    laid.layout->setTextOption(option);
    laid.layout->setCacheEnabled(true);
    qreal y = 0;
    qreal widest = 0;
    laid.layout->beginLayout();
    for (QTextLine line = laid.layout->createLine(); line.isValid(); line = laid.layout->createLine()) {
        // A line is laid out only once given a width; unbounded for the natural width.
        NVTextBreaks::setWidth(line, width >= 0 ? width : 1e6, text);
        line.setPosition(QPointF(0, y));
        if (line.lineNumber() == 0)
            laid.firstBaseline = line.ascent();
        y += line.height() + gap;
        widest = std::max(widest, line.naturalTextWidth());
    }
    laid.layout->endLayout();
    // Each line added a gap after itself, so the last one comes off: two lines of 20 with a gap of
    // 4 reach 48 and give 44.
    qreal height = laid.layout->lineCount() > 0 ? y - gap : QFontMetricsF(baseFont).height();
    // Marks that reach past their line (a vowel sign above a Devanagari word) get room, so none is cut.
    QRectF ink;
    for (const QGlyphRun& run : laid.layout->glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < at.size(); ++i)
            ink |= face.boundingRect(glyphs[i]).translated(at[i]);
    }
    // Ink reaching up to -2.3 gives 3: every line and the first baseline move down by 3, and the
    // height grows by as much.
    const qreal over = std::ceil(std::max<qreal>(0, -ink.top()));
    if (over > 0) {
        for (int i = 0; i < laid.layout->lineCount(); ++i) {
            QTextLine line = laid.layout->lineAt(i);
            line.setPosition(line.position() + QPointF(0, over));
        }
        laid.firstBaseline += over;
    }
    // The ink was measured before the lines moved, so its bottom is compared with the height
    // before the move.
    height += over + std::max<qreal>(0, ink.bottom() - height);
    // Rounded up, so the conversion to whole numbers in sizeHint() cannot cut the text.
    laid.size = QSizeF(std::ceil(widest), std::ceil(height));
    m_kept.insert(m_kept.begin(), Kept{fonts, width, gap, text, baseFont, formats, option, laid});
    if (m_kept.size() > kKept)
        m_kept.pop_back();
    return laid;
}

qreal NVRunsText::idealWidth() const { return lay(NVViewEnv::of(this), -1).size.width() + horizontalMargins(); }

qreal NVRunsText::longestWordWidth() const
{
    // Laid out as narrow as can be, each line holds one word and overflows by it.
    const Laid laid = lay(NVViewEnv::of(this), 0, true);
    qreal widest = 0;
    for (int i = 0; i < laid.layout->lineCount(); ++i)
        widest = std::max(widest, laid.layout->lineAt(i).naturalTextWidth());
    return std::ceil(widest);
}

// The lines as laid out: one that is drawn with an ellipsis still comes back whole.
QStringList NVRunsText::shownLines() const
{
    const Laid laid = lay(NVViewEnv::of(this), m_wraps ? contentsRect().width() : -1);
    const QString text = laid.layout->text();
    QStringList lines;
    for (int i = 0; i < laid.layout->lineCount(); ++i) {
        const QTextLine line = laid.layout->lineAt(i);
        lines << text.mid(line.textStart(), line.textLength());
    }
    return lines;
}

qreal NVRunsText::heightAt(qreal width) const
{
    const QMargins m = contentsMargins();
    // At least 1, because a width smaller than the margins would turn negative and lay() would
    // take it for the natural line.
    const qreal inner = std::max<qreal>(1, width - horizontalMargins());
    return lay(NVViewEnv::of(this), m_wraps ? inner : -1).size.height() + m.top() + m.bottom();
}

qreal NVRunsText::firstBaseline() const
{
    return contentsMargins().top() + lay(NVViewEnv::of(this), m_wraps ? contentsRect().width() : -1).firstBaseline;
}

qreal NVRunsText::horizontalMargins() const { return contentsMargins().left() + contentsMargins().right(); }

QSize NVRunsText::sizeHint() const
{
    // The natural size even for wrapping text, whose real height comes from heightForWidth().
    return lay(NVViewEnv::of(this), -1).size.toSize().grownBy(contentsMargins());
}

QSize NVRunsText::minimumSizeHint() const
{
    // A shrinking line may be offered any width: it shrinks, then is cut.
    if (!m_wraps && m_shrinks)
        return {int(horizontalMargins()), sizeHint().height()};
    if (!m_wraps)
        return sizeHint();
    // Wrapping text gives way down to a short word's width (or its longest
    // word's, when it keeps its words); its height then comes from
    // heightForWidth, so the floor is one line, not the narrowest wrap.
    const int narrow = (m_keepsWords ? int(longestWordWidth()) : 40) + int(horizontalMargins());
    // Text 300 wide may shrink to 40 plus its margins, while one only 25 wide never asks for more
    // than its own width.
    return {std::min(sizeHint().width(), narrow), sizeHint().height()};
}

int NVRunsText::heightForWidth(int width) const { return int(std::ceil(heightAt(width))); }

void NVRunsText::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QRect inner = contentsRect();
    const Laid laid = lay(env, m_wraps ? inner.width() : -1);
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Applies to runs without a colour of their own.
    p.setPen(m_color ? resolve(*m_color, env) : env.resolve(env.palette.text));
    // Without wrapping, centred text is centred in the whole width.
    // Trailing text without wrapping ends at the trailing edge.
    if (!m_wraps && m_shrinks && laid.size.width() > inner.width()) {
        paintShrunk(p, laid, inner);
        return;
    }
    const qreal room = inner.width() - laid.size.width();
    // Wrapped lines were already aligned by the layout. An unwrapped line of 80 in a room of 100
    // moves by 10 when centred and, reading left to right, by 20 when trailing.
    const qreal shift = m_wraps ? 0 : m_centered ? room / 2 : m_trailing && layoutDirection() == Qt::LeftToRight ? room : 0;
    // A line wider than the room has a negative shift; held at 0, it keeps its beginning in view.
    laid.layout->draw(&p, QPointF(inner.left() + std::max<qreal>(0, shift), inner.top()));
}

void NVRunsText::paintShrunk(QPainter& p, const Laid& laid, const QRect& inner) const
{
    const qreal scale = shownScale();
    const qreal natural = laid.size.width();
    // Smaller about the line's vertical middle, so it keeps its place in the row.
    const qreal shown = natural * scale;
    const qreal x = m_centered && shown < inner.width() ? inner.left() + (inner.width() - shown) / 2 : inner.left();
    p.save();
    p.translate(x, inner.top() + laid.size.height() * (1 - scale) / 2);
    p.scale(scale, scale);
    if (shown <= inner.width() + 0.5) {
        laid.layout->draw(&p, QPointF(0, 0));
        p.restore();
        return;
    }
    // Still too long at the smallest size: cut, with an ellipsis.
    const qreal room = inner.width() / scale;
    const QFontMetricsF metrics(laid.layout->font());
    const QString cut = metrics.elidedText(laid.layout->text(), Qt::ElideRight, room);
    // The cut text is drawn plainly, in the layout's base font and the pen's colour, without the
    // runs' formats. drawText starts from the baseline, hence firstBaseline.
    p.setFont(laid.layout->font());
    p.drawText(QPointF(0, laid.firstBaseline), cut);
    p.restore();
}

bool NVRunsText::event(QEvent* event)
{
    // Kept layouts need no clearing here: changed inputs no longer match them.
    if (NVScope::isChange(this, event) || event->type() == QEvent::FontChange)
        updateGeometry();
    return QWidget::event(event);
}

} // namespace nv
