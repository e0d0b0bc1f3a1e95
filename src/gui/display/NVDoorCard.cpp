/*
 * Paints one door as a single button and derives its wording, strength, glyph and geometry from
 * the kind of its status. Construction, a new status, a change of scope and the timer all lead to
 * refresh, which sets focus, cursor, timer and accessible texts and then asks for a new layout and
 * a repaint. Nothing measured is kept: layoutFor works out the geometry afresh for the height
 * queries and for painting, so the two agree for the same width and moment.
 */
#include "gui/display/NVDoorCard.h"

#include "core/base/Clock.h"
#include "core/display/NVSeconds.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/setup/NVAdjustCopy.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/design/QuobiColors.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStateGlyph.h"
#include "gui/kit/NVSurface.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

using SK = NVDoorStatus::Kind;

constexpr qreal kRadius = 18;
constexpr qreal kLedge = 3;
constexpr qreal kMinHeight = 112;
constexpr qreal kGlyph = 11;
constexpr qreal kPillPadH = 9, kPillPadV = 4, kPillGap = 5;

QString countdown(const QDateTime& now, const std::optional<QDateTime>& to)
{
    // Without a target time the countdown is formatted from zero seconds.
    return NVFormat::msShort(to ? NVSeconds::between(now, *to) : 0);
}

} // namespace

// Geometry in widget coordinates for one width and one moment. The height includes the ledge under
// the card, while cardRect stops above it. The starting values of pad, badge and gap are those of
// the regular form.
struct NVDoorCard::Layout {
    qreal pad = 12, badge = 40, gap = 12;
    QRectF badgeRect, nameRect, ruleRect, pillRect, cardRect;
    TypeSetting nameSet, ruleSet, pillSet, badgeSet;
    QString footer;
    qreal height = 0;
};

NVDoorCard::NVDoorCard(NVDoorKind kind, NVDoorStatus status, QString verb, std::function<void()> onOpen,
                       std::optional<qint64> left, bool compact, QWidget* parent)
    : QAbstractButton(parent), m_kind(kind), m_status(std::move(status)), m_verb(std::move(verb)),
      m_onOpen(std::move(onOpen)), m_left(left), m_compact(compact)
{
    // The corners are rounded, so the pixels outside them have to let the parent show through.
    setAttribute(Qt::WA_TranslucentBackground);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, &NVDoorCard::refresh);
    // The button is not disabled for the other states, so a click can still arrive then, for
    // instance from click(); the state is checked at the moment of the click.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (pressable() && m_onOpen)
            m_onOpen();
    });
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
    // The ring follows the face of the card and leaves out the 3 pixels of ledge below it.
    m_ring = new NVFocusRing(this, {std::nullopt, 2, kRadius}, [this] {
        return QRectF(0, 0, width(), std::max(0, height() - int(kLedge)));
    });
    refresh();
}

void NVDoorCard::setStatus(NVDoorStatus status)
{
    m_status = std::move(status);
    refresh();
}

QString NVDoorCard::name() const
{
    if (m_kind == NVDoorKind::now)
        return nv::tr(m_status.kind == SK::used ? QStringLiteral("free.opt.nowUsed") : QStringLiteral("free.opt.now"));
    if (m_status.kind == SK::none)
        return nv::tr(QStringLiteral("free.opt.laterNone"));
    // An absent count is shown as 3, and a negative one is raised to 0.
    const qint64 left = m_left ? std::max<qint64>(*m_left, 0) : 3;
    return nv::tr(QStringLiteral("free.opt.later"), QString::number(left));
}

QString NVDoorCard::rule() const
{
    // A shut door gives its reason with the number of days, whichever door it is; the other states
    // keep the door's own rule.
    if (m_status.kind == SK::shut)
        return QStringLiteral("Closed today after ") + NVAdjustCopy::days(m_status.hardDays, QStringLiteral("hard"))
               + u'.';
    return nv::tr(m_kind == NVDoorKind::now ? QStringLiteral("door.1.sub") : QStringLiteral("door.2.sub"));
}

QString NVDoorCard::footerText(const QDateTime& now) const
{
    switch (m_status.kind) {
    case SK::available:
    case SK::none:
    case SK::unavailable:
        return m_status.detail;
    case SK::open:
        return nv::tr(QStringLiteral("mac.door.openLeft"), countdown(now, m_status.at));
    case SK::pending:
        return nv::tr(QStringLiteral("mac.sector.opensIn"), countdown(now, m_status.at));
    case SK::used:
        // The return time is optional for a used door, and without it the wording names no time.
        if (!m_status.at)
            return nv::tr(QStringLiteral("door.1.used"));
        return nv::tr(QStringLiteral("mac.door.usedBack"), NVFormat::hhmm(*m_status.at));
    case SK::shut:
        return QStringLiteral("Back tomorrow");
    case SK::working:
        return nv::tr(QStringLiteral("mac.door.asking"));
    }
    return {};
}

bool NVDoorCard::dashed() const
{
    switch (m_status.kind) {
    case SK::pending:
    case SK::used:
    case SK::none:
    case SK::unavailable:
    case SK::shut:
        return true;
    default:
        return false;
    }
}

double NVDoorCard::opacity() const
{
    // Pending is dashed like the closed states but stays at full strength, so its running
    // countdown isn't faded.
    return dashed() && m_status.kind != SK::pending ? 0.6 : 1.0;
}

NVStateGlyphKind NVDoorCard::footerGlyph() const
{
    switch (m_status.kind) {
    case SK::available:
    case SK::working:
        return NVStateGlyphKind::open;
    case SK::open:
        return NVStateGlyphKind::door;
    case SK::pending:
        return NVStateGlyphKind::pending;
    default:
        return NVStateGlyphKind::closed;
    }
}

QString NVDoorCard::hint() const
{
    // Only the exact word "Click" has a translated sentence; another verb is put in front of an
    // English one.
    if (m_verb == u"Click")
        return nv::tr(QStringLiteral("mac.hint.clickConfirm"));
    return m_verb + QStringLiteral(" once, then confirm.");
}

TypeSetting NVDoorCard::badgeSetting() const
{
    return quobiSetting(QuobiTokens::Typography::doorTitle, this, TextLanguage::chosen);
}

TypeSetting NVDoorCard::pillSetting() const
{
    return quobiSetting(QuobiTokens::Typography::label, this, TextLanguage::chosen);
}

NVDoorCard::Layout NVDoorCard::layoutFor(qreal width, const QDateTime& now) const
{
    Layout l;
    if (m_compact) {
        l.pad = 10;
        l.badge = 30;
        l.gap = 8;
    }
    l.nameSet = NVTypeModifier{NV::Typography::titleS}.setting(this);
    l.ruleSet = NVTypeModifier{NV::Typography::callout}.setting(this);
    l.pillSet = pillSetting();
    l.badgeSet = badgeSetting();
    // The badge makes room for its numeral at a large text size.
    l.badge = std::max(l.badge, std::ceil(QFontMetricsF(l.badgeSet.font()).height()));
    // The space before a middle dot becomes a no-break space, so a wrapped footer can break after
    // the dot but never starts a line with it.
    l.footer = footerText(now).replace(QStringLiteral(" \u00B7 "), QStringLiteral("\u00A0\u00B7 "));

    // For a regular card 240 wide with a badge of 40, inner is 240 - 24 = 216 and the text column
    // is 216 - 40 - 12 = 164. The clamps keep both at 0 or more on a very narrow card.
    const qreal inner = std::max<qreal>(0, width - 2 * l.pad);
    const qreal columnW = std::max<qreal>(0, inner - l.badge - l.gap);
    const QSizeF nameSize = TypeLayout(name(), l.nameSet, columnW).size();
    // The compact form shows no rule, so it isn't measured and takes no height.
    const QSizeF ruleSize = m_compact ? QSizeF() : TypeLayout(rule(), l.ruleSet, columnW).size();
    const qreal columnH = nameSize.height() + (m_compact ? 0 : 2 + ruleSize.height());
    const qreal rowH = std::max(l.badge, columnH);
    // Padding, glyph and gap take 18 + 11 + 5 = 34 of the pill. With inner at 216 the text wraps
    // at 182, and a shorter text gives a pill that hugs it.
    const qreal textMax = std::max<qreal>(0, inner - 2 * kPillPadH - kGlyph - kPillGap);
    const QSizeF pillText = TypeLayout(l.footer, l.pillSet, textMax).size();
    const qreal pillH = std::max(kGlyph, pillText.height()) + 2 * kPillPadV;
    const qreal pillW = std::min(inner, pillText.width() + kGlyph + kPillGap + 2 * kPillPadH);

    // With a row of 40 and a pill of 22 the sum is 12 + 40 + 8 + 22 + 12 = 94, which a regular
    // card raises to 112; the ledge then makes the height 115.
    qreal cardH = l.pad + rowH + 8 + pillH + l.pad;
    if (!m_compact)
        cardH = std::max(cardH, kMinHeight);
    l.height = cardH + kLedge;
    l.cardRect = QRectF(0, 0, width, cardH);
    l.badgeRect = QRectF(l.pad, l.pad, l.badge, l.badge);
    l.nameRect = QRectF(l.pad + l.badge + l.gap, l.pad, columnW, nameSize.height());
    l.ruleRect = QRectF(l.nameRect.left(), l.nameRect.bottom() + 2, columnW, ruleSize.height());
    // The footer sits at the bottom of a card taller than its content.
    l.pillRect = QRectF(l.pad, cardH - l.pad - pillH, pillW, pillH);
    return l;
}

int NVDoorCard::heightForWidth(int width) const
{
    // The height depends on the time as well as the width, because the footer's countdown is part
    // of what is measured. Rounding up keeps the last fraction of a pixel.
    return int(std::ceil(layoutFor(width, Clock::now()).height));
}

QSize NVDoorCard::sizeHint() const
{
    const int w = m_compact ? 180 : 240;
    return {w, heightForWidth(w)};
}

QSize NVDoorCard::minimumSizeHint() const
{
    // The height is measured at the hint's width of 180 or 240, not at 120, where the text would
    // wrap into more lines.
    return {120, heightForWidth(sizeHint().width())};
}

// Also the timer's slot, so it has to stand being called again with nothing changed.
void NVDoorCard::refresh()
{
    const bool press = pressable();
    setFocusPolicy(press ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(press ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // An available door has no countdown, so its timer rests. For the others the timer is started
    // only when idle, which leaves a running interval alone.
    if (press)
        m_tick.stop();
    else if (!m_tick.isActive())
        m_tick.start();
    const QString footer = footerText(Clock::now());
    // A shut door has a spoken sentence of its own in place of the name and rule. The other doors
    // that can't be pressed read their footer as part of the name, since their description is left
    // empty.
    if (m_status.kind == SK::shut)
        setAccessibleName(NVAdjustCopy::door1Spoken(m_status.hardDays));
    else if (press)
        setAccessibleName(name() + QStringLiteral(". ") + rule());
    else
        setAccessibleName(name() + QStringLiteral(". ") + rule() + u' ' + footer);
    setAccessibleDescription(press ? footer + u' ' + hint() : QString());
    // A new footer text can wrap differently and change the height, so the parent layout is asked
    // again before the repaint.
    updateGeometry();
    update();
}

void NVDoorCard::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QuobiColors& free = QuobiColors::free;
    const Layout l = layoutFor(width(), Clock::now());
    QRectF card = l.cardRect;
    // A card taller than its content (equal columns) keeps its footer at the bottom.
    const qreal extra = std::max<qreal>(0, height() - l.height);
    card.setHeight(card.height() + extra);
    const qreal shift = isDown() && pressable() && !env.reduceMotion ? 1 : 0;

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The opacity is set before anything is drawn and so fades the whole card, ledge and text
    // included.
    p.setOpacity(opacity());
    // The ledge is painted before the translation, so it stays still while a pressed face moves 1
    // pixel down onto it.
    NVSurface::fill(p, card.translated(0, kLedge), kRadius, env[NVRoleKey::hairline]);
    p.translate(0, shift);
    NVSurface::fill(p, card, kRadius, env[NVRoleKey::surface]);
    NVSurface::insideBorder(p, card, kRadius, env[NVRoleKey::control], 2, dashed());

    NVSurface::fill(p, l.badgeRect, 12, env.resolve(free.softBlue));
    p.setPen(env.resolve(free.accentInk));
    p.setFont(l.badgeSet.font());
    NVPaintedText::draw(p, l.badgeRect, Qt::AlignCenter,
                        m_kind == NVDoorKind::now ? QStringLiteral("3") : QStringLiteral("2"), this);

    p.setPen(env[NVRoleKey::text]);
    TypeLayout(name(), l.nameSet, l.nameRect.width()).draw(p, l.nameRect.topLeft());
    if (!m_compact) {
        p.setPen(env[NVRoleKey::text2]);
        TypeLayout(rule(), l.ruleSet, l.ruleRect.width()).draw(p, l.ruleRect.topLeft());
    }

    // The spare height moves only the pill; the badge, name and rule stay at the top.
    const QRectF pill = l.pillRect.translated(0, extra);
    NVSurface::fill(p, pill, QuobiTokens::Radius::pill, env.resolve(free.surface2));
    const QColor ink = env[NVRoleKey::text2];
    const QRectF glyph(pill.left() + kPillPadH, pill.center().y() - kGlyph / 2, kGlyph, kGlyph);
    NVStateGlyph::paint(p, footerGlyph(), glyph, ink);
    p.setPen(ink);
    const qreal textX = glyph.right() + kPillGap;
    // The width left here is the pill's width less the same 34 that layoutFor allowed for, so the
    // text wraps as it was measured.
    const TypeLayout text(l.footer, l.pillSet, pill.right() - kPillPadH - textX);
    text.draw(p, QPointF(textX, pill.center().y() - text.size().height() / 2));
}

bool NVDoorCard::event(QEvent* event)
{
    if (NVScope::isChange(this, event))
        refresh();
    // The event is passed on in either case, because the button's own mouse, key and focus
    // handling depends on it.
    return QAbstractButton::event(event);
}

} // namespace nv
