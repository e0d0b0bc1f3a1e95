/*
 * Builds one of three faces for the Focus Lock and Deep Focus state and swaps it only when what it
 * shows has changed. Store changes and the card's own lock request go through redraw, which arms
 * the timer and then draws; the timer calls draw directly with its own instant. draw compares a
 * text key with that of the face in place, and on a difference deletes the old body and places a
 * new one. A press on an hour pill runs lock, which asks the engine in the background and comes
 * back through the same redraw.
 */
#include "gui/focus/TodayFocusCard.h"

#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/focus/EngineFocusLock.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/FocusLockAnswer.h"
#include "core/focus/FocusRouter.h"
#include "core/kit/V3Clock.h"
#include "core/kit/V3MomentsSchedule.h"
#include "core/protection/GuardState.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/DeepActiveCard.h"
#include "gui/focus/FocusText.h"
#include "gui/focus/TodayOpenFocusButton.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"
#include "gui/kit/V3Art.h"
#include "gui/kit/V3MomentsTimer.h"
#include "gui/kit/V3Theme.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "platform/OSInternet.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

namespace nv {

namespace {

using Arg = QuobiStrings::Arg;

constexpr Color kPlainFill = Color::quobiHex(0xFFFFFF, 0.14);
constexpr Color kPlainLine = Color::quobiHex(0xFFFFFF, 0.22);
// sizeHint and paintEvent both count with these, which keeps the measured width and the drawn
// content in step.
constexpr qreal kPillPadH = 14, kPillPadV = 8, kPillGlyph = 11, kPillGap = 5;

// One capsule of the pill row: a glyph when given, then the title.
class FocusPill : public QAbstractButton {
public:
    FocusPill(const QString& title, const QString& symbol, bool deep, const QString& id, QWidget* parent)
        : QAbstractButton(parent), m_symbol(symbol), m_deep(deep)
    {
        setObjectName(id);
        setText(title);
        setAccessibleName(title);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }
    // The same font, pads and glyph place as in paintEvent, rounded up so that the title is not
    // cut. A title 20.3 wide gives 20.3 + 28 = 48.3, so 49; with a glyph another 11 + 5 makes
    // 64.3, so 65.
    QSize sizeHint() const override
    {
        const QFontMetricsF fm(v3Setting(QuobiTokens::Typography::buttonSm, this).font());
        const qreal glyph = m_symbol.isEmpty() ? 0 : kPillGlyph + kPillGap;
        return {int(std::ceil(fm.horizontalAdvance(text()) + glyph + 2 * kPillPadH)),
                int(std::ceil(fm.height() + 2 * kPillPadV))};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The opacity holds for every paint call after it, so fill, glyph, title and ring fade
        // together.
        if (!isEnabled())
            p.setOpacity(0.5);
        const QRectF r = QRectF(rect());
        const qreal radius = r.height() / 2;
        NVSurface::fill(p, r, radius, env.resolve(m_deep ? QuobiTokens::Deep::focusDeepBg : kPlainFill));
        if (!m_deep)
            NVSurface::insideBorder(p, r, radius, env.resolve(kPlainLine), 1);
        const QColor ink = env.resolve(QuobiTokens::Deep::focusInk);
        // The pen position: the title starts at 14, or at 14 + 11 + 5 = 30 when a glyph comes
        // first.
        qreal x = kPillPadH;
        if (!m_symbol.isEmpty()) {
            NVSymbols::paint(p, m_symbol, QRectF(x, r.center().y() - kPillGlyph / 2, kPillGlyph, kPillGlyph), ink,
                             NVSymbols::Weight::bold);
            x += kPillGlyph + kPillGap;
        }
        p.setFont(v3Setting(QuobiTokens::Typography::buttonSm, this).font());
        p.setPen(ink);
        NVPaintedText::draw(p, r.adjusted(x, 0, -kPillPadH, 0), Qt::AlignLeft | Qt::AlignVCenter, text(), this);
        if (hasFocus())
            NVSurface::insideBorder(p, r, radius, env.resolve(QuobiTokens::Deep::linkInk), 2);
    }

private:
    QString m_symbol;
    bool m_deep;
};

// The idle face's title: the whole row is one button, with its chevron.
class FocusTitleButton : public QAbstractButton {
public:
    static constexpr qreal kChevron = 14;

    explicit FocusTitleButton(QWidget* parent) : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("nv.today.focusCard"));
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    // The size follows the layout that idle() installs on the button, so a row that needs more
    // height at a narrow width gets it. Without a layout the answers are Qt's for no preference:
    // an invalid size, and -1 for the height.
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(); }
    QSize minimumSizeHint() const override { return layout() ? layout()->minimumSize() : QSize(); }
    bool hasHeightForWidth() const override { return layout() && layout()->hasHeightForWidth(); }
    int heightForWidth(int w) const override { return layout() ? layout()->totalHeightForWidth(w) : -1; }

protected:
    // Every gain of focus decides the ring anew: Tab and Shift+Tab set it, while a click, a call
    // from code or the window becoming active again clears it.
    void focusInEvent(QFocusEvent* event) override
    {
        // The ring is for keyboard users.
        m_ring = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
        QAbstractButton::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        m_ring = false;
        QAbstractButton::focusOutEvent(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect());
        NVSymbols::paint(p, QStringLiteral("chevron.right"),
                         QRectF(r.right() - kChevron, r.center().y() - kChevron / 2, kChevron, kChevron),
                         env.resolve(QuobiTokens::Deep::focusInk2), NVSymbols::Weight::semibold);
        if (m_ring && hasFocus())
            NVSurface::insideBorder(p, r, 12, env.resolve(QuobiTokens::Deep::linkInk), 2);
    }

private:
    bool m_ring = false;
};

// Passes no ink to the constructor and pins the caller's colour afterwards, so each line of the
// card states its own ink.
FocusText* focusCardText(const QString& text, const QuobiTextStyle& style, const Color& ink, QWidget* parent)
{
    auto* t = new FocusText(text, style, std::nullopt, true, parent);
    t->setFixedInk(ink);
    return t;
}

} // namespace

// Without a clock the card reads nv::Clock; the name is qualified because Clock alone means this
// class's function type here. The router starts as the shared one, and setRouter can replace it.
TodayFocusCard::TodayFocusCard(GuardState& state, FocusDesk& desk, platform::OSInternet& net, QWidget* parent,
                               Clock clock)
    : QWidget(parent), m_state(state), m_desk(desk), m_net(net),
      m_clock(clock ? std::move(clock) : Clock([] { return nv::Clock::now(); })), m_router(&FocusRouter::shared())
{
    setObjectName(QStringLiteral("nv.today.focus"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // Column and timer must exist before the redraw at the end: armTimer starts the timer and
    // placeBody fills the column.
    m_column = nvVStack(0, {}, this);
    m_timer = new V3MomentsTimer(this, m_clock);
    // The timer's moment goes straight to draw: the schedule it came from still stands, so there
    // is nothing to arm again.
    connect(m_timer, &V3MomentsTimer::moment, this, [this](const QDateTime& at) { draw(at); });
    connect(&m_desk, &FocusDesk::changed, this, &TodayFocusCard::redraw);
    connect(&m_state, &GuardState::changed, this, &TodayFocusCard::redraw);
    redraw();
}

// Each showing asks the desk for fresh data; a change comes back through FocusDesk::changed and
// redraw.
void TodayFocusCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_desk.refresh(m_state.account().linked, false);
}

// Restarts the timer only when its instants differ. The key holds the cancel window's end and the
// lock's end to the millisecond, with a prefix for a deep session: no session and no lock give
// "|", a session without either date gives "deep||". m_schedule starts unset, so the first call
// arms the timer whatever the key.
void TodayFocusCard::armTimer()
{
    const bool deep = m_desk.deep().active && m_desk.deep().session;
    const std::optional<QDateTime> cancelUntil = deep ? m_desk.deep().session->cancelUntil : std::nullopt;
    const std::optional<QDateTime> lockEnd = m_state.focusUntil();
    const QString key = QString(deep ? QStringLiteral("deep|") : QString())
                      + (cancelUntil ? cancelUntil->toString(Qt::ISODateWithMs) : QString()) + u'|'
                      + (lockEnd ? lockEnd->toString(Qt::ISODateWithMs) : QString());
    if (key == m_schedule)
        return;
    m_schedule = key;
    // The idle and locked faces change only when the lock ends; a deep session counts its minutes down.
    m_timer->start(deep ? V3MomentsSchedule::deep(cancelUntil, {lockEnd}) : V3MomentsSchedule::only({lockEnd}));
}

void TodayFocusCard::redraw()
{
    armTimer();
    draw(m_clock());
}

// The router is held by a guarded pointer: once it has been destroyed, the press does nothing.
void TodayFocusCard::openFocus(bool deep)
{
    if (m_router)
        m_router->setSheet(deep ? FocusSheet::focusPageDeep() : FocusSheet::focusPage());
}

// Deep Focus comes before a lock, and a lock before idle. The keys start with deep:, lock: or
// idle:, so two kinds of face cannot share one; an unchanged key leaves the widgets, and with them
// the keyboard focus, where they are.
void TodayFocusCard::draw(const QDateTime& moment)
{
    const V3Words w{v3Lang(this)};
    const V3DeepState& deep = m_desk.deep();
    if (deep.active && deep.session) {
        DeepActiveCard::Inputs in = DeepActiveCard::fromDesk(m_desk, w, moment, [this] { openFocus(false); });
        const QString key = QStringLiteral("deep:") + deep.session->id;
        // The same session gets new inputs in the card that already stands, so its time moves on
        // without a rebuild; another session id builds a new card.
        if (m_face == Face::deep && m_faceKey == key && m_deep) {
            m_deep->setInputs(std::move(in));
            return;
        }
        // m_body may be null here, which delete accepts. It and m_deep are QPointers and turn null
        // by themselves when the widget goes.
        delete m_body;
        m_deep = new DeepActiveCard(std::move(in), m_desk, m_net, this, m_clock);
        m_deep->setRouter(m_router);
        m_body = m_deep;
        m_face = Face::deep;
        m_faceKey = key;
        placeBody();
        return;
    }
    const std::optional<QDateTime>& until = m_state.focusUntil();
    // Strictly later: with a lock until 15:00:00, a draw at exactly 15:00:00 already takes the
    // idle face.
    const bool isLocked = until && *until > moment;
    // The key holds what can change on the face: the end and the language, or the failure, the
    // starting flag and the language. With the language code en and no failure, it reads idle::1en
    // while a lock is being asked for and idle::0en afterwards.
    const QString key = isLocked ? QString(QStringLiteral("lock:") + until->toString(Qt::ISODate) + w.lang)
                                 : QString(QStringLiteral("idle:") + m_failure.value_or(QString()) + u':'
                                           + QString::number(m_starting) + w.lang);
    if (m_faceKey == key && m_body)
        return;
    delete m_body;
    m_face = isLocked ? Face::locked : Face::idle;
    m_faceKey = key;
    m_body = isLocked ? locked(*until) : idle();
    placeBody();
}

// A child added to a parent that is already on screen stays hidden until it is shown, hence the
// call to show.
void TodayFocusCard::placeBody()
{
    m_column->addWidget(m_body);
    // Off the screen the face comes up with the card: shown now, it would be laid out unseen.
    if (isVisible())
        m_body->show();
    // The card's own background depends on m_face, so the card is repainted along with its new
    // body.
    update();
}

// Whatever varies on this face must also be part of the idle key in draw; otherwise draw would
// keep the old widgets.
QWidget* TodayFocusCard::idle()
{
    const V3Words w{v3Lang(this)};
    auto* face = new QWidget(this);
    auto* column = nvVStack(10, {kPad, kPad, kPad, kPad}, face);

    auto* title = new FocusTitleButton(face);
    auto* row = nvHStack(12, {}, title);
    auto* art = new V3Art(QStringLiteral("quobi_24_sleepy"), kArt, title);
    row->addWidget(art, 0, Qt::AlignVCenter);
    auto* words = nvVStack(2);
    const QString heading = w.t(QStringLiteral("focus.cardTitle"));
    const QString text = w.t(QStringLiteral("focus.cardText"));
    words->addWidget(focusCardText(heading, QuobiTokens::Typography::sheetTitle, QuobiTokens::Deep::focusInk, title));
    words->addWidget(focusCardText(text, QuobiTokens::Typography::small, QuobiTokens::Deep::focusInk2, title));
    row->addLayout(words, 1);
    row->addSpacing(int(FocusTitleButton::kChevron) + 4); // the chevron's place
    // The art and the lines lie over the button and would take the press; letting it through makes
    // the whole row one target. This has to run after the last child has been added.
    for (QWidget* child : title->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    title->setAccessibleName(heading + QStringLiteral(". ") + text);
    title->setAccessibleDescription(w.t(QStringLiteral("focus.open")));
    connect(title, &QAbstractButton::clicked, this, [this] { openFocus(false); });
    column->addWidget(title);

    auto* pills = new QWidget(face);
    auto* pillRow = nvHStack(8, {}, pills);
    // The names come out as nv.today.focus1h and nv.today.focus2h; each handler keeps its own copy
    // of hours.
    for (const int hours : {1, 2}) {
        auto* pill = new FocusPill(w.t(QStringLiteral("focus.h"), {Arg::text(QString::number(hours))}), QString(), false,
                                   QStringLiteral("nv.today.focus%1h").arg(hours), pills);
        connect(pill, &QAbstractButton::clicked, this, [this, hours] { lock(hours); });
        pillRow->addWidget(pill);
    }
    auto* deepPill = new FocusPill(w.t(QStringLiteral("focus.mode.deep")), QStringLiteral("lock.fill"), true,
                                   QStringLiteral("nv.today.focusDeep"), pills);
    connect(deepPill, &QAbstractButton::clicked, this, [this] { openFocus(true); });
    pillRow->addWidget(deepPill);
    pillRow->addStretch();
    // Disabling the holder disables the deep pill along with the hour pills until the engine has
    // answered.
    pills->setEnabled(!m_starting);
    column->addWidget(pills);

    if (m_failure) {
        FocusText* failure = focusCardText(*m_failure, QuobiTokens::Typography::small, QuobiTokens::Deep::warnInk, face);
        failure->setObjectName(QStringLiteral("failure"));
        column->addWidget(failure);
    }
    return face;
}

// Prints the end in the system's time zone. There are no pills here: while a lock runs, the one
// control on this face is the way to the focus page.
QWidget* TodayFocusCard::locked(const QDateTime& until)
{
    const V3Words w{v3Lang(this)};
    auto* face = new QWidget(this);
    auto* row = nvHStack(12, {kPad, kPad, kPad, kPad}, face);
    row->addWidget(new V3Art(QStringLiteral("quobi_24_sleepy"), kArt, face), 0, Qt::AlignTop);
    auto* column = nvVStack(2);
    auto* group = new QWidget(face);
    group->setObjectName(QStringLiteral("nv.today.focusLocked"));
    auto* lines = nvVStack(2, {}, group);
    const QString headline = w.t(QStringLiteral("focus.lockedUntil"),
                                 {Arg::text(V3Clock::hhmm(until, QTimeZone::systemTimeZone()))});
    const QString cant = w.t(QStringLiteral("focus.cantEnd"));
    lines->addWidget(focusCardText(headline, QuobiTokens::Typography::sheetTitle, QuobiTokens::Deep::focusInk, group));
    lines->addWidget(focusCardText(cant, QuobiTokens::Typography::small, QuobiTokens::Deep::focusInk2, group));
    // Read as one element.
    group->setAccessibleName(headline + QStringLiteral(". ") + cant);
    column->addWidget(group);
    column->addSpacing(6);
    column->addWidget(new TodayOpenFocusButton(w.t(QStringLiteral("focus.open")), [this] { openFocus(false); }, face), 0,
                      Qt::AlignLeft);
    row->addLayout(column, 1);
    return face;
}

// Clears the old failure, redraws with the pills disabled and then sends the engine the end of the
// lock. Two hours asked for at 14:05 make an end at 16:05.
void TodayFocusCard::lock(int hours)
{
    // lock is public, so disabled pills alone would not keep out a second request while one is
    // under way.
    if (m_starting)
        return;
    m_starting = true;
    m_failure.reset();
    redraw();
    QuobiSoundPlayer::shared().play(QuobiSfx::tap, QuobiSoundPlace::today, 1.0);
    const QDateTime until = m_clock().addSecs(qint64(hours) * 3600);
    // The protection store takes the answer even once the card has gone.
    QPointer<TodayFocusCard> self(this);
    GuardState* state = &m_state;
    // Read now, because the card it is read from may be gone when the answer comes.
    const QString lang = v3Lang(this);
    inBackground(state, [until] { return Engine::startFocus(until); }, [self, state, until, lang](const EngineResult& r) {
        // This step needs only the state, not the card; the card, if it still exists, just
        // reflects the outcome.
        const FocusLockAnswer answer = FocusLockAnswer::take(*state, r, until);
        if (self) {
            // Cleared before redraw: the flag is part of the idle key and decides whether the
            // pills are enabled.
            self->m_starting = false;
            if (!answer.ok)
                self->m_failure = answer.failure;
            self->redraw();
        }
        if (!answer.ok)
            return;
        // A refusal is told on the card, a success in the toast, which needs only the language.
        answer.toast(lang);
    });
}

void TodayFocusCard::paintEvent(QPaintEvent*)
{
    // The deep card draws its own face.
    if (m_face != Face::deep)
        DeepActiveCard::paintFace(this, kRadius);
}

} // namespace nv
