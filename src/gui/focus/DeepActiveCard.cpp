/*
 * Shows a running deep focus session with its exit panel and any wait step. The card works from a
 * snapshot, m_in, and draw() turns it and a moment into texts and a DeepExitModel for the panel.
 * Redraws come from new inputs, the moments timer, and changes in the desk or the network. Presses
 * in the panel go the other way, to the desk or to the router's sheet, and the outcome of some is
 * told by a toast.
 */
#include "gui/focus/DeepActiveCard.h"

#include "core/base/Clock.h"
#include "core/focus/DeepFocusHider.h"
#include "core/focus/DeepStakeModel.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/FocusRouter.h"
#include "core/focus/V3SpendFlow.h"
#include "core/kit/NVToastCenter.h"
#include "core/kit/NVWaitStep.h"
#include "core/kit/V3Clock.h"
#include "core/kit/V3MomentsSchedule.h"
#include "core/l10n/NVText.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/DeepExitPanel.h"
#include "gui/focus/FocusText.h"
#include "gui/focus/TodayOpenFocusButton.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/QuobiWait.h"
#include "gui/kit/V3Art.h"
#include "gui/kit/V3MomentsTimer.h"
#include "gui/kit/V3Theme.h"
#include "platform/OSInternet.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>

namespace nv {

namespace {

using Arg = QuobiStrings::Arg;

// A free function, so that reply callbacks can use it without holding on to the card.
void cardToast(NVStateGlyphKind glyph, const QString& text)
{
    NVToast t;
    t.glyph = glyph;
    t.text = text;
    NVToastCenter::shared().show(t);
}

} // namespace

// Takes a snapshot of the desk. The time zone is not filled in here, so a caller that needs a
// particular one sets it afterwards.
DeepActiveCard::Inputs DeepActiveCard::fromDesk(const FocusDesk& desk, const V3Words& w, std::optional<QDateTime> now,
                                                std::function<void()> onOpenFocus)
{
    Inputs in;
    // Without a session an empty one stands in, and the code below handles its missing end time.
    in.session = desk.deep().session.value_or(V3DeepSession());
    in.pricing = desk.pricing();
    in.deep = desk.deep();
    in.w = w;
    in.now = std::move(now);
    if (desk.limits())
        in.wallet = desk.limits()->wallet();
    in.onOpenFocus = std::move(onOpenFocus);
    in.canHide = DeepFocusHider::shared().canHide();
    return in;
}

bool DeepActiveCard::payFailed(const std::optional<QDateTime>& at, const QDateTime& current)
{
    // The window is in seconds and the difference in milliseconds. The end is exclusive, and no
    // recorded failure gives false.
    return at && double(at->msecsTo(current)) < kPayFailedWindow * 1000;
}

bool DeepActiveCard::reconnected(const std::optional<QDateTime>& reconnectAt, const QDateTime& moment)
{
    if (!reconnectAt)
        return false;
    // Positive once the moment lies after the reconnect time. The window opens kReconnectBefore
    // seconds ahead of it, start included, and closes kReconnectAfter seconds later, end excluded.
    const double after = double(reconnectAt->msecsTo(moment)) / 1000.0;
    return after >= -kReconnectBefore && after < kReconnectAfter;
}

// The desk and the network are kept by reference and must outlive the card. An empty clock falls
// back to the application's own, so a caller can supply another source of time.
DeepActiveCard::DeepActiveCard(Inputs inputs, FocusDesk& desk, platform::OSInternet& net, QWidget* parent, Clock clock)
    : QWidget(parent), m_in(std::move(inputs)), m_desk(desk), m_net(net),
      m_clock(clock ? std::move(clock) : Clock([] { return nv::Clock::now(); })), m_router(&FocusRouter::shared())
{
    setObjectName(QStringLiteral("nv.deep.active"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* column = nvVStack(kSpacing, {kPad, kPad, kPad, kPad}, this);
    m_header = new QWidget(this);
    auto* header = nvHStack(10, {}, m_header);
    header->addWidget(new V3Art(QStringLiteral("quobi_24_sleepy"), kArt, this), 0, Qt::AlignVCenter);
    auto* words = nvVStack(2);
    m_title = new FocusText(QString(), QuobiTokens::Typography::sheetTitle, std::nullopt, true, this);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setFixedInk(QuobiTokens::Deep::focusInk);
    m_line = new FocusText(QString(), QuobiTokens::Typography::small, std::nullopt, true, this);
    m_line->setFixedInk(QuobiTokens::Deep::ink2);
    words->addWidget(m_title);
    words->addWidget(m_line);
    header->addLayout(words, 1);
    column->addWidget(m_header);
    // The model is still empty at this point; the setInputs() call at the end of the constructor
    // delivers the first real one.
    m_panel = new DeepExitPanel(m_model, m_in.session,
                                {[this] { cancel(); }, [this] { takeBreak(); },
                                 [this](const QString& code) { slowExit(code); }, [this] { keepFocusing(); }},
                                this);
    column->addWidget(m_panel);
    // Reads the callback from m_in at the press, so inputs set later take effect without
    // connecting again.
    m_open = new TodayOpenFocusButton(QString(), [this] {
        if (m_in.onOpenFocus)
            m_in.onOpenFocus();
    }, this);
    column->addWidget(m_open, 0, Qt::AlignLeft);

    m_timer = new V3MomentsTimer(this, m_clock);
    connect(m_timer, &V3MomentsTimer::moment, this, [this](const QDateTime& at) { draw(at); });
    connect(&m_desk, &FocusDesk::changed, this, [this] {
        // When the desk has no active session the last snapshot stays. The redraw below still
        // runs, since the wait step and the payment state are read from the desk directly.
        if (m_follows && m_desk.deep().active && m_desk.deep().session) {
            // The words, fixed moment, callback and time zone belong to the embedder and are
            // carried over; the rest is taken afresh from the desk.
            Inputs next = fromDesk(m_desk, m_in.w, m_in.now, m_in.onOpenFocus);
            next.tz = m_in.tz;
            m_in = next;
            armTimer();
        }
        redraw();
    });
    connect(&m_net, &platform::OSInternet::changed, this, &DeepActiveCard::redraw);
    // Must come last: it arms the timer and draws, which needs the labels, panel, button and timer
    // made above.
    setInputs(m_in);
}

void DeepActiveCard::setFollowsDesk(bool follows)
{
    // Takes effect at the desk's next change; nothing is redrawn here.
    m_follows = follows;
}

void DeepActiveCard::setInputs(Inputs inputs)
{
    m_in = std::move(inputs);
    armTimer();
    redraw();
}

void DeepActiveCard::armTimer()
{
    // A fixed moment is the embedder's clock; otherwise the card keeps its own.
    if (m_in.now) {
        m_timer->stop();
        // Forgetting the armed state lets the timer start again if later inputs carry no fixed
        // moment.
        m_armed = false;
        return;
    }
    // The schedule depends on cancelUntil alone, so an unchanged value leaves the running timer as
    // it is instead of restarting it at each desk change.
    if (m_armed && m_armedFor == m_in.session.cancelUntil)
        return;
    m_armed = true;
    m_armedFor = m_in.session.cancelUntil;
    m_timer->start(V3MomentsSchedule::deep(m_in.session.cancelUntil));
}

void DeepActiveCard::redraw()
{
    draw(m_in.now.value_or(m_clock()));
}

// Mixes two sources: the session, prices and wallet come from the snapshot, while the payment
// failure, the network state and the slow exit's use are asked for live.
DeepExitModel DeepActiveCard::modelAt(const QDateTime& moment) const
{
    DeepExitModel::Input in;
    in.session = m_in.session;
    in.pricing = m_in.pricing;
    in.now = moment;
    in.tz = m_in.tz;
    in.w = m_in.w;
    in.offline = m_in.deep.offline;
    // Measured against the system clock, also when the embedder fixes the moment.
    in.payFailed = payFailed(m_desk.payFailedAt(), m_clock());
    in.wallet = m_in.wallet;
    in.reconnected = reconnected(m_in.deep.reconnectAt, moment);
    in.internetWorks = m_net.works();
    in.slowUsedToday = m_desk.slowUsedToday(moment);
    return DeepExitModel(in);
}

void DeepActiveCard::draw(const QDateTime& moment)
{
    m_drawnAt = moment;
    const V3Words& w = m_in.w;
    // A session without an end time shows the drawn moment instead.
    const QString end = V3Clock::hhmm(m_in.session.endsAt.value_or(moment), m_in.tz);
    const QString title = w.t(QStringLiteral("deep.activeTitle"), {Arg::text(end)});
    m_title->setText(title);
    m_title->setAccessibleName(title);
    const QString line = DeepRulesModel::hidingLine(w, m_in.canHide);
    m_line->setText(line);
    m_line->setAccessibleName(line);
    // The model is stored before the panel gets it, together with the session it was built from.
    m_model = modelAt(moment);
    m_panel->setModel(m_model, m_in.session);
    showWait();
    // Hidden without a callback, and also in panel-only mode.
    m_open->setVisible(bool(m_in.onOpenFocus) && !m_panelOnly);
    if (m_in.onOpenFocus) {
        const QString open = w.t(QStringLiteral("focus.open"));
        m_open->setText(open);
        m_open->setAccessibleName(open);
        // The new text may need another width, so the layout is told to ask again.
        m_open->updateGeometry();
    }
}

void DeepActiveCard::showWait()
{
    const std::optional<NVWaitStep>& step = m_desk.deepWait();
    const std::optional<int> key = step ? std::optional<int>(int(*step)) : std::nullopt;
    // draw() calls this each time, so an unchanged step must keep its widget rather than replace
    // it. A step whose widget is gone is built anew.
    if (key == m_waitStep && (m_wait || !step))
        return;
    m_waitStep = key;
    delete m_wait;
    if (!step)
        return;
    const QString lang = m_in.w.lang;
    QuobiWait::Options o;
    if (*step == NVWaitStep::install)
        o.slowLine = nv::tr(QStringLiteral("wait.mac.installSlow"), inLanguage(lang));
    else if (*step == NVWaitStep::permissions)
        o.slowLine = nv::tr(QStringLiteral("wait.mac.permissionsSlow"), inLanguage(lang));
    // Steps that may not be retried get no handler. The guarded pointer makes a late tap harmless
    // once the desk has been destroyed.
    if (NVWaitSteps::mayRetry(*step))
        o.onRetry = [desk = QPointer<FocusDesk>(&m_desk)] {
            // The retry that holds at the tap, if any.
            if (desk && desk->deepRetry())
                desk->deepRetry()();
        };
    o.compact = true;
    o.language = lang;
    m_wait = new QuobiWait(NVWaitSteps::line(*step, lang), o, this);
    v3Theme(m_wait, QuobiWorld::free, QuobiMode::dark);
    // Placed right after the panel and so above the open button; the position is looked up because
    // it depends on the layout's present items.
    static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->indexOf(m_panel) + 1, m_wait);
    m_wait->show();
}

void DeepActiveCard::cancel()
{
    // The words are copied into the callback, which does not capture the card and so can run after
    // it is gone.
    const V3Words w = m_in.w;
    m_desk.cancelDeep([w](const FocusReply& reply) {
        // The order matters: an offline reply gets its own wording even if it carries a message,
        // and the last text serves a refusal with neither.
        if (reply.ok)
            cardToast(NVStateGlyphKind::check, w.t(QStringLiteral("toast.deepCancelled")));
        else if (reply.code == QStringLiteral("offline"))
            cardToast(NVStateGlyphKind::warning, w.t(QStringLiteral("deep.cancelOffline")));
        else if (reply.message)
            cardToast(NVStateGlyphKind::warning, *reply.message);
        else
            cardToast(NVStateGlyphKind::warning, w.t(QStringLiteral("deep.cancelOver")));
    });
}

void DeepActiveCard::takeBreak()
{
    if (!m_router)
        return;
    // Without an end time the flow receives an invalid date.
    const QDateTime ends = m_in.session.endsAt.value_or(QDateTime());
    m_router->setSheet(FocusSheet::deepBreak(
        std::make_shared<V3SpendFlow>(V3SpendFlow::Kind::deepBreak(m_in.session.id, ends))));
}

void DeepActiveCard::slowExit(const QString& reason)
{
    const V3Words w = m_in.w;
    m_desk.slowExit(reason, [w](const FocusReply& reply) {
        // Success is silent here; a refusal alone raises a toast.
        if (!reply.ok)
            cardToast(NVStateGlyphKind::warning, DeepToasts::slowRefused(reply, w));
    });
}

void DeepActiveCard::keepFocusing()
{
    // The reply is ignored, so a refusal is not reported at this point.
    m_desk.keepFocusing([](const FocusReply&) {});
}

// Paints the gradient from corner to corner on the widget passed in, with the colours of that
// widget's own environment.
void DeepActiveCard::paintFace(QWidget* card, qreal radius)
{
    const NVViewEnv env = NVViewEnv::of(card);
    QPainter p(card);
    const QRectF r = QRectF(card->rect());
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, env.resolve(QuobiTokens::Deep::focusTop));
    g.setColorAt(1, env.resolve(QuobiTokens::Deep::focusBottom));
    NVSurface::gradientFill(p, r, radius, g);
}

// Strips the card to its panel: no header, padding, open button or background, so that a host can
// supply its own surface. It can be switched back.
void DeepActiveCard::setPanelOnly(bool only)
{
    m_panelOnly = only;
    m_header->setVisible(!only);
    const qreal pad = only ? 0 : kPad;
    layout()->setContentsMargins(int(pad), int(pad), int(pad), int(pad));
    // The open button's visibility depends on the flag and is settled in draw(); the update()
    // after it repaints the background.
    redraw();
    update();
}

void DeepActiveCard::paintEvent(QPaintEvent*)
{
    if (!m_panelOnly)
        paintFace(this, kRadius);
}

} // namespace nv
