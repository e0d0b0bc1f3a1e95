/*
 * Every change ends in redraw, which builds a fresh model from the guard state, the focus desk and
 * the internet watch, adds the sheet's own fields and passes the whole input to the content. The
 * content answers through the callbacks set in the constructor, and these change a field or ask
 * the desk to refresh. A start goes one of two ways: to the router with the minutes, or to the
 * engine in the background, with m_locking set until the answer arrives.
 */
#include "gui/focus/FocusPageSheet.h"

#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/focus/DeepFocusHider.h"
#include "core/focus/EngineFocusLock.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/FocusLockAnswer.h"
#include "core/focus/FocusRouter.h"
#include "core/kit/V3Clock.h"
#include "core/protection/GuardState.h"
#include "gui/account/SignInSheet.h"
#include "gui/focus/FocusPageContent.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/V3Theme.h"
#include "platform/OSInternet.h"

#include <QPainter>
#include <QPointer>
#include <QScrollArea>

namespace nv {

FocusPageSheet::FocusPageSheet(FocusPageModel::Mode startMode, std::function<void()> onClose, GuardState& state,
                               FocusDesk& desk, platform::OSInternet& net, FocusRouter& router, OnMeasure onMeasure,
                               QWidget* parent)
    : FocusPageSheet(new FocusPageContent(true, {}), startMode, std::move(onClose), state, desk, net, router,
                     std::move(onMeasure), parent)
{
}

// The content is made before this constructor runs because the base class already needs its title
// row and start block, and a base is constructed ahead of the members.
FocusPageSheet::FocusPageSheet(FocusPageContent* content, FocusPageModel::Mode startMode, std::function<void()> onClose,
                               GuardState& state, FocusDesk& desk, platform::OSInternet& net, FocusRouter& router,
                               OnMeasure onMeasure, QWidget* parent)
    : NVFitSheet(kWidth, kPadding, kSpacing, false, std::move(onMeasure), content->titleRow(), content,
                 content->startBlock(), parent)
    , m_onClose(std::move(onClose))
    , m_state(state)
    , m_desk(desk)
    , m_net(net)
    , m_router(router)
    , m_content(content)
    , m_mode(startMode)
{
    setObjectName(QStringLiteral("nv.focus.page"));
    FocusPageActions actions;
    actions.setMode = [this](FocusPageModel::Mode mode) { setMode(mode); };
    actions.setPicked = [this](qint64 minutes) { setPicked(minutes); };
    actions.onStart = [this] { start(); };
    actions.onClose = [this] { reject(); };
    actions.onSignedIn = [this] {
        // The note is stored as finished text in the language of this moment, so a later change of
        // language does not reword it.
        m_note = V3Words{v3Lang(this)}.t(QStringLiteral("mc.deep.signedIn"));
        m_desk.refresh(true, true);
        redraw();
    };
    actions.onRetryOnline = [this] { m_desk.refresh(m_state.account().linked, true); };
    actions.signIn = SignInFlow::Backend::live(&m_state);
    actions.linked = [this] { return m_state.account().linked; };
    // This factory captures the state and not the sheet, so the sign-in sheet it makes does not
    // depend on this one.
    actions.resumeSheet = [state = &m_state](const SignInResume& resume, QWidget* over) -> QDialog* {
        return new SignInSheet(SignInFlow::Backend::live(state), resume, over);
    };
    m_content->setActions(std::move(actions));
    connect(&m_state, &GuardState::changed, this, &FocusPageSheet::redraw);
    connect(&m_desk, &FocusDesk::changed, this, &FocusPageSheet::redraw);
    connect(&m_net, &platform::OSInternet::changed, this, &FocusPageSheet::redraw);
    // The signals only tell of later changes, so the first picture is drawn by hand.
    redraw();
}

// Nothing is cached: each call reads the stores and the clock again. That lets start judge by the
// state at the press and not by what was last drawn.
FocusPageModel FocusPageSheet::model() const
{
    FocusPageModel m;
    m.w = V3Words{v3Lang(this)};
    m.mode = m_mode;
    m.picked = m_picked;
    m.durations = FocusPageModel::offered(m_desk.pricing());
    m.now = Clock::now();
    m.tz = QTimeZone::systemTimeZone();
    m.signedIn = m_state.account().linked;
    m.pricing = m_desk.pricing();
    m.focusLockUntil = m_state.focusUntil();
    // Without an active session deepRunning keeps its default, and redraw decides by it whether
    // the foot shows.
    if (m_desk.deep().active)
        m.deepRunning = m_desk.deep().session;
    if (const std::optional<V3Limits>& limits = m_desk.limits())
        m.wallet = limits->wallet();
    m.internetWorks = m_net.works();
    m.canHide = DeepFocusHider::shared().canHide();
    m.accountsInBuild = m_state.walletRuns();
    return m;
}

// The foot is shown or hidden before refit, so that the sheet is fitted to the parts it will
// really have.
void FocusPageSheet::redraw()
{
    FocusPageInput in;
    in.model = model();
    in.mode = m_mode;
    in.picked = m_picked;
    in.locking = m_locking;
    in.failure = m_failure;
    in.deep = m_desk.deep();
    in.pricing = m_desk.pricing();
    in.liveClock = true;
    in.note = m_note;
    m_content->setInput(in);
    setAccessibleName(m_content->titleText());
    // The foot is empty while a session runs.
    footPart()->setVisible(!in.model.deepRunning);
    refit();
}

void FocusPageSheet::setMode(FocusPageModel::Mode mode)
{
    if (m_mode == mode)
        return;
    // The picked length is kept when the mode changes.
    m_mode = mode;
    redraw();
}

void FocusPageSheet::setPicked(qint64 minutes)
{
    if (m_picked == minutes)
        return;
    m_picked = minutes;
    redraw();
}

void FocusPageSheet::start()
{
    const FocusPageModel m = model();
    if (!m.canStart() || !m.picked || !m_picked)
        return;
    // A pick of 0 is no length but stands for the next 07:00 in the model's time zone. A pick of
    // 50 ends 50 * 60 = 3000 seconds after the moment that canStart was judged at.
    const QDateTime end = *m.picked == 0 ? V3Clock::next0700(m.now, m.tz) : m.now.addSecs(*m.picked * 60);
    if (m_mode == FocusPageModel::Mode::deep) {
        // Only the minutes are passed on, not the end computed above, so the 07:00 choice arrives
        // there as 0.
        m_router.setSheet(FocusSheet::deepConfirm(*m_picked));
        return;
    }
    // A second press while a lock is under way is ignored.
    if (m_locking)
        return;
    m_locking = true;
    m_failure.reset();
    redraw();
    // The protection store takes the answer even once the page has gone.
    QPointer<FocusPageSheet> self(this);
    // The state and the language are taken out now because the callback may run after the sheet is
    // destroyed, when self is null and no member can be read. The state itself must outlive the
    // call.
    GuardState* state = &m_state;
    const QString lang = v3Lang(this);
    inBackground(state, [end] { return Engine::startFocus(end); }, [self, state, end, lang](const EngineResult& r) {
        if (self) {
            // Cleared before the answer is taken, so that a redraw set off by the state in between
            // no longer shows a lock under way.
            self->m_locking = false;
        }
        const FocusLockAnswer answer = FocusLockAnswer::take(*state, r, end);
        if (!answer.ok) {
            if (self) {
                self->m_failure = answer.failure;
                self->redraw();
            }
            return;
        }
        answer.toast(lang);
        if (self)
            self->reject();
    });
}

void FocusPageSheet::showEvent(QShowEvent* event)
{
    NVFitSheet::showEvent(event);
    // A widget can get several show events in its life; the desk is asked only at the first.
    if (m_shown)
        return;
    m_shown = true;
    m_desk.refresh(m_state.account().linked, true);
}

void FocusPageSheet::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.fillRect(rect(), env.resolve(env.quobiColors.appBg));
}

// With a close callback the sheet does not close itself but leaves that to its owner.
// FocusSheetsHost empties the router and then calls done on the dialog, which in QDialog does not
// lead back here.
void FocusPageSheet::reject()
{
    if (m_onClose)
        m_onClose();
    else
        NVFitSheet::reject();
}

} // namespace nv
