/*
 * A push button that paints its own face, lip, border, symbol and label, or a single icon in place
 * of text. Sizes and painting draw on the same labelFont(), labelSize() and symbolRoom(), so what
 * a layout reserves matches what is drawn. A label too long for the width wraps, and followWidth()
 * then raises the minimum height; resizes, font changes and scope changes each lead back to it.
 * Mouse hits are tested against the face alone, and Return and Enter are handled here beside the
 * keys QAbstractButton knows.
 */
#include "gui/kit/NVButton.h"

#include "gui/design/QuobiTextStyle.h"
#include "gui/design/QuobiTokens.h"
#include "gui/design/TypeSetting.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVIcon.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVPressMotion.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"

#include <QCache>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QTextLayout>

#include <cmath>

namespace nv {

namespace {

using Kind = NVButtonStyle::Kind;

// An unset colour means that paintEvent() leaves the part out, as with the quiet kind, which has a
// label only.
struct KeyColors {
    std::optional<Color> face;
    Color label;
    std::optional<Color> border;
    std::optional<Color> lip;
};

// Hover changes the secondary kind's border and nothing else.
KeyColors colorsOf(Kind kind, const NVPalette& palette, bool hover)
{
    namespace Q = QuobiTokens;
    switch (kind) {
    case Kind::primary: return {palette.accent, palette.buttonText, std::nullopt, palette.accentDeep};
    case Kind::secondary:
        return {palette.surface, palette.text, hover ? palette.accent : palette.hairline, palette.hairline};
    case Kind::quiet: return {std::nullopt, palette.accentInk, std::nullopt, std::nullopt};
    case Kind::priced: return {Q::Palette::gold, Q::Fixed::onGold, std::nullopt, Q::Palette::goldDeep};
    case Kind::spend: return {palette.surface, palette.text, palette.moneyLine, palette.hairline};
    }
    return {};
}

bool isActivationKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Holds what a label's measure depends on. A new fonts generation makes older entries unmatched,
// and the cache drops them as it fills.
struct LabelKey {
    int fonts;
    QFont font;
    QString text;
    qreal width; // -1: on one line
    bool operator==(const LabelKey&) const = default;
};

size_t qHash(const LabelKey& k, size_t seed = 0) { return qHashMulti(seed, k.fonts, k.font, k.text, k.width); }

// Each entry is inserted at QCache's default cost of 1, so this is a number of labels.
constexpr int kKeptLabels = 500;

} // namespace

NVButton::NVButton(const QString& text, NVButtonStyle style, QWidget* parent)
    : QAbstractButton(parent), m_style(style)
{
    setText(text);
    init();
}

NVButton::NVButton(NVIconKind icon, const QString& label, QWidget* parent)
    : QAbstractButton(parent), m_style{Kind::secondary, NVButtonStyle::Size::regular, false}, m_icon(icon)
{
    // The label is not painted and text() stays empty, so the accessible name and the tooltip
    // carry it.
    setAccessibleName(label);
    setToolTip(label);
    init();
}

void NVButton::init()
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_TranslucentBackground);
    // Must come before setButtonStyle(), which sets the depth on it; the 0 here is replaced there.
    m_motion = new NVPressMotion(this, {0, QuobiTokens::Easing::ease(QuobiTokens::Duration::touch), true});
    setButtonStyle(m_style);
    // The ring asks for the face through a callback, so it needs no update when the size or the
    // lip changes.
    m_ring = new NVFocusRing(this, {std::nullopt, NVButtonStyle::kRingWidth, NVButtonStyle::kRingRadius},
                             [this] { return faceRect(); });
}

void NVButton::setButtonStyle(const NVButtonStyle& style)
{
    m_style = style;
    m_motion->setDepth(style.pressOffset(true, true, false));
    setSizePolicy(style.fullWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
    update();
}

qreal NVButton::pressOffset() const { return m_motion->offset(); }

bool NVButton::focusRingShown() const { return m_ring && m_ring->ringShown() && hasFocus(); }

QRectF NVButton::faceRect() const
{
    // The lip takes the bottom strip: a height of 48 with a lip of 4 leaves a face of 44.
    return QRectF(0, 0, width(), std::max<qreal>(0, height() - m_style.lipDepth()));
}

QFont NVButton::labelFont(const NVViewEnv& env) const
{
    // The mascot's heavy button text, at the user's text size, in the language's faces.
    namespace T = QuobiTokens::Typography;
    QFont font = (m_style.smallText() ? T::buttonSm : T::button).macSetting(env.textSize, env.script).font();
    font.setUnderline(m_style.kind == Kind::quiet);
    return font;
}

// Without a positive width the label is measured on one line. Icon buttons return their square
// before the cache is touched.
QSizeF NVButton::labelSize(const NVViewEnv& env, qreal width) const
{
    if (m_icon) {
        const qreal s = NVIcon::side(NVIconButton::kIconSize, env.textFactor, true);
        return {s, s};
    }
    // A layout asks for the same sizes many times over: measures are kept
    // for the font, the text and the width, until the program's fonts change.
    static QCache<LabelKey, QSizeF> kept(kKeptLabels);
    LabelKey key{fontsGeneration(), labelFont(env), text(), width > 0 ? width : -1};
    if (const QSizeF* hit = kept.object(key))
        return *hit;
    // Wrapped, measured as the label is painted, so the key is as tall as its lines.
    const QSizeF size = width > 0
        ? NVPaintedText::measure(key.font, width, Qt::AlignCenter | Qt::TextWordWrap, text())
        : QFontMetricsF(key.font).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignCenter, text()).size();
    // The cache owns the new object and may drop it at a later insert, so callers get a copy.
    kept.insert(std::move(key), new QSizeF(size));
    return size;
}

bool NVButton::labelWraps(const NVViewEnv& env, qreal width) const
{
    // With a width of 200, side padding 20 and no symbol the room is 160: a label of 180 wraps,
    // one of 150 does not. A negative width, or one with no room left, counts as not wrapping, so
    // faceHeight() then gives the one-line height.
    const qreal room = width - 2 * m_style.sidePadding() - symbolRoom(env);
    return !m_icon && width >= 0 && room > 0 && labelSize(env).width() > room;
}

qreal NVButton::faceHeight(const NVViewEnv& env, qreal width) const
{
    if (!labelWraps(env, width))
        return std::max(m_style.minHeight(), labelSize(env).height() + 2 * NVButtonStyle::kPadV);
    const qreal room = width - 2 * m_style.sidePadding() - symbolRoom(env);
    return std::max(m_style.minHeight(), labelSize(env, room).height() + 2 * NVButtonStyle::kPadV);
}

QSize NVButton::sizeHint() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QSizeF label = labelSize(env);
    const qreal pad = m_icon ? (NVIconButton::kSide - NVIconButton::kIconSize) / 2 : m_style.sidePadding();
    // The extra pixel keeps the hint from being narrower than its label, which would make it wrap:
    // 120.4 rounds to 120 and becomes 121. An icon cannot wrap and goes without it.
    const qreal w = label.width() + 2 * pad + symbolRoom(env);
    // Rounded up as heightForWidth is, so a layout gives the one-line label its own height.
    return {int(std::lround(w)) + (m_icon ? 0 : 1), int(std::ceil(faceHeight(env) + m_style.lipDepth()))};
}

// The narrowest width at which no word has to be broken: for words 30, 40 and 35 wide, 40 plus the
// padding and the symbol's room.
int NVButton::unbrokenWidth() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    if (m_icon)
        return sizeHint().width();
    const QFontMetricsF fm(labelFont(env));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    qreal widest = 0;
    for (const QString& word : text().split(spaces, Qt::SkipEmptyParts))
        widest = std::max(widest, fm.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, word).width());
    return int(std::ceil(widest + 2 * m_style.sidePadding() + symbolRoom(env)));
}

int NVButton::heightForWidth(int width) const
{
    return int(std::ceil(faceHeight(NVViewEnv::of(this), width) + m_style.lipDepth()));
}

// The vertical policy is Fixed and sizeHint() knows only one line, so the minimum height is what
// makes a layout give a wrapped label its lines. With one line at 48 and the wrapped label at 66
// the minimum becomes 66; once the label fits again it returns to 0.
void NVButton::followWidth()
{
    if (m_icon)
        return;
    const int wrapped = heightForWidth(width());
    const int oneLine = sizeHint().height();
    const int wanted = wrapped > oneLine ? wrapped : 0;
    // Setting the minimum asks for a new layout, which may resize the button and come back here;
    // an unchanged value ends that round.
    if (minimumHeight() != wanted)
        setMinimumHeight(wanted);
}

void NVButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    followWidth();
}

QSize NVButton::minimumSizeHint() const
{
    if (!m_style.fullWidth)
        return sizeHint();
    const QSize hint = sizeHint();
    // A full-width button may shrink below its label, which then wraps: a minimum height of 44 and
    // a hint of 180 allow 88.
    return {std::min(hint.width(), int(m_style.minHeight() * 2)), hint.height()};
}

// Paints from back to front: lip, face, border, then icon or symbol and label. All but the lip use
// the moved rectangle, so they sink together when pressed.
void NVButton::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const KeyColors colors = colorsOf(m_style.kind, env.palette, m_hover && isEnabled());
    const qreal radius = m_style.radius();
    const QRectF face = faceRect();
    const qreal lip = m_style.lipDepth();

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (!isEnabled())
        p.setOpacity(NVButtonStyle::kDisabledOpacity);
    // The lip stays put while the face sinks onto it.
    if (lip > 0 && isEnabled() && colors.lip)
        NVSurface::pressLip(p, face, radius, env.resolve(*colors.lip), lip);
    const QRectF moved = face.translated(0, pressOffset());
    if (colors.face)
        NVSurface::fill(p, moved, radius, env.resolve(*colors.face));
    if (colors.border)
        NVSurface::insideBorder(p, moved, radius, env.resolve(*colors.border));

    const QColor ink = env.resolve(colors.label);
    if (m_icon) {
        const qreal s = NVIcon::side(NVIconButton::kIconSize, env.textFactor, true);
        NVIcon::paint(p, *m_icon, QRectF(moved.center() - QPointF(s / 2, s / 2), QSizeF(s, s)), ink);
        return;
    }
    const qreal pad = m_style.sidePadding();
    const qreal padV = NVButtonStyle::kPadV;
    // A leading label starts at the face's very edge and leaves both paddings on the right, so it
    // has the same width to wrap in as a centred one.
    QRectF textBox = m_labelLeading ? moved.adjusted(0, padV, -2 * pad, -padV) : moved.adjusted(pad, padV, -pad, -padV);
    p.setFont(labelFont(env));
    if (!m_symbol.name.isEmpty()) {
        // The symbol and the label stand together in the middle of the face.
        const qreal side = m_symbol.size * env.textFactor;
        const qreal room = symbolRoom(env);
        // The label is held to what the symbol leaves, so a long one wraps beside it. Around a
        // centre of 100, a symbol of 16, a gap of 6 and a label of 80 start at 49: a leading
        // symbol puts the text at 71, a trailing one stands at 135.
        const qreal label = std::min(labelSize(env).width(), textBox.width() - room);
        const qreal left = m_labelLeading ? textBox.left() : textBox.center().x() - (room + label) / 2;
        const qreal symbolLeft = m_symbol.trailing ? left + label + m_symbol.gap : left;
        NVSymbols::paint(p, m_symbol.name, QRectF(symbolLeft, moved.center().y() - side / 2, side, side), ink,
                         m_symbol.weight);
        textBox = QRectF(m_symbol.trailing ? left : left + room, textBox.top(), label, textBox.height());
    }
    p.setPen(ink);
    // Beside a symbol the box is already placed and as wide as the label, so centring again is not
    // needed.
    const Qt::Alignment align = m_labelLeading || !m_symbol.name.isEmpty() ? Qt::AlignLeft | Qt::AlignVCenter
                                                                           : Qt::Alignment(Qt::AlignCenter);
    NVPaintedText::draw(p, textBox, int(align) | Qt::TextWordWrap, text(), this);
}

void NVButton::setLabelLeading(bool leading)
{
    // The label's side does not affect any size, so a repaint is enough.
    if (m_labelLeading == leading)
        return;
    m_labelLeading = leading;
    update();
}

// There is one symbol at most: setting a trailing one replaces a leading one, and the other way
// round.
void NVButton::setSymbol(Symbol symbol)
{
    m_symbol = std::move(symbol);
    updateGeometry();
    update();
}

void NVButton::setLeadingSymbol(const QString& symbol, qreal size, qreal gap, NVSymbols::Weight weight)
{
    setSymbol({symbol, size, gap, weight, false});
}

void NVButton::setTrailingSymbol(const QString& symbol, qreal size, qreal gap, NVSymbols::Weight weight)
{
    setSymbol({symbol, size, gap, weight, true});
}

const QString& NVButton::leadingSymbol() const
{
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const QString none;
    return m_symbol.trailing ? none : m_symbol.name;
}

const QString& NVButton::trailingSymbol() const
{
    static const QString none;
    return m_symbol.trailing ? m_symbol.name : none;
}

qreal NVButton::symbolRoom(const NVViewEnv& env) const
{
    // The size grows with the text factor but the gap does not: size 16 and gap 6 at a factor of
    // 1.5 take 30. Without a symbol no gap is kept either.
    return m_symbol.name.isEmpty() ? 0 : m_symbol.size * env.textFactor + m_symbol.gap;
}

bool NVButton::hitButton(const QPoint& pos) const
{
    // Half a pixel is added to test the pixel's centre. The face is taken at rest, so sinking does
    // not change what can be hit, and clicks on the lip do not count.
    return NVSurface::contains(faceRect(), m_style.radius(), QPointF(pos) + QPointF(0.5, 0.5));
}

void NVButton::keyPressEvent(QKeyEvent* event)
{
    if (isActivationKey(event->key()) && !event->isAutoRepeat()) {
        setDown(true);
        // setDown() changes the state without a signal, so pressed() is emitted by hand.
        Q_EMIT pressed();
        // An ignored Return would go on to the parent, where a dialog would press its default
        // button.
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void NVButton::keyReleaseEvent(QKeyEvent* event)
{
    if (isActivationKey(event->key()) && !event->isAutoRepeat()) {
        // A key pressed while another widget had the focus and released here finds the button up,
        // and clicks nothing.
        if (isDown()) {
            setDown(false);
            Q_EMIT released();
            click();
        }
        event->accept();
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

void NVButton::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void NVButton::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void NVButton::changeEvent(QEvent* event)
{
    // A new font can change the wrapping at an unchanged width, when no resize event would bring
    // followWidth() about.
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        followWidth();
    }
    QAbstractButton::changeEvent(event);
}

bool NVButton::event(QEvent* event)
{
    // The text size, text factor and script that the measures use come from the scope, so a change
    // there needs the same two steps as a new font.
    if (NVScope::isChange(this, event)) {
        updateGeometry();
        followWidth();
    }
    return QAbstractButton::event(event);
}

NVIconButton::NVIconButton(NVIconKind icon, const QString& label, QWidget* parent)
    : NVButton(icon, label, parent)
{
}

} // namespace nv

// Its meta-object is compiled with it, not in the kit's shared moc unit: see NVScreen.cpp.
#include "moc_NVButton.cpp"
