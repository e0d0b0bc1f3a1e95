/*
 * Shows a payment question whose yes button stays locked for a while, and a receipt once the phase
 * is Spent. While it is open a timer calls tick(), which reads the clocks, handles the count and
 * the unlocking, and lets refreshLive() update the ring and the yes button in place. A new model,
 * phase, scope or width is measured by remeasure() on inert copies of the form; rebuild() then
 * picks the full, compact or scrolling fit and replaces the form. The pointers to the ring,
 * buttons and message line belong to the live form and are cleared on each rebuild. Answers leave
 * through the actions, and the owner replies with setPhase() or setModel().
 */
#include "gui/money/NVSpendNotice.h"

#include "core/l10n/NVText.h"
#include "core/money/NVSpendTiming.h"
#include "core/money/NoticeLock.h"
#include "core/rating/NVRatingHook.h"
#include "core/scene/QuobiSfx.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/NVColors.h"
#include "gui/design/NVMetrics.h"
#include "gui/design/NVTypography.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScrollArea.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"
#include "gui/kit/NVTextLink.h"
#include "gui/kit/V3Grid.h"
#include "gui/kit/V3Ring.h"
#include "gui/kit/V3Theme.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "gui/money/NVNoticeButton.h"
#include "gui/money/NVNoticeLook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

namespace T = QuobiTokens::Typography;
namespace N = QuobiTokens::Notice;

// Stripped from the model's badge words and put back by Badge, so the sign is painted once and
// left out of accessible names.
const QString kSign = QStringLiteral("\u26A0");
// Divides the no label into its two lines; see noParts().
const QString kDot = QStringLiteral(" \u00B7 ");

// Lengths that differ between the full and the compact form.
struct Metrics {
    bool compact = false;
    qreal blockGap() const { return compact ? 8 : 12; }
    qreal topInset() const { return compact ? 16 : 20; }
    qreal bottomInset() const { return compact ? 16 : 20; }
    qreal aboveButtons() const { return compact ? 12 : 16; }
    qreal aboveLine() const { return compact ? 4 : 6; }
    qreal aboveFoot() const { return compact ? 6 : 10; }
    qreal rowInset() const { return compact ? 6 : 8; }
    qreal ring() const { return compact ? 64 : 84; }
};

qreal sideInset(bool wide)
{
    return wide ? 22 : 18;
}

constexpr qreal kRowGap = 1, kTableRadius = 14, kLabelColumn = 104, kFade = 14;

// A colour of the always-light card at a strength.
Color faded(const Color& c, double opacity)
{
    // The strength multiplies the colour's own alpha: a colour at 0.5 faded by 0.8 ends at 0.4.
    const HexColor v = c.value(Scheme::light);
    return Color::quobiHex(v.hex, v.alpha * opacity);
}

bool accessibilitySize(DynamicTypeSize size)
{
    // Relies on the enum's order: accessibility1 and every size after it count. These sizes stack
    // the table rows, the two buttons and the foot.
    return int(size) >= int(DynamicTypeSize::accessibility1);
}

NVRunsText* words(const QString& text, const QuobiTextStyle& style, const Color& color, QWidget* parent,
                  bool centered = false)
{
    auto* t = new NVRunsText(text, parent);
    t->setQuobiStyle(style);
    t->setColor(color);
    t->setCentered(centered);
    return t;
}

// The warning badge: the sign and the words on a dark capsule.
class Badge : public QWidget {
public:
    Badge(const QString& words, QWidget* parent) : QWidget(parent), m_text(kSign + u' ' + words)
    {
        setObjectName(QStringLiteral("nv.notice.badge"));
        setAccessibleName(words);
        NVAccessible::markHeading(this);
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        // Measures the capitals, as these are what is painted, and adds 10 on either side.
        const QFontMetricsF fm(v3Setting(T::caps, this).font());
        return {int(std::ceil(fm.horizontalAdvance(caps()) + 20)), int(std::ceil(fm.height() + 12))};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        NVSurface::fill(p, rect(), QuobiTokens::Radius::pill, N::badge.resolve(Scheme::light));
        p.setFont(v3Setting(T::caps, this).font());
        p.setPen(N::badgeInk.resolve(Scheme::light));
        NVPaintedText::draw(p, rect(), Qt::AlignCenter, caps(), this);
    }

private:
    QString caps() const { return m_text.toUpper(); }
    QString m_text;
};

// The table: rows 1 point apart on the divider colour, clipped round.
class Table : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The clip comes before the fills, so the divider colour and the rows are both cut to the
        // round corners. Rows are painted over the divider, which is left visible only in the 1
        // point gaps between them.
        NVSurface::clip(p, QRectF(rect()), kTableRadius);
        p.fillRect(rect(), N::divider.resolve(Scheme::light));
        for (const QObject* child : children())
            if (const auto* row = qobject_cast<const QWidget*>(child))
                p.fillRect(row->geometry(), N::row.resolve(Scheme::light));
    }
};

// The receipt's night card with its border inside the edge.
class ReceiptBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        NVSurface::fill(p, rect(), QuobiTokens::Radius::card, NVNoticeLook::receiptCard.resolve(Scheme::light));
        NVSurface::insideBorder(p, rect(), QuobiTokens::Radius::card, NVNoticeLook::receiptLine.resolve(Scheme::light),
                                QuobiTokens::Size::borderCard);
    }
};

// "Spent" with a check mark on a green capsule.
class SpentChip : public QWidget {
public:
    SpentChip(QWidget* parent) : QWidget(parent), m_text(nv::tr(QStringLiteral("receipt.spent")))
    {
        setObjectName(QStringLiteral("nv.receipt.spent"));
        setAccessibleName(m_text);
        NVAccessible::markHeading(this);
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        const QFontMetricsF fm(v3Setting(T::label, this).font());
        // The width is 10, the mark's 11, a gap of 6, the text and 10 again, so a 40 wide text
        // gives 77. paintEvent() places the mark and the text by the same numbers.
        return {int(std::ceil(kMark + 6 + fm.horizontalAdvance(m_text) + 20)), int(std::ceil(fm.height() + 10))};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink = QuobiTokens::StatusLight::okInk.resolve(Scheme::light);
        NVSurface::fill(p, rect(), QuobiTokens::Radius::pill, QuobiTokens::StatusLight::okBg.resolve(Scheme::light));
        NVSymbols::paint(p, QStringLiteral("checkmark"), QRectF(10, (height() - kMark) / 2, kMark, kMark), ink,
                         NVSymbols::Weight::bold);
        p.setFont(v3Setting(T::label, this).font());
        p.setPen(ink);
        NVPaintedText::draw(p, QRectF(10 + kMark + 6, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, m_text,
                            this);
    }

private:
    static constexpr qreal kMark = 11;
    QString m_text;
};

// The fade over the end of the scrolling words, from clear to the card.
class Fade : public QWidget {
public:
    Fade(const Color& color, QWidget* parent) : QWidget(parent), m_color(color)
    {
        // Clicks and wheel turns pass through to the scrolling words below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedHeight(int(kFade));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QColor clear = m_color.resolve(Scheme::light);
        const QColor full = clear;
        // Both ends of the gradient are the card's colour and differ only in alpha, so no other
        // tint shows halfway.
        clear.setAlphaF(0);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, clear);
        g.setColorAt(1, full);
        p.fillRect(rect(), g);
    }

private:
    Color m_color;
};

void addSpace(QBoxLayout* stack, qreal space)
{
    if (space > 0)
        stack->addSpacing(int(std::round(space)));
}

} // namespace

NVSpendNotice::NVSpendNotice(NVNoticeModel model, NVNoticePhase phase, Actions actions, QWidget* parent)
    : NVSpendNotice(std::move(model), std::move(phase), std::move(actions), Options{}, parent)
{
}

NVSpendNotice::NVSpendNotice(NVNoticeModel model, NVNoticePhase phase, Actions actions, Options options,
                             QWidget* parent)
    : QWidget(parent)
    , m_model(std::move(model))
    , m_phase(std::move(phase))
    , m_actions(std::move(actions))
    , m_options(std::move(options))
{
    // Each missing clock is filled in on its own, so an owner may supply just one. Both must be
    // set before the first reading below.
    const SpendClock system = SpendClock::system();
    if (!m_options.clock.wall)
        m_options.clock.wall = system.wall;
    if (!m_options.clock.uptime)
        m_options.clock.uptime = system.uptime;
    if (!m_options.tickSound)
        m_options.tickSound = [] {
            QuobiSoundPlayer::shared().play(QuobiSfx::tick, QuobiSoundPlace::notice, 1.0);
        };
    // Provisional start times, so the form can be built before the notice is shown; start() takes
    // the real ones.
    m_now = m_shownAt = m_options.clock.wall();
    m_nowUp = m_shownUp = m_options.clock.uptime();
    // Must be set before rebuild(), which puts the message into the new line.
    if (const auto* failed = std::get_if<NVNoticePhase::Failed>(&m_phase.value))
        m_message = failed->text;

    // The card keeps its light colours whatever the appearance.
    NVScopeValues scope;
    scope.dark = false;
    NVScope::on(this).set(scope);
    setAccessibleName(QString(m_model.badge).remove(kSign).trimmed());
    setFocusPolicy(Qt::NoFocus);
    auto* layout = nvVStack(0, {}, this);
    // The layout must not force its own minimum on this widget: a form too tall for the room is
    // made compact or scrolled instead.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    // Ten readings a second, so a new count shows within about a tenth of a second. The timer
    // first runs in start().
    m_timer.setInterval(100);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &NVSpendNotice::tick);
    // No width has been measured yet, so this first rebuild() also measures.
    rebuild();
}

// ---- Clocks ------------------------------------------------------------------

double NVSpendNotice::clockUp() const
{
    // With frozenAfter set the readings are ignored: 2.5 puts both clocks 2.5 seconds after the
    // start for good, and the count stands still.
    return m_options.frozenAfter ? m_shownUp + *m_options.frozenAfter : m_nowUp;
}

QDateTime NVSpendNotice::wallClock() const
{
    return m_options.frozenAfter ? m_shownAt.addMSecs(qint64(std::llround(*m_options.frozenAfter * 1000))) : m_now;
}

void NVSpendNotice::readClocks()
{
    m_now = m_options.clock.wall();
    m_nowUp = m_options.clock.uptime();
}

double NVSpendNotice::lockLeft() const
{
    // The lock is judged on both clocks, uptime and wall time, as the model may carry an unlock
    // time for either.
    return NoticeLock::left(m_model, m_shownUp, clockUp(), wallClock());
}

double NVSpendNotice::lockSpan() const
{
    return NoticeLock::span(m_model, m_shownUp, m_shownAt);
}

bool NVSpendNotice::expired() const
{
    return NoticeLock::expired(m_model, clockUp(), wallClock());
}

bool NVSpendNotice::askAgain() const
{
    // A failure says itself whether asking again makes sense. Otherwise only an expired question
    // does; Spending and Spent never ask again.
    if (const auto* failed = std::get_if<NVNoticePhase::Failed>(&m_phase.value))
        return failed->askAgain;
    return m_phase.isQuestion() && expired();
}

qint64 NVSpendNotice::digit() const
{
    return NVSpendTiming::digit(lockLeft(), m_model.warningSeconds);
}

bool NVSpendNotice::reduceMotion() const
{
    return NVViewEnv::of(this).reduceMotion;
}

void NVSpendNotice::announce(const QString& text)
{
    NVAnnounce::polite(text);
}

// ---- Words -------------------------------------------------------------------

QString NVSpendNotice::yesText(std::optional<qint64> seconds) const
{
    // With seconds the locked wording is used, without them the open one. A payment from the
    // wallet is tested first, so it keeps its wording even for a breakEarly notice.
    const QString price = m_model.price;
    const char* locked = "pass.yesReady";
    const char* open = "pass.yes";
    if (m_model.fromWallet) {
        locked = "notice.yesSpendReady";
        open = "notice.yesSpend";
    } else if (m_model.kind == NVNoticeModel::Kind::breakEarly) {
        locked = "deep.payEndNowReady";
        open = "deep.payEndNow";
    }
    if (seconds)
        return nv::tr(QString::fromLatin1(locked), price, QString::number(*seconds));
    return nv::tr(QString::fromLatin1(open), price);
}

QString NVSpendNotice::yesSpokenLabel() const
{
    // The spoken name does not follow the count. While locked it stays as start() made it, so a
    // count from 5 is named with 5 to the end, and a screen reader is not given a new name each
    // second. The open wording waits until tick() has noted the unlocking. Before start() the
    // current count is used.
    if (askAgain())
        return nv::tr(QStringLiteral("spend.x.askAgain")) + QStringLiteral(". ") + nv::tr(QStringLiteral("spend.x.expired"));
    if (lockLeft() <= 0 && m_unlockedOnce)
        return yesText(std::nullopt);
    if (!m_startLabel.isEmpty())
        return m_startLabel;
    return yesText(std::max<qint64>(digit(), 1));
}

QStringList NVSpendNotice::noParts(const QString& noLabel)
{
    const QStringList pieces = noLabel.split(kDot);
    if (pieces.size() <= 1)
        return {noLabel};
    // Only the first dot splits: "A · B · C" becomes "A" and "B · C". A label without a dot stays
    // a single line.
    return {pieces.first(), pieces.mid(1).join(kDot)};
}

// ---- Clock events ------------------------------------------------------------

void NVSpendNotice::start()
{
    // Every show event comes here, but only the first sets the start times. Hiding and showing the
    // notice again therefore does not restart the lock.
    if (!m_started) {
        m_started = true;
        m_shownAt = m_options.clock.wall();
        m_shownUp = m_options.clock.uptime();
    }
    readClocks();
    // The count is held at 1 or more, so a lock that is already over does not put a 0 into the
    // wording.
    const qint64 n = std::max<qint64>(digit(), 1);
    m_startLabel = yesText(n);
    // Remembered so that tick() does not sound this same number again; the first sound is played
    // below.
    m_lastWhole = n;
    // Focus starts on the no button, so a stray key press does not land on the one that pays. The
    // receipt has no such button.
    if (m_no)
        m_no->setFocus(Qt::OtherFocusReason);
    if (m_phase.isQuestion()) {
        announce(nv::tr(QStringLiteral("spend.lockedAnnounce"), n));
        if (lockLeft() > 0)
            m_options.tickSound();
    }
    m_timer.start();
    refreshLive();
}

void NVSpendNotice::tick()
{
    readClocks();
    // Sounds and the unlocking belong to a question that can still be answered. After expiry only
    // the refresh below goes on, which turns the yes button into asking again.
    if (m_phase.isQuestion() && !expired()) {
        if (lockLeft() > 0) {
            const qint64 d = digit();
            // Ten ticks fall into each second, but only a changed number sounds, as from 3 to 2.
            if (d != m_lastWhole) {
                m_lastWhole = d;
                m_options.tickSound();
            }
        } else if (!m_unlockedOnce) {
            // The flag lets the unlocking be announced once. It also switches yesSpokenLabel() to
            // the open wording, so it must be set before the refresh below.
            m_unlockedOnce = true;
            // The note about pressing too early no longer holds: both its spoken description and
            // the visible line go.
            m_earlyNote.reset();
            setMessage(QString());
            announce(nv::tr(QStringLiteral("spend.readyAnnounce")));
        }
    }
    refreshLive();
}

void NVSpendNotice::pressYes()
{
    if (const auto* failed = std::get_if<NVNoticePhase::Failed>(&m_phase.value)) {
        // A failure that does not offer to ask again ignores the press.
        if (failed->askAgain && m_actions.onAskAgain)
            m_actions.onAskAgain();
        return;
    }
    // While Spending the button stays enabled, so this return is what keeps a second press from
    // paying twice.
    if (!m_phase.isQuestion())
        return;
    if (expired()) {
        if (m_actions.onAskAgain)
            m_actions.onAskAgain();
        return;
    }
    // A press between two timer outputs is judged on fresh clocks.
    readClocks();
    if (lockLeft() <= 0) {
        if (m_actions.onYes)
            m_actions.onYes();
        return;
    }
    const qint64 n = std::max<qint64>(digit(), 1);
    const QString note = nv::tr(QStringLiteral("spend.notYet"), n);
    // The note goes three ways: to the visible line, to the announcer, and through refreshLive()
    // to the button's accessible description, where it stays until the lock opens.
    m_earlyNote = note;
    setMessage(note);
    announce(note);
    if (!reduceMotion())
        shake();
    refreshLive();
}

void NVSpendNotice::shake()
{
    const QPointer<NVSpendNotice> self(this);
    const struct {
        // Times count from the press, not from the previous step: 3 left at once, 3 right at 55
        // ms, 2 left at 110 ms and back to rest at 165 ms. The last step must be 0, or the button
        // would stay displaced.
        int ms;
        qreal dx;
    } steps[] = {{0, -3}, {55, 3}, {110, -2}, {165, 0}};
    for (const auto& s : steps)
        QTimer::singleShot(s.ms, this, [self, dx = s.dx] {
            if (!self)
                return;
            // Kept here as well as in the button: if the form is rebuilt during the shake,
            // buttons() gives the new button the current offset.
            self->m_shakeOffset = dx;
            if (self->m_yes)
                self->m_yes->setShift(dx);
        });
}

void NVSpendNotice::setMessage(const QString& text)
{
    // Stored even when no line exists, as on the receipt; the next form that has one starts with
    // this text.
    m_message = text;
    if (m_messageLine) {
        // An empty line keeps its height with one space, and is not read out.
        m_messageLine->setText(text.isEmpty() ? QStringLiteral(" ") : text);
        m_messageLine->setDecorative(text.isEmpty());
    }
}

// ---- Owner's changes ---------------------------------------------------------

void NVSpendNotice::setModel(const NVNoticeModel& model)
{
    if (model == m_model)
        return;
    // A new unlock time starts a new lock, so its end must be announced again. Other changes to
    // the model keep the flag, and a lock already reported as open stays quiet.
    if (model.unlockAt != m_model.unlockAt || model.unlockUptime != m_model.unlockUptime)
        m_unlockedOnce = false;
    m_model = model;
    setAccessibleName(QString(m_model.badge).remove(kSign).trimmed());
    // Must come before rebuild(), which chooses the fit from the measured heights and would
    // otherwise use those of the old words.
    remeasure();
    rebuild();
}

void NVSpendNotice::setPhase(const NVNoticePhase& phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    // The failure's text must be in place before the form is measured and built. Phases without a
    // text of their own leave the message as it was.
    if (const auto* failed = std::get_if<NVNoticePhase::Failed>(&m_phase.value))
        m_message = failed->text;
    remeasure();
    rebuild();
    // The receipt has neither yes nor no, so its one button takes the focus, even if the old form
    // did not have it.
    if (std::holds_alternative<NVNoticePhase::Spent>(m_phase.value) && m_done)
        m_done->setFocus(Qt::OtherFocusReason);
}

void NVSpendNotice::setRoom(std::optional<qreal> room)
{
    if (room == m_options.room)
        return;
    // The full and compact heights do not depend on the room, so choosing the fit again is enough.
    m_options.room = room;
    rebuild();
}

// ---- Layout ------------------------------------------------------------------

NVSpendNotice::Fit NVSpendNotice::fitFor(std::optional<qreal> room, std::optional<qreal> fullHeight,
                                         std::optional<qreal> compactHeight)
{
    // Half a point of excess is forgiven. In a room of 500, a full height of 500.4 stays full;
    // with 560 full and 490 compact the compact form is used; with 520 compact the words scroll.
    // Without a room the answer is full, and a missing compact height counts as fitting.
    if (!room || !fullHeight || *fullHeight <= *room + 0.5)
        return Fit::full;
    if (!compactHeight || *compactHeight <= *room + 0.5)
        return Fit::compact;
    return Fit::scroll;
}

QWidget* NVSpendNotice::buildForm(Fit fit, bool live)
{
    // With live false the form is a copy for measuring: its buttons are disabled and none of the
    // member pointers is left pointing into it.
    auto* form = new QWidget(this);
    auto* stack = nvVStack(0, {}, form);
    if (fit == Fit::scroll) {
        auto* scroll = new QScrollArea(form);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Only the words scroll. The buttons, the message and the foot are added below the scroll
        // area, so the answers remain in view.
        nvPlainScroll(scroll, top(wide(), true, live), NVScrollFill::content);
        stack->addWidget(scroll, 1);
        stack->addWidget(bottom(wide(), true, true, live));
        // The fade lies over the end of the scrolling words, above the
        // pinned answers; it follows the scroll area's size.
        auto* fade = new Fade(NV::Notice::surface, scroll);
        fade->setObjectName(QStringLiteral("nv.notice.fade"));
        scroll->installEventFilter(this);
        // The form takes exactly the room, rounded down so that it never exceeds it;
        // heightForWidth() reports the same number. This fit is chosen only when a room is set.
        form->setFixedHeight(int(std::floor(m_options.room.value_or(0))));
        return form;
    }
    const bool compact = fit == Fit::compact;
    stack->addWidget(top(wide(), compact, live));
    stack->addWidget(bottom(wide(), false, compact, live));
    // Takes up spare height, so the words and buttons stay together at the top.
    stack->addStretch(1);
    return form;
}

QWidget* NVSpendNotice::top(bool wide, bool compact, bool live)
{
    const Metrics m{compact};
    auto* area = new QWidget(this);
    auto* stack = nvVStack(0, {sideInset(wide), m.topInset(), sideInset(wide), 0}, area);
    if (const auto* spent = std::get_if<NVNoticePhase::Spent>(&m_phase.value))
        stack->addWidget(receiptCard(spent->receipt));
    else
        stack->addWidget(cardWords(wide, compact, live));
    return area;
}

QWidget* NVSpendNotice::cardWords(bool wide, bool compact, bool live)
{
    const Metrics m{compact};
    auto* box = new QWidget(this);
    auto* stack = nvVStack(m.blockGap(), {}, box);

    nvAdd(stack, new Badge(QString(m_model.badge).remove(kSign).trimmed(), box), Qt::AlignLeft);

    auto* heading = new QWidget(box);
    auto* row = nvHStack(12, {}, heading);
    auto* title = words(m_model.title, T::noticeTitle, N::ink, heading);
    title->setHeading(true);
    row->addWidget(title, 1, Qt::AlignTop);
    // While Spending there is no ring and the title gets its width. The text may then wrap
    // differently, which is one reason why a phase change measures again.
    const bool ringShown = m_phase.isQuestion() || std::holds_alternative<NVNoticePhase::Failed>(m_phase.value);
    if (ringShown) {
        // The values are placeholders; refreshLive() sets the real ones once the form is built.
        auto* ring = new V3Ring(0, 1, m.ring(), heading);
        row->addWidget(ring, 0, Qt::AlignTop);
        if (live)
            m_ring = ring;
    }
    stack->addWidget(heading);

    if (!m_model.text.isEmpty())
        stack->addWidget(words(m_model.text, T::subtitle, N::ink, box));
    stack->addWidget(table(wide, compact));
    return box;
}

QWidget* NVSpendNotice::table(bool wide, bool compact)
{
    const Metrics m{compact};
    // A narrow card or a very large text size puts each label above its value instead of beside
    // it.
    const bool stacked = !wide || accessibilitySize(NVViewEnv::of(this).textSize);
    auto* box = new Table(this);
    auto* rows = nvVStack(kRowGap, {}, box);
    for (const NVNoticeModel::Row& r : m_model.rows) {
        auto* row = new QWidget(box);
        // The row is read as one phrase, "key: text", with the spoken addition at the end. The two
        // texts are marked decorative so that they are not read a second time.
        QString spoken = r.key + QStringLiteral(": ") + r.text;
        if (r.spoken)
            spoken += u' ' + *r.spoken;
        row->setAccessibleName(spoken);
        auto* label = words(r.key, T::caps, N::ink, row);
        auto* value = words(r.text, T::subtitle.withTabular(), N::ink, row);
        label->setDecorative(true);
        value->setDecorative(true);
        const QMarginsF insets{12, m.rowInset(), 12, m.rowInset()};
        if (stacked) {
            auto* s = nvVStack(3, insets, row);
            s->addWidget(label);
            s->addWidget(value);
        } else {
            auto* s = nvHStack(10, insets, row);
            // One width for all labels lines the values up in a column.
            label->setFixedWidth(int(kLabelColumn));
            s->addWidget(label, 0, Qt::AlignTop);
            s->addWidget(value, 1, Qt::AlignTop);
        }
        rows->addWidget(row);
    }
    return box;
}

QWidget* NVSpendNotice::receiptCard(const NVReceipt& r)
{
    auto* box = new ReceiptBox(this);
    auto* stack = nvVStack(6, {16, 16, 16, 16}, box);
    auto* head = new QWidget(box);
    auto* row = nvHStack(12, {}, head);
    row->addWidget(new SpentChip(head), 0, Qt::AlignVCenter);
    row->addStretch(1);
    if (r.ref)
        row->addWidget(words(nv::tr(QStringLiteral("receipt.ref"), *r.ref), T::small, NVNoticeLook::receiptRef, head), 0,
                       Qt::AlignVCenter);
    stack->addWidget(head);
    addSpace(stack, 2);
    auto* title = words(r.title, NVNoticeLook::receiptTitle, NVNoticeLook::receiptInk, box);
    title->setHeading(true);
    stack->addWidget(title);
    stack->addWidget(words(r.text, T::small, NVNoticeLook::receiptText, box));
    addSpace(stack, 2);
    stack->addWidget(words(r.money, T::label.withTabular(), NVNoticeLook::receiptMoney, box));
    return box;
}

QWidget* NVSpendNotice::bottom(bool wide, bool pinned, bool compact, bool live)
{
    const Metrics m{compact};
    auto* area = new QWidget(this);
    auto* stack = nvVStack(0, {sideInset(wide), 0, sideInset(wide), m.bottomInset()}, area);
    addSpace(stack, m.aboveButtons());
    if (std::holds_alternative<NVNoticePhase::Spent>(m_phase.value)) {
        auto* done = new NVNoticeButton({QuobiTokens::Palette::quobi, QuobiTokens::Palette::quobiDeep,
                                         QuobiTokens::Fixed::white, false},
                                        NVNoticeLook::nightInk, area);
        done->setLines({{nv::tr(QStringLiteral("common.done")), T::button, 1}});
        done->setAccessibleName(nv::tr(QStringLiteral("common.done")));
        if (live) {
            connect(done, &QAbstractButton::clicked, this, [this] {
                if (m_actions.onDone)
                    m_actions.onDone();
            });
            m_done = done;
        } else {
            done->setEnabled(false);
        }
        stack->addWidget(done);
    } else {
        buttons(area, wide, live);
        // buttons() returns nothing, so the grid it made is found by its name. Only direct
        // children of this area are searched, which keeps the live form's grid out while a copy is
        // being built.
        stack->addWidget(area->findChild<QWidget*>(QStringLiteral("nv.notice.buttons"), Qt::FindDirectChildrenOnly));
        if (m_model.payVia) {
            addSpace(stack, m.aboveLine());
            stack->addWidget(words(*m_model.payVia, T::label, faded(N::ink, 0.8), area, true));
        }
        addSpace(stack, m.aboveLine());
        // The blank keeps one line's height from the start, so a short note that appears later
        // does not push the foot down or change the measured height.
        auto* line = words(m_message.isEmpty() ? QStringLiteral(" ") : m_message, T::subtitle, N::ink, area, true);
        line->setDecorative(m_message.isEmpty());
        stack->addWidget(line);
        if (live)
            m_messageLine = line;
        addSpace(stack, m.aboveFoot());
        stack->addWidget(foot(area));
    }
    Q_UNUSED(pinned);
    return area;
}

void NVSpendNotice::buttons(QWidget* area, bool wide, bool live)
{
    const bool sideBySide = wide && !accessibilitySize(NVViewEnv::of(this).textSize);
    auto* grid = new QWidget(area);
    grid->setObjectName(QStringLiteral("nv.notice.buttons"));
    auto* layout = new V3Grid(sideBySide ? 2 : 1, 12, true, grid);
    Q_UNUSED(layout);

    auto* no = new NVNoticeButton({QuobiTokens::Palette::leaf, QuobiTokens::Palette::leafDeep, QuobiTokens::Fixed::onLeaf,
                                   true},
                                  NV::Notice::focus, grid);
    const QStringList parts = noParts(m_model.noLabel);
    QList<NVNoticeButton::Line> noLines{{parts.value(0), T::button, 1}};
    if (parts.size() > 1)
        noLines.append({parts[1], T::subtitle, 0.9});
    no->setLines(noLines);
    no->setAccessibleName(m_model.noLabel);
    auto* yes = new NVNoticeButton({QuobiTokens::Fixed::btnDark, NVNoticeLook::yesLip, QuobiTokens::Fixed::btnDarkInk,
                                    true},
                                   NV::Notice::focus, grid);
    grid->layout()->addWidget(no);
    grid->layout()->addWidget(yes);
    setTabOrder(no, yes);
    if (!live) {
        no->setEnabled(false);
        yes->setEnabled(false);
        // The inert copy shows the label the live one has now.
        const QPointer<NVNoticeButton> keep = m_yes;
        // refreshLive() writes to m_yes, so the copy's button stands in for one call and is then
        // swapped back. Otherwise m_yes would point at a button that remeasure() is about to
        // delete.
        m_yes = yes;
        refreshLive();
        m_yes = keep;
        return;
    }
    connect(no, &QAbstractButton::clicked, this, [this] {
        // The phase is read at the click, not when the form was built: once a payment is on its
        // way it can't be declined.
        if (!std::holds_alternative<NVNoticePhase::Spending>(m_phase.value) && m_actions.onNo)
            m_actions.onNo();
    });
    connect(yes, &QAbstractButton::clicked, this, &NVSpendNotice::pressYes);
    no->setEnabled(!std::holds_alternative<NVNoticePhase::Spending>(m_phase.value));
    yes->setShift(m_shakeOffset);
    m_no = no;
    m_yes = yes;
}

QWidget* NVSpendNotice::foot(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* text = words(m_model.foot, T::small, faded(N::ink, 0.85), box);
    NVTextLink* link = nullptr;
    if (m_model.refundURL)
        link = new NVTextLink(nv::tr(QStringLiteral("wallet.refund")), *m_model.refundURL, N::ink, NV::Typography::label,
                              {}, QStringLiteral("Opens in your browser"), box);
    // Large text puts the refund link under the foot's words, so that these keep the full width.
    if (accessibilitySize(NVViewEnv::of(this).textSize)) {
        auto* s = nvVStack(8, {}, box);
        s->addWidget(text);
        if (link)
            nvAdd(s, link, Qt::AlignLeft);
    } else {
        auto* s = nvHStack(16, {}, box);
        s->addWidget(text, 1, Qt::AlignTop);
        if (link)
            s->addWidget(link, 0, Qt::AlignTop);
    }
    return box;
}

void NVSpendNotice::refreshLive()
{
    const qint64 d = digit();
    const bool isFailed = std::holds_alternative<NVNoticePhase::Failed>(m_phase.value);
    const bool spending = std::holds_alternative<NVNoticePhase::Spending>(m_phase.value);
    const bool ask = askAgain();
    const double left = lockLeft();
    if (m_ring) {
        double fraction = 1;
        // The ring fills as the lock runs down: a span of 5 with 2 left gives 0.6. It is full once
        // the lock is over or when asking again. The span is held above zero for the division.
        if (left > 0 && !ask) {
            const double span = std::max(lockSpan(), 0.001);
            fraction = std::clamp((span - left) / span, 0.0, 1.0);
        }
        // The ring shows a number only in a locked question; in all other states it is given 0.
        const qint64 shown = left > 0 && !ask && m_phase.isQuestion() ? d : 0;
        // The ring glides an eighth of a second each time the count moves on, whatever it shows.
        const bool moved = m_ringCount && *m_ringCount != d;
        // The first values of a notice are set without a glide, as there is no earlier count to
        // compare with; reduced motion sets them all that way.
        m_ring->setValues(int(shown), fraction,
                          moved && !reduceMotion() ? std::optional(NV::Easing::standard(NV::Duration::tick))
                                                   : std::nullopt);
    }
    m_ringCount = d;
    if (m_yes) {
        const bool ready = left <= 0 && !ask && m_phase.isQuestion();
        QList<NVNoticeButton::Line> lines;
        if (ask) {
            // Asking again wins over all other labels. The second line appears only if time ran
            // out, not for a failure that came earlier.
            lines.append({nv::tr(QStringLiteral("spend.x.askAgain")), T::button, 1});
            if (expired())
                lines.append({nv::tr(QStringLiteral("spend.x.expired")), T::label, 0.85});
        } else if (spending) {
            lines.append({nv::tr(QStringLiteral("spend.spending")), T::button, 1});
        } else {
            // An open or failed notice shows the wording without seconds. Tabular digits keep the
            // label from shifting sideways as the count changes.
            lines.append({ready || isFailed ? yesText(std::nullopt) : yesText(d), T::button.withTabular(), 1});
        }
        m_yes->setLines(lines);
        // Dimmed to 0.55 while locked or spending; full when a press would do something, and after
        // a failure.
        m_yes->setStrength(ready || ask || isFailed ? 1.0 : 0.55);
        m_yes->setAccessibleName(yesSpokenLabel());
        m_yes->setAccessibleDescription(m_earlyNote.value_or(QString()));
    }
}

void NVSpendNotice::remeasure()
{
    // Before the first layout there is no width, so the hint's 560 stands in.
    const int w = width() > 0 ? width() : int(sizeHint().width());
    for (const Fit f : {Fit::full, Fit::compact}) {
        QWidget* copy = buildForm(f, false);
        copy->hide();
        copy->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The copy's layout is asked directly, so the copy need not be shown or resized.
        const qreal h = copy->layout()->totalHeightForWidth(w);
        (f == Fit::full ? m_fullHeight : m_compactHeight) = h;
        delete copy;
    }
    // Records the width for which both heights hold; resizeEvent() measures again when it differs.
    m_builtWidth = w;
}

void NVSpendNotice::rebuild()
{
    if (m_builtWidth < 0)
        remeasure();
    const Fit fit = fitFor(m_options.room, m_fullHeight, m_compactHeight);
    // Has to be read before the form is deleted, since its widgets lose the focus with it.
    const bool hadFocus = m_form && m_form->isAncestorOf(QApplication::focusWidget());
    m_fit = fit;
    delete m_form;
    // Cleared before the new form is built: no phase creates all of these widgets, and one left
    // over would point at a deleted child.
    m_ring = nullptr;
    m_no = nullptr;
    m_yes = nullptr;
    m_done = nullptr;
    m_messageLine = nullptr;
    m_form = buildForm(fit, true);
    layout()->addWidget(m_form);
    refreshLive();
    if (hadFocus) {
        // Focus returns to the done or the no button, even if it was on yes before, so a rebuild
        // never puts it on the button that pays.
        if (m_done)
            m_done->setFocus(Qt::OtherFocusReason);
        else if (m_no)
            m_no->setFocus(Qt::OtherFocusReason);
    }
    updateGeometry();
    update();
}

QSize NVSpendNotice::sizeHint() const
{
    const int w = width() > 0 ? width() : 560;
    return {w, heightForWidth(w)};
}

int NVSpendNotice::heightForWidth(int width) const
{
    // A scrolling form fills the room whatever its width.
    if (m_fit == Fit::scroll && m_options.room)
        return int(std::floor(*m_options.room));
    if (!m_form || !m_form->layout())
        return 0;
    return m_form->layout()->totalHeightForWidth(width);
}

// ---- Events ------------------------------------------------------------------

void NVSpendNotice::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool spent = std::holds_alternative<NVNoticePhase::Spent>(m_phase.value);
    p.fillRect(rect(), (spent ? NVNoticeLook::night : NV::Notice::surface).resolve(Scheme::light));
}

void NVSpendNotice::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool wasWide = wide();
    if (width() > 0) {
        const bool wideNow = width() >= kWideFrom;
        if (wideNow != m_measuredWide)
            m_measuredWide = wideNow;
    }
    // A change of height alone leaves the measurements valid and costs nothing here.
    if (width() != m_builtWidth) {
        const Fit before = m_fit;
        remeasure();
        // When neither the fit nor the wide layout changes, the existing form just wraps anew and
        // keeps its widgets. A scrolling form is always rebuilt.
        if (fitFor(m_options.room, m_fullHeight, m_compactHeight) != before || wasWide != wide() || before == Fit::scroll)
            rebuild();
    }
}

bool NVSpendNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        if (auto* scroll = qobject_cast<QScrollArea*>(watched))
            if (auto* fade = scroll->findChild<QWidget*>(QStringLiteral("nv.notice.fade"),
                                                         Qt::FindDirectChildrenOnly)) {
                const QRect view = scroll->viewport()->geometry();
                // Covers the last 14 points of the viewport, clear of the scroll bar beside it.
                // For a viewport from 0 to 299, bottom() is 299 and the fade starts at 300 - 14 =
                // 286.
                fade->setGeometry(view.left(), view.bottom() + 1 - int(kFade), view.width(), int(kFade));
                fade->raise();
            }
    return QWidget::eventFilter(watched, event);
}

void NVSpendNotice::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    start();
    RatingFacts facts;
    facts.paymentOpen = true;
    facts.mayAsk = NVRatingHook::mayAsk();
    NVRatingHook::shared().maybeAsk(RatingMoment::payment, facts);
}

void NVSpendNotice::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape means done on the receipt and no on a question or a failure. While Spending it
        // does nothing, but it is still accepted, so it does not travel on to a parent that might
        // close the notice.
        if (std::holds_alternative<NVNoticePhase::Spent>(m_phase.value)) {
            if (m_actions.onDone)
                m_actions.onDone();
        } else if (!std::holds_alternative<NVNoticePhase::Spending>(m_phase.value)) {
            if (m_actions.onNo)
                m_actions.onNo();
        }
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool NVSpendNotice::event(QEvent* event)
{
    // The scope carries the text size and other settings that the heights depend on, hence the new
    // measurement. The constructor sets the scope before any form exists, so the form is checked
    // too.
    if (NVScope::isChange(this, event) && m_form) {
        remeasure();
        rebuild();
    }
    return QWidget::event(event);
}

} // namespace nv
