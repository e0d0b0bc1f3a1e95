/*
 * Draws one page's row as a checkable button and fits it to whatever width it is given. measure()
 * takes the text sizes once, chooseLayout() picks one of three arrangements from them, and the
 * height calculation and paintEvent() both follow that choice, so a change to one arrangement has
 * to be made in both. Selection lives in the button's checked state. Clicks and the Up and Down
 * keys leave as signals, and the row never picks another row itself.
 */
#include "gui/kit/NVSidebarRow.h"

#include "gui/design/QuobiTextStyle.h"
#include "gui/design/QuobiTokens.h"
#include "gui/design/TypeSetting.h"
#include "gui/design/QuobiImages.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/QuobiPressStyle.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"

#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace nv {

namespace {

constexpr qreal kGlyph = 15;
constexpr qreal kPillPadH = 8, kPillPadV = 3;
constexpr qreal kSelectionBorder = 2;

TypeSetting titleSetting(const NVViewEnv& env)
{
    return QuobiTokens::Typography::row.macSetting(env.textSize, env.script);
}

TypeSetting pillSetting(const NVViewEnv& env)
{
    // Tabular figures share one width, so a balance whose digits change without changing their
    // number keeps the pill's size.
    return QuobiTokens::Typography::label.withTabular().macSetting(env.textSize, env.script);
}

// The coin in front of the balance; a gold disc when the picture is missing.
void paintCoin(QPainter& p, const QRectF& rect)
{
    // Kept at the size it is drawn, not the size it was painted for.
    static QImage coin;
    static QSize coinPixels;
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QSize pixels(int(std::ceil(rect.width() * ratio)), int(std::ceil(rect.height() * ratio)));
    // One picture is kept for all rows, and it is scaled again when the pixel size changes, as on
    // a screen with another ratio: a side of 10 at 1.5 asks for 15 pixels. The size is stored even
    // when no picture came back, so a missing one is not looked for again at each paint.
    if (pixels != coinPixels) {
        coin = QuobiImages::scaled(QStringLiteral("prop_10_gold_coin"), pixels).value_or(QImage());
        coinPixels = pixels;
    }
    if (!coin.isNull()) {
        p.drawImage(rect, coin);
        return;
    }
    NVSurface::box(p, rect, rect.height() / 2, QuobiTokens::Palette::gold.resolve(Scheme::light),
                   QuobiTokens::Palette::goldDeep.resolve(Scheme::light), false);
}

} // namespace

// The sizes of one pass, handed on so that the choice of layout, the height and the drawing work
// from the same numbers. pillSize is set exactly when the row has a pill; pillText, the size of
// its text alone, means something only then.
struct NVSidebarRow::Measure {
    QString title;
    QSizeF titleSize;
    std::optional<QSizeF> pillSize;
    QSizeF pillText;
};

NVSidebarRow::NVSidebarRow(NVDestination destination, QWidget* parent)
    : NVPressable(parent), m_destination(destination)
{
    setCheckable(true);
    m_press = QuobiPressStyle::apply(this);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Without this flag a layout would not ask heightForWidth(), and a row whose title wraps would
    // get the height of its one-line form.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setObjectName(QStringLiteral("nv.sidebar.") + rawValue(destination));
    // The lip is painted only under a selected row, so the ring takes in the full height then and
    // stops above the lip otherwise.
    m_ring = new NVFocusRing(this, {std::nullopt, 2, kRadius}, [this] {
        return QRectF(0, 0, width(), height() - (isSelected() ? 0 : kLip));
    });
    updateAccessibleName();
}

void NVSidebarRow::setSelected(bool selected)
{
    setChecked(selected);
    updateRing();
    update();
}

void NVSidebarRow::updateRing()
{
    m_ring->setColor(isSelected() ? std::optional<Color>(NVViewEnv::of(this).quobiColors.ink) : std::nullopt);
}

void NVSidebarRow::setPill(std::optional<QString> text)
{
    if (m_pill == text)
        return;
    m_pill = std::move(text);
    updateAccessibleName();
    updateGeometry();
    update();
}

void NVSidebarRow::updateAccessibleName()
{
    const QString name = title(m_destination);
    setAccessibleName(m_pill ? name + QStringLiteral(", ") + *m_pill : name);
    setText(name);
}

NVSidebarRow::Measure NVSidebarRow::measure(const NVViewEnv& env) const
{
    Measure m;
    m.title = title(m_destination);
    m.titleSize = TypeLayout(m.title, titleSetting(env)).size();
    if (m_pill) {
        m.pillText = TypeLayout(*m_pill, pillSetting(env)).size();
        m.pillSize = QSizeF(2 * kPillPadH + kCoin + kPillGap + m.pillText.width(),
                            2 * kPillPadV + std::max(kCoin, m.pillText.height()));
    }
    return m;
}

// Tries the widest arrangement first. Suppose the plate and its gap took 40 and the pill's gap 8:
// a title of 90 and a pill of 70 need 208 side by side, so 210 gives inline_. At 200 they stack,
// as 40 + 90 = 130 fits, and at 120 the row goes plain. Without a pill the first two tests are the
// same, so such a row goes straight from inline_ to plain.
NVSidebarRow::Layout NVSidebarRow::chooseLayout(qreal inner, qreal title, std::optional<qreal> pill)
{
    const qreal side = kPlate + kPlateGap + title + (pill ? kPillGap + *pill : 0);
    if (side <= inner)
        return Layout::inline_;
    if (kPlate + kPlateGap + std::max(title, pill.value_or(0)) <= inner)
        return Layout::stacked;
    return Layout::plain;
}

NVSidebarRow::Layout NVSidebarRow::layoutFor(qreal width) const
{
    const Measure m = measure(NVViewEnv::of(this));
    return chooseLayout(width - 2 * kPadH, m.titleSize.width(),
                        m.pillSize ? std::optional<qreal>(m.pillSize->width()) : std::nullopt);
}

int NVSidebarRow::heightForWidth(int width) const
{
    const NVViewEnv env = NVViewEnv::of(this);
    return heightAt(env, measure(env), width);
}

int NVSidebarRow::heightAt(const NVViewEnv& env, const Measure& m, int width) const
{
    const qreal inner = width - 2 * kPadH;
    const qreal pillH = m.pillSize ? m.pillSize->height() : 0;
    const qreal under = m.pillSize ? kLineGap + pillH : 0;
    qreal content = 0;
    switch (chooseLayout(inner, m.titleSize.width(), m.pillSize ? std::optional<qreal>(m.pillSize->width()) : std::nullopt)) {
    case Layout::inline_: content = std::max({kPlate, m.titleSize.height(), pillH}); break;
    case Layout::stacked: content = std::max(kPlate, m.titleSize.height() + under); break;
    case Layout::plain:
        // The plate is dropped in this layout, so the title wraps at the full inner width. At
        // least 1 is passed, because a row narrower than its padding gives a negative width, and
        // paintEvent() uses -1 to ask for an unwrapped line.
        content = TypeLayout(m.title, titleSetting(env), std::max<qreal>(1, inner)).size().height() + under;
        break;
    }
    return int(std::ceil(std::max(kMinHeight, content + 2 * kPadV) + kLip));
}

QSize NVSidebarRow::sizeHint() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    const Measure m = measure(env);
    const qreal w = kPlate + kPlateGap + m.titleSize.width() + (m.pillSize ? kPillGap + m.pillSize->width() : 0);
    // Rounded up so that chooseLayout() finds room for inline_ at this very width; rounded down,
    // the hint could carry the height of a stacked or plain row.
    const int width = int(std::ceil(w + 2 * kPadH));
    return {width, heightAt(env, m, width)};
}

// The height comes from heightForWidth; the minimum only keeps the row a row.
QSize NVSidebarRow::minimumSizeHint() const { return {int(kMinHeight), int(kMinHeight + kLip)}; }

void NVSidebarRow::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QuobiColors& c = env.quobiColors;
    const Measure m = measure(env);
    const QRectF face(0, 0, width(), height() - kLip);
    const bool selected = isSelected();

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (selected) {
        // The order matters: the face covers the upper part of the lip, and the border goes on top
        // of the face.
        NVSurface::pressLip(p, face, kRadius, env.resolve(c.accentDeep), kLip);
        NVSurface::fill(p, face, kRadius, env.resolve(c.softBlue));
        NVSurface::insideBorder(p, face, kRadius, env.resolve(c.accent), kSelectionBorder);
    }

    const qreal drop = m_press->offset();
    // The offset moves top and bottom alike, so the content sinks without changing size and the
    // choice of layout stays the same during a press.
    const QRectF inner = face.adjusted(kPadH, kPadV + drop, -kPadH, -kPadV + drop);
    const std::optional<qreal> pillW = m.pillSize ? std::optional<qreal>(m.pillSize->width()) : std::nullopt;
    const Layout layout = chooseLayout(inner.width(), m.titleSize.width(), pillW);

    qreal x = inner.left();
    if (layout != Layout::plain) {
        const QRectF plate(x, inner.center().y() - kPlate / 2, kPlate, kPlate);
        NVSurface::fill(p, plate, kPlate / 2, env.resolve(selected ? c.accent : c.softBlue));
        const QRectF glyphBox(plate.center() - QPointF(kGlyph / 2, kGlyph / 2), QSizeF(kGlyph, kGlyph));
        NVSymbols::paint(p, glyph(m_destination), glyphBox, env.resolve(selected ? c.onAccent : c.accentInk),
                         NVSymbols::Weight::bold);
        x = plate.right() + kPlateGap;
    }

    const QColor titleInk = env.resolve(selected ? c.accentInk : c.ink);
    auto drawTitle = [&](const QPointF& at, qreal wrap) {
        p.setPen(titleInk);
        TypeLayout(m.title, titleSetting(env), wrap, Qt::AlignLeft, env.direction).draw(p, at);
    };
    // Call only when the row has a pill: both m.pillSize and m_pill are read without a test here.
    auto drawPill = [&](const QPointF& at) {
        const QRectF pill(at, *m.pillSize);
        NVSurface::fill(p, pill, pill.height() / 2, env.resolve(c.surface2));
        const QRectF coin(pill.left() + kPillPadH, pill.center().y() - kCoin / 2, kCoin, kCoin);
        paintCoin(p, coin);
        p.setPen(env.resolve(c.ink));
        TypeLayout(*m_pill, pillSetting(env))
            .draw(p, QPointF(coin.right() + kPillGap, pill.center().y() - m.pillText.height() / 2));
    };

    const qreal pillH = m.pillSize ? m.pillSize->height() : 0;
    switch (layout) {
    case Layout::inline_: {
        const qreal mid = inner.center().y();
        drawTitle({x, mid - m.titleSize.height() / 2}, -1);
        if (m.pillSize)
            drawPill({x + m.titleSize.width() + kPillGap, mid - pillH / 2});
        break;
    }
    case Layout::stacked:
    case Layout::plain: {
        const qreal wrap = layout == Layout::plain ? std::max<qreal>(1, inner.width()) : -1;
        // m.titleSize is the title on one line, so the plain layout measures it again, wrapped, to
        // centre the title and pill as one block.
        const QSizeF titleSize = layout == Layout::plain ? TypeLayout(m.title, titleSetting(env), wrap).size()
                                                          : m.titleSize;
        const qreal total = titleSize.height() + (m.pillSize ? kLineGap + pillH : 0);
        const qreal top = inner.center().y() - total / 2;
        drawTitle({x, top}, wrap);
        if (m.pillSize)
            drawPill({x, top + titleSize.height() + kLineGap});
        break;
    }
    }
}

void NVSidebarRow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        Q_EMIT stepRequested(event->key() == Qt::Key_Up ? -1 : 1);
        // Accepted even when there is no row to step to, so the key does not travel on to the
        // scroll area and move the column.
        event->accept();
        return;
    }
    NVPressable::keyPressEvent(event);
}

void NVSidebarRow::environmentChanged()
{
    updateAccessibleName();
    // The ring was handed a colour taken from the former set, so it has to be given the new one.
    updateRing();
}

} // namespace nv
