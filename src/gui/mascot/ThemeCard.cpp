/*
 * Draws a theme's card and runs its two small animations, the picture's hop and the check's
 * arrival. Each animation writes into a plain number, `m_lift` or `m_check`, which painting reads.
 * A click goes through `hopAndChoose`, which starts the hop and calls `m_choose`; the card does
 * not select itself, so the owner has to answer with `setSelected`. `heightForWidth` and
 * `paintEvent` add up the same paddings and text heights and must be changed together.
 */
#include "gui/mascot/ThemeCard.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/QuobiImages.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"
#include "gui/kit/QuobiPressStyle.h"
#include "gui/mascot/ThemeHalf.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace nv {

namespace {
namespace T = QuobiTokens;

// Measuring and drawing share these flags; with different ones the lines could wrap differently
// from the height set aside for them.
constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
// The badge's ink and its white disc.
constexpr Color kBadgeInk = Color::quobiHex(0x182140);
constexpr Color kBadgeDisc = Color::quobiHex(0xFFFFFF, 0.88);
constexpr NVShadowLayer kCheckShadow[] = {{Color::quobiHex(0x000000, 0.3), 0, 2, 3, 0, false}};


// Scaled to fill `r` with its aspect kept, centred; the caller clips.
void fillWith(QPainter& p, const QImage& image, const QRectF& r)
{
    // An 800 by 400 image in a 200 by 150 space becomes 300 by 150 and hangs over by 50 on the
    // left and the right.
    const QSizeF size = QSizeF(image.size()).scaled(r.size(), Qt::KeepAspectRatioByExpanding);
    p.drawImage(QRectF(r.center().x() - size.width() / 2, r.center().y() - size.height() / 2, size.width(),
                       size.height()),
                image);
}
} // namespace

ThemeCard::ThemeCard(QuobiTheme theme, std::function<void()> choose, QWidget* parent)
    : NVPressable(parent), m_theme(theme), m_choose(std::move(choose))
{
    NVAccessible::install();
    setObjectName(QStringLiteral("nv.theme.") + QuobiThemes::rawValue(theme));
    for (const QString& name : QuobiThemes::art(theme))
        m_art << QuobiImages::image(name).value_or(QImage());
    m_press = QuobiPressStyle::apply(this);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The ring goes round the face alone and leaves out the 3 point base below it.
    new NVFocusRing(this, {std::nullopt, 2, kRadius}, [this] {
        return QRectF(0, 0, width(), height() - kBase);
    });
    connect(&m_hopMove, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_lift = v.toReal();
        update();
    });
    connect(&m_checkMove, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_check = v.toReal();
        update();
    });
    // Mouse, keyboard and `accessiblePress` end in the same signal, so they share one path.
    connect(this, &QAbstractButton::clicked, this, &ThemeCard::hopAndChoose);
    // Called by hand once so that the accessible name is set from the start.
    environmentChanged();
}

QString ThemeCard::title() const
{
    return QuobiThemes::text(QuobiThemes::titleKey(m_theme));
}

QString ThemeCard::secondLine() const
{
    return m_theme == QuobiTheme::automatic ? QuobiThemes::text(QStringLiteral("theme.autoText.mac")) : QString();
}

// Drawn through the skin's own type, in the chosen language's script.
TypeSetting ThemeCard::titleSetting() const
{
    return quobiSetting(T::Typography::row, this, TextLanguage::chosen);
}

TypeSetting ThemeCard::secondLineSetting() const
{
    return quobiSetting(T::Typography::small.withSize(kSecondLineSize), this, TextLanguage::chosen);
}

bool ThemeCard::reduced() const
{
    return NVViewEnv::of(this).reduceMotion;
}

// `value` must be the number that `anim` writes to. A move starts from where the value stands, so
// a picture caught at 4 on its way up to 6 goes down from 4 without a jump. Under reduced motion
// the value takes its target at once.
void ThemeCard::moveTo(QVariantAnimation& anim, qreal& value, qreal target, const Animation& how)
{
    anim.stop();
    if (reduced() || value == target) {
        value = target;
        update();
        return;
    }
    anim.setStartValue(value);
    anim.setEndValue(target);
    how.applyTo(anim);
    anim.start();
}

void ThemeCard::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    if (!isVisible()) {
        // A card that comes up already chosen shows its check without a show.
        m_checkMove.stop();
        m_check = selected ? 1 : 0;
    } else {
        moveTo(m_checkMove, m_check, selected ? 1 : 0, T::Easing::pop(T::Duration::sheet));
    }
    update();
}

qreal ThemeCard::pictureGoal() const
{
    // While a move runs, its end value is the goal; at rest the picture is already there.
    return m_hopMove.state() == QAbstractAnimation::Running ? m_hopMove.endValue().toReal() : m_lift;
}

void ThemeCard::hopAndChoose()
{
    // The counter's parity is the direction: odd goes up, even comes down. One click makes it 1
    // and lifts the picture by 6; after 220 ms the timer makes it 2 and lowers it. A second click
    // within that time makes it 2 itself, so the picture goes down at once and the first timer,
    // still holding 1, does nothing.
    const int hop = ++m_hop;
    const bool up = hop % 2 == 1;
    // Under reduced motion the target stays 0, but the counter goes on as usual.
    moveTo(m_hopMove, m_lift, up && !reduced() ? kHop : 0, T::Easing::bounce(T::Duration::quick));
    if (up) {
        // Comes back down unless another click moved the hop on meanwhile.
        QPointer<ThemeCard> self(this);
        QTimer::singleShot(kHopBackMs, this, [self, hop] {
            if (self && self->m_hop == hop) {
                ++self->m_hop;
                self->moveTo(self->m_hopMove, self->m_lift, 0, T::Easing::bounce(T::Duration::quick));
            }
        });
    }
    // Runs whether or not the card is selected; an empty function is skipped.
    if (m_choose)
        m_choose();
}

void ThemeCard::environmentChanged()
{
    const QString second = secondLine();
    // Only the automatic card has a second line, so its name is the title, a comma and that line,
    // while other cards are named by the title alone.
    setAccessibleName(second.isEmpty() ? title() : title() + QStringLiteral(", ") + second);
    if (reduced()) {
        // Nothing hops under reduced motion.
        m_hopMove.stop();
        m_lift = 0;
    }
    update();
}

void ThemeCard::addAccessibleState(QAccessible::State& state) const
{
    // Reported both as selected and as checked; an unselected card leaves the state as it came.
    if (m_selected) {
        state.selected = true;
        state.checked = true;
    }
}

qreal ThemeCard::textHeight(const QString& text, const QFont& font, qreal width) const
{
    return NVPaintedText::measure(font, width, kTextFlags, text).height();
}

int ThemeCard::heightForWidth(int width) const
{
    // A width under 12 would make the inner width negative, so it stops at 0.
    const qreal inner = std::max<qreal>(0, width - 2 * kPad);
    // The panel is 4 to 3. At a width of 160 the inner width is 148 and the panel 111 high, so the
    // title starts at 6 + 111 + 6 = 123.
    qreal h = kPad + inner * 3 / 4 + kSpacing + textHeight(title(), titleSetting().font(), inner);
    if (m_theme == QuobiTheme::automatic)
        h += kSpacing + textHeight(secondLine(), secondLineSetting().font(), inner);
    // Rounded up so that a fraction of a point in the text height does not cut the bottom.
    return int(std::ceil(h + kPadBottom + kBase));
}

QSize ThemeCard::sizeHint() const
{
    return {160, heightForWidth(160)};
}

QSize ThemeCard::minimumSizeHint() const
{
    return {96, heightForWidth(96)};
}

QRectF ThemeCard::panelRect() const
{
    const qreal inner = std::max<qreal>(0, width() - 2 * kPad);
    // A lift of 6 uses up the top padding of 6, so at the top of a hop the panel touches the
    // card's upper edge.
    return QRectF(kPad, kPad - m_lift, inner, inner * 3 / 4);
}

void ThemeCard::drawPanel(QPainter& p, const QRectF& panel) const
{
    const NVViewEnv env = NVViewEnv::of(this);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(panel, kPanelRadius, kPanelRadius);
    p.setClipPath(clip);
    // `m_art` holds an empty image where one could not be loaded, which keeps the indexes in step
    // with the theme's list. An empty image or an index past the end paints the soft colour
    // instead.
    const auto picture = [&](int i, std::optional<ThemeHalf> half) {
        p.save();
        // Intersecting keeps the panel's rounded corners; replacing the clip would lose them for
        // the half being drawn.
        if (half)
            p.setClipPath(half->path(panel), Qt::IntersectClip);
        if (m_art.value(i).isNull())
            p.fillRect(panel, env.resolve(env.palette.soft));
        else
            fillWith(p, m_art[i], panel);
        p.restore();
    };
    if (m_theme == QuobiTheme::automatic) {
        // The two pictures take the two opposite halves, so their order in the theme's art decides
        // which side each one fills.
        picture(0, ThemeHalf{true});
        picture(1, ThemeHalf{false});
    } else {
        picture(0, std::nullopt);
    }
    p.restore();

    // Placed from the panel, so it rides along with the hop, and drawn after the restore, so the
    // panel's clip no longer applies.
    const QRectF badge(panel.left() + kPad, panel.bottom() - kPad - kBadge, kBadge, kBadge);
    p.setPen(Qt::NoPen);
    p.setBrush(env.resolve(kBadgeDisc));
    p.drawEllipse(badge);
    const QRectF symbol(badge.center() - QPointF(kBadgeSymbol / 2, kBadgeSymbol / 2), QSizeF(kBadgeSymbol, kBadgeSymbol));
    NVSymbols::paint(p, QuobiThemes::badgeSymbol(m_theme), symbol, env.resolve(kBadgeInk), NVSymbols::Weight::bold);
}

void ThemeCard::drawCheck(QPainter& p, const QRectF& panel) const
{
    if (m_check <= 0)
        return;
    const NVViewEnv env = NVViewEnv::of(this);
    const QRectF disc(panel.right() - kPad - kCheck, panel.top() + kPad, kCheck, kCheck);
    p.save();
    // An easing may carry the value past 1; the opacity is held within its range while the scale
    // below may overshoot.
    p.setOpacity(std::clamp<qreal>(m_check, 0, 1));
    if (!reduced()) {
        // The badge grows from 0.6 at 0 through 0.8 at a half to full size at 1, and 1.1 gives
        // 1.04. Moving the origin to the disc's centre and back keeps it growing in place.
        const qreal scale = 0.6 + 0.4 * m_check;
        p.translate(disc.center());
        p.scale(scale, scale);
        p.translate(-disc.center());
    }
    // Shadow, disc and mark go on in this order, each over the one before.
    NVSurface::dropShadow(p, disc, kCheck / 2, kCheckShadow, env.scheme());
    NVSurface::fill(p, disc, kCheck / 2, env.resolve(env.palette.accent));
    const QRectF mark(disc.center() - QPointF(kCheckSymbol / 2, kCheckSymbol / 2), QSizeF(kCheckSymbol, kCheckSymbol));
    NVSymbols::paint(p, QStringLiteral("checkmark"), mark, env[NVRoleKey::buttonText], NVSymbols::Weight::bold);
    p.restore();
}

void ThemeCard::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Shifts everything drawn below by the press offset, so face, picture and text move as one.
    p.translate(0, m_press->offset());

    const QRectF face(0, 0, width(), height() - kBase);
    const QColor edge = m_selected ? env.resolve(env.palette.accent) : env[NVRoleKey::hairline];
    // The lip goes first, so that the face then covers all but the base showing beneath it.
    NVSurface::pressLip(p, face, kRadius, m_selected ? env.resolve(env.palette.accentDeep) : env[NVRoleKey::hairline], kBase);
    NVSurface::fill(p, face, kRadius, env[NVRoleKey::surface]);
    NVSurface::insideBorder(p, face, kRadius, edge, kBorder);

    const QRectF panel = panelRect();
    drawPanel(p, panel);
    drawCheck(p, panel);

    const qreal inner = panel.width();
    // Worked out from the padding and not from `panel.top()`, which moves with the hop; the title
    // stays still while the picture jumps.
    QRectF text(kPad, kPad + inner * 3 / 4 + kSpacing, inner, 0);
    const QFont tf = titleSetting().font();
    text.setHeight(textHeight(title(), tf, inner));
    p.setFont(tf);
    p.setPen(env[NVRoleKey::text]);
    NVPaintedText::draw(p, text, kTextFlags, title(), this);
    if (m_theme == QuobiTheme::automatic) {
        const QFont sf = secondLineSetting().font();
        // Starts one spacing below the measured title, so a title that wraps onto more lines
        // pushes it down.
        const QRectF second(kPad, text.bottom() + kSpacing, inner, textHeight(secondLine(), sf, inner));
        p.setFont(sf);
        p.setPen(env[NVRoleKey::text2]);
        NVPaintedText::draw(p, second, kTextFlags, secondLine(), this);
    }
}

} // namespace nv
