/*
 * Every change to the sheet takes one path: a member or a store changes, then redraw() builds a
 * new model and hands the complete input to the content widget. The content answers through the
 * action callbacks set in the constructor. A start runs as a chain: start() first sends a site
 * still in the text field, startSession() asks the desk for the session, and started() handles the
 * answer, while m_starting blocks a second start. Desk replies hold the sheet through a QPointer,
 * so one that arrives after the sheet is gone does nothing.
 */
#include "gui/focus/DeepConfirmSheet.h"

#include "core/base/Clock.h"
#include "core/base/Prefs.h"
#include "core/focus/DeepFocusHider.h"
#include "core/focus/DeepSiteAllow.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/FocusRouter.h"
#include "core/focus/NVFocusGoals.h"
#include "core/kit/NVToastCenter.h"
#include "core/kit/V3Clock.h"
#include "core/protection/GuardState.h"
#include "gui/focus/DeepConfirmContent.h"
#include "gui/focus/DesktopAppPicker.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/V3Theme.h"

#include <QPainter>
#include <QPointer>
#include <QScrollArea>

namespace nv {

// The content is created in this delegating call because the base class, built before the members,
// already needs its head and foot.
DeepConfirmSheet::DeepConfirmSheet(qint64 minutes, std::function<void()> onClose, GuardState& state, FocusDesk& desk,
                                   FocusRouter& router, AppChooser chooser, OnMeasure onMeasure, QWidget* parent)
    : DeepConfirmSheet(new DeepConfirmContent(true, {}), minutes, std::move(onClose), state, desk, router,
                       std::move(chooser), std::move(onMeasure), parent)
{
}

// An empty chooser falls back to DesktopAppPicker::choose. The application list is read from the
// preferences once, here; later edits change only m_apps, which startSession() passes to the desk.
DeepConfirmSheet::DeepConfirmSheet(DeepConfirmContent* content, qint64 minutes, std::function<void()> onClose,
                                   GuardState& state, FocusDesk& desk, FocusRouter& router, AppChooser chooser,
                                   OnMeasure onMeasure, QWidget* parent)
    : NVFitSheet(DeepConfirmContent::kWidth, DeepConfirmContent::kPadding, DeepConfirmContent::kSpacing, false,
                 std::move(onMeasure), content->head(), content, content->foot(), parent)
    , m_minutes(minutes)
    , m_onClose(std::move(onClose))
    , m_state(state)
    , m_desk(desk)
    , m_router(router)
    , m_chooser(chooser ? std::move(chooser) : AppChooser(&DesktopAppPicker::choose))
    , m_content(content)
    , m_apps(DeepAppAllow::startList(Prefs::shared().list(FocusDesk::kAppAllowKey)))
{
    setObjectName(QStringLiteral("nv.deep.confirmSheet"));
    DeepConfirmActions actions;
    actions.onRemoveApp = [this](const QString& id) {
        m_apps = DeepAppAllow::removing(id, m_apps);
        redraw();
    };
    actions.onAddApp = [this] { chooseApp(); };
    actions.onAddSite = [this] { addSite(); };
    actions.onRemoveSite = [this](const QString& domain) { removeSite(domain); };
    actions.onStart = [this] { start(); };
    actions.onBack = [this] { back(); };
    // The retry is optional: the first pair of parentheses fetches it, the second runs it.
    actions.onRetryWait = [this] {
        if (m_desk.deepRetry())
            m_desk.deepRetry()();
    };
    // These two setters only store the value and do not redraw, so typing does not rebuild the
    // content; the next redraw() hands the stored values back to it.
    actions.setSiteText = [this](const QString& text) { m_siteText = text; };
    actions.setGoals = [this](const QStringList& lines) { m_goalLines = lines; };
    m_content->setActions(std::move(actions));
    // model() reads both stores, so a change in either can alter what is drawn or whether a start
    // is allowed.
    connect(&m_state, &GuardState::changed, this, &DeepConfirmSheet::redraw);
    connect(&m_desk, &FocusDesk::changed, this, &DeepConfirmSheet::redraw);
    // Looked at every second, drawn again only when the minute it names moves.
    m_clock.setInterval(1000);
    // Each tick builds a model, but the content is touched only when the title differs from the
    // one redraw() last stored.
    connect(&m_clock, &QTimer::timeout, this, [this] {
        if (model().title != m_title)
            redraw();
    });
    m_clock.start();
    redraw();
}

// A snapshot taken at the moment of the call, with the current clock, so two calls can differ.
// That is why start() asks for a new one instead of relying on what was last drawn.
DeepConfirmModel DeepConfirmSheet::model() const
{
    DeepConfirmModel::Input in;
    in.w = V3Words{v3Lang(this)};
    in.minutes = m_minutes;
    in.now = Clock::now();
    in.linked = m_state.account().linked;
    in.deviceID = m_state.account().deviceID;
    in.devices = m_state.accountDevices();
    in.pricing = m_desk.pricing();
    in.limits = m_desk.limits();
    in.openGrants = m_desk.openGrants();
    in.allowedSites = m_desk.deep().allowedSites;
    in.apps = m_apps;
    in.canHide = DeepFocusHider::shared().canHide();
    in.walletRuns = m_state.walletRuns();
    return DeepConfirmModel::make(in);
}

void DeepConfirmSheet::redraw()
{
    DeepConfirmInput in;
    in.model = model();
    in.siteText = m_siteText;
    in.goals = m_goalLines;
    in.starting = m_starting;
    in.failure = m_failure;
    m_content->setInput(in);
    // Stored from the same model that was just drawn; if it lagged behind, the timer would see a
    // difference and redraw every second.
    m_title = in.model.title;
    setAccessibleName(in.model.title);
    // Comes last because the new input can change the height the content needs.
    refit();
}

void DeepConfirmSheet::chooseApp()
{
    const std::optional<QString> id = m_chooser(this);
    // No id or an empty one leaves the list as it was, with nothing to redraw.
    if (!id || id->isEmpty())
        return;
    m_apps = DeepAppAllow::adding(*id, m_apps);
    redraw();
}

// Gives the same two lines as the local checks in addSite() and start(), so a refusal reads alike
// wherever it was found.
QString DeepConfirmSheet::siteRefusal(const FocusReply& reply) const
{
    const V3Words w{v3Lang(this)};
    return w.t(reply.code == u"allow_full" ? QStringLiteral("deep.allowFull") : QStringLiteral("deep.allowBad"));
}

// The text is checked against the current list first, and only a site that is new and fits goes to
// the desk. The other outcomes are settled here and end in the redraw at the bottom.
void DeepConfirmSheet::addSite()
{
    const QString typed = m_siteText.trimmed();
    if (typed.isEmpty())
        return;
    const V3Words w{v3Lang(this)};
    const DeepSiteAllow::Adding r = DeepSiteAllow::adding(typed, m_desk.deep().allowedSites);
    switch (r.kind) {
    // A site already on the list counts as success: the field is cleared and no request is sent.
    case DeepSiteAllow::Adding::Kind::listed:
        m_siteText.clear();
        m_failure.reset();
        break;
    case DeepSiteAllow::Adding::Kind::full: m_failure = w.t(QStringLiteral("deep.allowFull")); break;
    case DeepSiteAllow::Adding::Kind::invalid: m_failure = w.t(QStringLiteral("deep.allowBad")); break;
    case DeepSiteAllow::Adding::Kind::added: {
        QPointer<DeepConfirmSheet> self(this);
        // The last entry of the returned list is taken as the new site, so this relies on adding()
        // appending it. The typed text stays in the field until the desk accepts.
        m_desk.addSite(r.list.last(), [self](const FocusReply& reply) {
            if (!self)
                return;
            if (reply.ok) {
                self->m_siteText.clear();
                self->m_failure.reset();
            } else {
                self->m_failure = self->siteRefusal(reply);
            }
            self->redraw();
        });
        return;
    }
    }
    redraw();
}

// Sends the complete list without the domain, not a single removal. A refusal shows the reply's
// own message if it has one, else the general line.
void DeepConfirmSheet::removeSite(const QString& domain)
{
    QPointer<DeepConfirmSheet> self(this);
    m_desk.replaceSites(DeepAppAllow::removing(domain, m_desk.deep().allowedSites), [self](const FocusReply& reply) {
        if (!self)
            return;
        if (reply.ok)
            self->m_failure.reset();
        else
            self->m_failure = reply.message.value_or(V3Words{v3Lang(self)}.t(QStringLiteral("deep.allowBad")));
        self->redraw();
    });
}

void DeepConfirmSheet::start()
{
    // m_starting is set before any request goes out, so a second click during the wait returns
    // here.
    if (!model().canStart || m_starting)
        return;
    m_starting = true;
    m_failure.reset();
    const V3Words w{v3Lang(this)};
    const QString typed = m_siteText.trimmed();
    if (typed.isEmpty()) {
        startSession();
        return;
    }
    const DeepSiteAllow::Adding r = DeepSiteAllow::adding(typed, m_desk.deep().allowedSites);
    switch (r.kind) {
    case DeepSiteAllow::Adding::Kind::listed:
        m_siteText.clear();
        startSession();
        return;
    // m_starting has to be reset on this path, or every later start would return at the top.
    case DeepSiteAllow::Adding::Kind::full:
    case DeepSiteAllow::Adding::Kind::invalid:
        m_starting = false;
        m_failure = w.t(r.kind == DeepSiteAllow::Adding::Kind::full ? QStringLiteral("deep.allowFull")
                                                                     : QStringLiteral("deep.allowBad"));
        redraw();
        return;
    case DeepSiteAllow::Adding::Kind::added: break;
    }
    redraw();
    // The typed site goes first; a site the engine refuses stops the start
    // with its line and keeps the text, rather than starting without it.
    QPointer<DeepConfirmSheet> self(this);
    m_desk.addSite(r.list.last(), [self](const FocusReply& reply) {
        if (!self)
            return;
        if (!reply.ok) {
            self->m_starting = false;
            self->m_failure = self->siteRefusal(reply);
            self->redraw();
            return;
        }
        // m_starting stays true from the site request through the session request; started()
        // clears it.
        self->m_siteText.clear();
        self->startSession();
    });
}

void DeepConfirmSheet::startSession()
{
    // Shows the starting state, and the field as it now stands, before the desk is asked.
    redraw();
    QPointer<DeepConfirmSheet> self(this);
    m_desk.startDeep(m_minutes, m_apps, [self](const FocusReply& reply) {
        if (self)
            self->started(reply);
    });
}

void DeepConfirmSheet::started(const FocusReply& reply)
{
    // Cleared before the branches, so after any failure the person can try again.
    m_starting = false;
    const V3Words w{v3Lang(this)};
    const QTimeZone tz = QTimeZone::systemTimeZone();
    if (reply.ok) {
        // The end comes from the desk's session when it holds one, else from the chosen minutes
        // and the current clock. The goals and the toast share this value, so they agree on the
        // end.
        std::optional<QDateTime> until;
        if (m_desk.deep().session)
            until = m_desk.deep().session->endsAt;
        if (!until)
            until = DeepConfirmModel::endOf(m_minutes, Clock::now(), tz);
        NVFocusGoals::shared().start(m_goalLines, until);
        NVToast toast;
        toast.glyph = NVStateGlyphKind::check;
        toast.text = w.t(QStringLiteral("toast.deepPaused"), {QuobiStrings::Arg::text(V3Clock::hhmm(*until, tz))});
        NVToastCenter::shared().show(toast);
        // Called last, since the owner may take the sheet down here; no member is touched
        // afterwards.
        if (m_onClose)
            m_onClose();
        return;
    }
    // Without a running wallet, a signed-out reply falls through to the general failure line
    // below.
    if (reply.code == u"signed_out" && m_state.walletRuns()) {
        m_router.setSheet(FocusSheet::focusPageDeep());
        return;
    }
    if (reply.code == u"offline")
        m_failure = w.t(QStringLiteral("deep.needsOnline"));
    else
        m_failure = w.t(QStringLiteral("deep.startFailed"), {QuobiStrings::Arg::text(reply.message.value_or(QString()))});
    redraw();
}

void DeepConfirmSheet::back()
{
    // The chooser comes back fresh, with no length picked.
    m_router.setSheet(FocusSheet::focusPageDeep());
}

// QDialog turns Escape into reject(). The base version is not called, so the dialog does not close
// itself and leaving goes through the router, as with the back action.
void DeepConfirmSheet::reject()
{
    back();
}

// A widget can be shown more than once; m_shown limits the refresh to the first time.
void DeepConfirmSheet::showEvent(QShowEvent* event)
{
    NVFitSheet::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    m_desk.refresh(m_state.account().linked, false);
}

void DeepConfirmSheet::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.fillRect(rect(), env.resolve(env.quobiColors.appBg));
}

} // namespace nv
