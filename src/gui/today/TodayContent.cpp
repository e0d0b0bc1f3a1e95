#include "gui/today/TodayContent.h"

#include "core/account/AccountStore.h"
#include "core/base/Clock.h"
#include "core/display/NVGuardValues.h"
#include "core/display/NVSectorAdapter.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/FocusRouter.h"
#include "core/focus/NVFocusGoals.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/onboarding/PermissionDesk.h"
#include "core/scene/SceneInputs.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/NVFinishProtection.h"
#include "core/growth/HouseAdsDesk.h"
#include "core/rating/NVRatingHook.h"
#include "core/rating/RatingGate.h"
#include "core/selftest/ProtectionTestDesk.h"
#include "core/settingsdesks/RemovalShieldDesk.h"
#include "core/shell/AppRouter.h"
#include "core/today/NVReopenBrowsers.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/TodayFacts.h"
#include "core/focus/FocusDesk.h"
#include "gui/focus/TodayFocusCard.h"
#include "platform/OSInternet.h"
#include "gui/design/NVTypography.h"
#include "gui/focus/KeepBannerView.h"
#include "gui/growth/HouseAdCard.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVFocusKeeper.h"
#include "gui/kit/NVOnShow.h"
#include "gui/kit/NVStack.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/TodayHeroView.h"
#include "gui/mascot/TodaySceneView.h"
#include "gui/onboarding/PermissionExplainerCard.h"
#include "gui/display/UnreadDayCard.h"
#include "gui/today/DiskFullCard.h"
#include "gui/today/HowDoingCard.h"
#include "gui/today/FocusGoalsTodoRow.h"
#include "gui/today/NowCard.h"
#include "gui/today/RemovalShieldOfferCard.h"
#include "gui/today/RemovalShieldTodoRow.h"
#include "gui/today/TodayLayout.h"
#include "gui/today/TodayText.h"
#include "gui/today/TodayTimeRows.h"
#include "gui/today/TodoCard.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

using K = NVNowItem::Kind;

// The focus-time button's "moon.zzz", as a label's symbol beside its text.
constexpr qreal kFocusSymbol = 16, kFocusSymbolGap = 8;

std::optional<TodayPageFacts::SelfTestCheck> failedCheck(const std::optional<NVProtectionTest::Check>& check)
{
    using C = NVProtectionTest::Check;
    using T = TodayPageFacts::SelfTestCheck;
    if (!check)
        return std::nullopt;
    switch (*check) {
    case C::blockPage: return T::blockPage;
    case C::engine: return T::engine;
    case C::certificate: return T::certificate;
    }
    return T::other;
}

QWidget* column(QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // No alignment of its own: an aligned column keeps to its one-line height
    // guess and cuts off wrapped lines. Its place keeps it to its height instead.
    nvVStack(TodayLayout::kColumnSpacing, {}, w);
    return w;
}

} // namespace

TodayContent::TodayContent(GuardState& state, Actions actions, Desks desks, QWidget* parent)
    : QWidget(parent), m_state(state), m_actions(std::move(actions)), m_desks(std::move(desks))
{
    setObjectName(QStringLiteral("nv.today.simple"));
    setAccessibleName(QStringLiteral("Today"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The frame holds the two columns at their greatest width, placed in the page's whole width.
    m_frame = new QWidget(this);
    m_frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* top = nvHStack(0, {}, this);
    top->addStretch(0);
    // The frame fills up to its greatest width before the spacers take any.
    top->addWidget(m_frame, 100);
    top->addStretch(0);
    m_lead = column(m_frame);
    // The hero keeps the scene's inputs fresh itself, on the clock and on every change of the state.
    m_hero = new TodayHeroView(m_state, [this] {
        if (m_actions.onFocusLock)
            m_actions.onFocusLock();
    }, m_lead);
    m_scene = m_hero->scene();
    connect(&FocusRouter::shared(), &FocusRouter::changed, this, [this] { setSceneCovered(m_sceneCovered); });
    // Shown with the page: showing it now would lay it out at a size it never has.
    if (!m_showsHero)
        m_hero->hide();
    m_lead->layout()->addWidget(m_hero);
    m_leadRest = column(m_lead);
    m_lead->layout()->addWidget(m_leadRest);
    m_side = column(m_frame);
    m_sideTop = column(m_side);
    m_sideRest = column(m_side);
    // While a Deep Focus session runs its card leads the side column, above the banner.
    m_focusCard = new TodayFocusCard(m_state, FocusDesk::shared(), platform::OSInternet::shared(), m_side);
    m_focusCard->hide();
    m_side->layout()->addWidget(m_focusCard);
    m_side->layout()->addWidget(m_sideTop);
    m_side->layout()->addWidget(m_sideRest);
    m_sideTop->hide();
    buildSideLasting();
    m_stats.setInterval(kStatsMs);
    m_focus.setInterval(kFocusMs);
    connect(&m_stats, &QTimer::timeout, this, &TodayContent::statsPass);
    connect(&m_focus, &QTimer::timeout, this, &TodayContent::focusPass);
    connect(&SceneActivity::shared(), &SceneActivity::onScreenChanged, this, &TodayContent::followLoops);
    connect(&m_state, &GuardState::changed, this, &TodayContent::redrawSoon);
    connect(&AccountStore::shared(), &AccountStore::changed, this, &TodayContent::redrawSoon);
    // A session's start and end change every time row.
    connect(&FocusDesk::shared(), &FocusDesk::changed, this, &TodayContent::redrawSoon);
    connect(&RemovalShieldDesk::shared(), &RemovalShieldDesk::changed, this, &TodayContent::redrawSoon);
    if (m_desks.permissions)
        connect(m_desks.permissions, &PermissionDesk::changed, this, &TodayContent::redrawSoon);
    if (m_desks.selfTest)
        connect(m_desks.selfTest, &ProtectionTestDesk::changed, this, &TodayContent::redrawSoon);
    if (m_desks.stats)
        connect(m_desks.stats, &StatsDesk::changed, this, &TodayContent::redrawSoon);
    redraw();
    arrange();
}

void TodayContent::buildSideLasting()
{
    QLayout* side = m_side->layout();
    side->addWidget(new HouseAdCard(HouseAdsDesk::shared(), {}, m_side));
    m_time = new TodayTimeRows(m_actions.onExtra, m_side);
    m_time->setObjectName(QStringLiteral("time"));
    side->addWidget(m_time);
    m_focusNow = new NVButton(nv::tr(QStringLiteral("mac.today.focusTime")),
                              {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true}, m_side);
    m_focusNow->setObjectName(QStringLiteral("nv.today.focusNow"));
    m_focusNow->setLeadingSymbol(QStringLiteral("moon.zzz"), kFocusSymbol, kFocusSymbolGap);
    connect(m_focusNow, &QAbstractButton::clicked, this, [this] {
        if (m_actions.onFocusLock)
            m_actions.onFocusLock();
    });
    side->addWidget(m_focusNow);
    m_syncNote = TodayText::label(NV::Typography::callout, NVRoleKey::text2, true, m_side);
    m_syncNote->setObjectName(QStringLiteral("sync"));
    m_syncNote->hide();
    side->addWidget(m_syncNote);
}

void TodayContent::setBanner(QWidget* banner)
{
    banner->setParent(m_sideTop);
    m_sideTop->layout()->addWidget(banner);
    m_sideTop->show();
}

void TodayContent::setRenderWidth(std::optional<qreal> width)
{
    m_renderWidth = width;
    arrange();
}

qreal TodayContent::layoutWidth() const
{
    return m_renderWidth.value_or(m_width + scrollBarRoom());
}

int TodayContent::scrollBarRoom() const
{
    // The columns are arranged for the page's width without its scroll bar: arranged
    // for the width the bar leaves, the bar and the arrangement can bring and take each
    // other without end where one arrangement needs the bar and the other does not.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            return std::max(0, area->maximumViewportSize().width() - area->viewport()->width());
    return 0;
}

bool TodayContent::sideBySide() const
{
    return TodayLayout::sideBySide(layoutWidth());
}

QSize TodayContent::sizeHint() const
{
    return {int(TodayLayout::kRowMax), QWidget::sizeHint().height()};
}

void TodayContent::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_width = QWidget::width();
    arrange();
}

void TodayContent::arrange()
{
    const bool wide = sideBySide();
    if (m_arrangedSideBySide == wide) {
        if (wide)
            m_side->setFixedWidth(int(TodayLayout::sideWidth(layoutWidth())));
        return;
    }
    m_arrangedSideBySide = wide;
    delete m_frame->layout();
    m_side->setMinimumWidth(0);
    m_side->setMaximumWidth(QWIDGETSIZE_MAX);
    if (wide) {
        auto* row = nvHStack(TodayLayout::kGap, {}, m_frame);
        row->addWidget(m_lead, 1, Qt::AlignTop);
        row->addWidget(m_side, 0, Qt::AlignTop);
        m_side->setFixedWidth(int(TodayLayout::sideWidth(layoutWidth())));
        m_frame->setMaximumWidth(int(TodayLayout::kRowMax));
    } else {
        auto* stack = nvVStack(TodayLayout::kStackGap, {}, m_frame);
        stack->addWidget(m_lead);
        stack->addWidget(m_side);
        stack->addStretch(1);
        m_frame->setMaximumWidth(int(TodayLayout::kStackMax));
    }
    // Wide, the frame keeps to the left; stacked, it stands in the middle.
    auto* top = static_cast<QBoxLayout*>(layout());
    top->setStretch(0, wide ? 0 : 1);
    top->setStretch(2, wide ? 0 : 1);
}

void TodayContent::setShowsHero(bool shows)
{
    if (shows == m_showsHero)
        return;
    m_showsHero = shows;
    m_hero->setVisible(shows);
    m_leadKey.reset();
    redraw();
}

void TodayContent::setSceneCovered(bool covered)
{
    m_sceneCovered = covered;
    // A focus sheet covers the hero as much as the page's own sheets do.
    m_hero->setCovered(covered || FocusRouter::shared().sheet().has_value());
}

void TodayContent::redrawSoon()
{
    m_soon.ask();
}

void TodayContent::redraw()
{
    m_soon.done();
    const QDateTime now = Clock::now();
    const TodayFacts facts(m_state, now);
    const QList<NVSector> sectors = NVSectorAdapter::nvSectors(NVGuardValues::withDeepFocus(m_state), now);
    TodayPageFacts::Guard g = TodayPageFacts::Guard::of(m_state, now, sectors);
    g.offDevice = facts.offDevice();
    TodayPageFacts::Desks d = m_desks.values ? m_desks.values() : TodayPageFacts::Desks{};
    d.shieldOfferHidden = d.shieldOfferHidden || RemovalShieldDesk::shared().hidden();
    if (const PermissionDesk* permissions = m_desks.permissions.data()) {
        d.permissionsAnswered = permissions->answered();
        d.permissionsJustAnswered = permissions->justAnswered();
    }
    if (const StatsDesk* stats = m_desks.stats.data(); stats && !d.summary)
        d.summary = stats->summary();
    if (const ProtectionTestDesk* test = m_desks.selfTest.data(); test && !d.selfTestFailed) {
        // A test run again after a failure leaves the failure standing until it passes.
        d.selfTestFailed = failedCheck(test->lastFailure());
        d.selfTestRunning = test->phase().kind == ProtectionTestDesk::Phase::Kind::running;
        if (test->phase().kind == ProtectionTestDesk::Phase::Kind::failed)
            d.selfTestAt = test->phase().at;
        else if (d.selfTestRunning)
            d.selfTestAt = test->lastRun();
    }
    m_now = TodayPageFacts::nowItem(g, d);
    m_focusCard->setVisible(m_now.kind == K::deepFocus);
    buildLead(g, d);
    buildSide(g, d);
}

void TodayContent::buildLead(const TodayPageFacts::Guard& g, const TodayPageFacts::Desks& d)
{
    const TodayFacts facts(m_state, g.now, d.summary);
    const LeadKey key{TodayPageFacts::howDoing(g, d), int(std::min<qint64>(facts.streak().days, HowDoingCard::kFeathers))};
    if (m_leadKey == key)
        return;
    m_leadKey = key;
    const NVFocusKeeper keeper(m_leadRest);
    const TodayLayout::Refill refill(m_leadRest);
    // The mascot's hero takes the title's place while it is part of the page.
    if (!m_showsHero) {
        QLabel* title = TodayText::label(NV::Typography::title, NVRoleKey::text, false, m_leadRest);
        title->setObjectName(QStringLiteral("title"));
        title->setText(TodayText::page(QStringLiteral("today.title")));
        TodayText::markHeader(title);
        m_leadRest->layout()->addWidget(title);
    }

    auto* how = new HowDoingCard(key.how, key.lit, [this] {
        if (m_actions.go)
            m_actions.go(NVDestination::progress);
    }, m_leadRest);
    m_leadRest->layout()->addWidget(how);
    const NVHowDoing shown = key.how;
    const std::optional<NVStatsSummary> summary = d.summary;
    nvOnShow(how, [this, shown, summary] { offerRating(shown, summary); });
}

void TodayContent::offerRating(const NVHowDoing& how, const std::optional<NVStatsSummary>& summary)
{
    const bool goodNews = how.days > 0 || how.todayMinutes
        || (how.line && how.line->kind == NVHowDoing::Line::Kind::wonBack);
    if (!goodNews)
        return;
    const QDateTime now = Clock::now();
    RatingFacts facts;
    facts.goodDays = RatingGate::goodDays(summary ? summary->grid : std::nullopt);
    facts.sheetOpen = m_sceneCovered || FocusRouter::shared().sheet().has_value();
    const V3DeepState& deep = (m_desks.focus ? *m_desks.focus : FocusDesk::shared()).deep();
    facts.deepFocusRunning = deep.active && deep.session;
    facts.focusLockRunning = m_state.focusUntil() && *m_state.focusUntil() > now;
    const QList<QDateTime> passes = m_state.paid().values();
    facts.passRunning = std::any_of(passes.begin(), passes.end(), [&](const QDateTime& until) { return until > now; });
    facts.mayAsk = NVRatingHook::mayAsk();
    NVRatingHook::shared().maybeAsk(RatingMoment::improvement, facts);
}

void TodayContent::buildSide(const TodayPageFacts::Guard& g, const TodayPageFacts::Desks& d)
{
    // The lasting parts follow the state in place, so a control reached by Tab keeps the focus.
    // Passes are sold only where this build has the wallet.
    m_time->setSectors(g.sectors, g.now, g.linked && m_state.walletRuns());
    m_focusNow->setVisible(m_now.kind != K::deepFocus);
    const std::optional<QDateTime> notSynced = m_state.thisMacNotSyncedSince(g.now);
    if (notSynced) {
        m_syncNote->setText(nv::tr(QStringLiteral("mac.sync.notSince"), NVFormat::since(*notSynced, g.now)));
        m_syncNote->setAccessibleName(m_syncNote->text());
    }
    m_syncNote->setVisible(notSynced.has_value());

    const QList<NVTodoRow> rows = TodayPageFacts::todoRows(m_now, g, d);
    // The rows name minutes and clock times: a new minute may change them, a new second not.
    SideKey key{m_now, rows, TodayPageFacts::detail(m_now, g, d), d.noticesForToday, g.now.toSecsSinceEpoch() / 60,
                TodayPageFacts::shieldOfferDue(g, d), m_state.diskFull(), m_state.unreadDay(), d.selfTestRunning};
    if (m_sideKey == key)
        return;
    m_sideKey = key;
    const bool banner = std::any_of(rows.begin(), rows.end(),
                                    [](const NVTodoRow& r) { return r.kind == NVTodoRow::Kind::keepBanner; });
    if (m_keepBanner && banner) {
        m_keepBanner->setParent(this);
    } else if (m_keepBanner) {
        // Gone from the column: a banner that comes back is a new one.
        m_keepBanner->deleteLater();
        m_keepBanner = nullptr;
    }
    const NVFocusKeeper keeper(m_sideRest);
    // Left to Qt's queued show: shown at once, the side column's new cards
    // kept the server's top-up suggestion from opening on a loaded machine.
    TodayLayout::clearLater(m_sideRest);
    QLayout* side = m_sideRest->layout();
    if (key.unreadDay)
        side->addWidget(new UnreadDayCard(*key.unreadDay, g.now, m_sideRest));
    if (key.diskFull)
        side->addWidget(new DiskFullCard(m_sideRest));
    if (!rows.isEmpty())
        side->addWidget(new TodoCard(rows, [this, d, g](const NVTodoRow& row, QWidget* parent) {
            return todoRow(row, d, g, parent);
        }, m_sideRest));
    if (key.shieldOffer)
        side->addWidget(new RemovalShieldOfferCard(m_state, RemovalShieldDesk::shared(), m_sideRest));
    m_sideRest->setVisible(side->count() > 0);
}

QWidget* TodayContent::todoRow(const NVTodoRow& row, const TodayPageFacts::Desks& d, const TodayPageFacts::Guard& g,
                               QWidget* parent)
{
    switch (row.kind) {
    case NVTodoRow::Kind::now: {
        if (row.item.kind == K::notifications && m_desks.permissions)
            return new PermissionExplainerCard(*m_desks.permissions, parent);
        std::function<void()> hide;
        if (row.item.kind == K::signIn)
            hide = [this] {
                TodayPageFacts::hide(QStringLiteral("signin"));
                redraw();
            };
        // "Fix it" runs the self-test again: while it runs its button says so.
        std::optional<QString> busy;
        if (row.item.kind == K::protectionOff && d.selfTestRunning)
            busy = nv::tr(QStringLiteral("mac.selftest.running"));
        return new NowCard(row.item, [this, item = row.item] { act(item); }, hide, TodayPageFacts::detail(row.item, g, d),
                           true, parent, busy);
    }
    case NVTodoRow::Kind::notice: {
        const auto it = std::find_if(d.noticesForToday.begin(), d.noticesForToday.end(),
                                     [&](const TodayPageFacts::Notice& n) { return n.id == row.noticeID; });
        if (it == d.noticesForToday.end())
            return nullptr;
        auto* view = new QWidget(parent);
        view->setObjectName(QStringLiteral("notices"));
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto* line = nvHStack(12, {}, view);
        auto* texts = nvVStack(2);
        QLabel* title = TodayText::label(NV::Typography::bodyDesktop, NVRoleKey::text, true, view, true);
        title->setText(it->title);
        texts->addWidget(title);
        if (!it->body.isEmpty()) {
            QLabel* body = TodayText::label(NV::Typography::callout, NVRoleKey::text2, true, view);
            body->setText(it->body);
            texts->addWidget(body);
        }
        line->addLayout(texts, 1);
        auto* dismiss = new NVButton(nv::tr(QStringLiteral("mac.notices.dismiss")),
                                     {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact, false}, view);
        connect(dismiss, &QAbstractButton::clicked, this, [this, id = it->id] {
            if (m_desks.markNoticeRead)
                m_desks.markNoticeRead(id);
        });
        line->addWidget(dismiss, 0, Qt::AlignTop);
        view->setAccessibleName(it->title);
        return view;
    }
    case NVTodoRow::Kind::keepBanner: {
        if (!m_keepBanner) {
            FocusDesk& focus = m_desks.focus ? *m_desks.focus : FocusDesk::shared();
            m_keepBanner = new KeepBannerView(focus, m_state, FocusRouter::shared(), parent);
            m_keepBanner->setObjectName(QStringLiteral("keep-banner"));
        } else {
            m_keepBanner->setParent(parent);
            m_keepBanner->setVisible(m_keepBanner->content() != nullptr);
        }
        return m_keepBanner;
    }
    case NVTodoRow::Kind::focusGoals: return new FocusGoalsTodoRow(NVFocusGoals::shared(), parent);
    case NVTodoRow::Kind::removalShield: return new RemovalShieldTodoRow(m_state, RemovalShieldDesk::shared(), parent);
    }
    return nullptr;
}

void TodayContent::act(const NVNowItem& item)
{
    const auto settings = [this](NVSettingsPage page) {
        AppRouter::shared().setSettingsPage(page);
        if (m_actions.go)
            m_actions.go(NVDestination::settings);
    };
    switch (item.kind) {
    case K::deviceOff: settings(NVSettingsPage::account); break;
    case K::resting: {
        const QList<NVSector> sectors =
            NVSectorAdapter::nvSectors(NVGuardValues::withDeepFocus(m_state), Clock::now());
        for (const NVSector& s : sectors) {
            using SK = NVSector::State::Kind;
            if (s.key == NVSector::Key::vert)
                continue;
            if (s.state.kind == SK::pending || s.state.kind == SK::focusLock || s.state.kind == SK::closed) {
                if (m_actions.onExtra)
                    m_actions.onExtra(s.id());
                break;
            }
        }
        break;
    }
    case K::protectionOff: {
        // A failed self-test with the engine answering and healthy is tried again here.
        ProtectionTestDesk* test = m_desks.selfTest.data();
        if (test && test->phase().kind == ProtectionTestDesk::Phase::Kind::failed && m_state.engineRunning()
            && !m_state.healthAlarm())
            test->run(m_state.engineVersion());
        else
            settings(NVSettingsPage::protection);
        break;
    }
    case K::finishProtection: {
        // Trusted there and then; a refusal leaves the step on the card. With no
        // file to trust, Protection's page says why and what fixes it.
        auto redrawn = [settings, page = QPointer<TodayContent>(this)](NVFinishProtection::Outcome outcome) {
            if (!page)
                return;
            page->redraw();
            if (outcome == NVFinishProtection::Outcome::nothingToTrust)
                settings(NVSettingsPage::protection);
        };
        if (m_desks.finishProtection)
            m_desks.finishProtection(m_state, redrawn);
        else
            NVFinishProtection::trust(m_state, NVFinishProtection::liveSteps(), redrawn);
        break;
    }
    case K::signIn:
        if (m_actions.onSignIn)
            m_actions.onSignIn();
        break;
    case K::reopenBrowser:
        // The browser quits and starts again by itself; the page notices once
        // it runs anew and offers the next one.
        NVReopenBrowsers::reopen(item.id);
        break;
    case K::deepFocus:
    case K::notifications:
    case K::allGood: break;
    }
}

void TodayContent::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    followLoops();
}

void TodayContent::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    followLoops();
}

void TodayContent::followLoops()
{
    // The loops run while the page is on the screen; a minimised window waits like a hidden page.
    const bool run = isVisible() && SceneActivity::shared().onScreen();
    if (run == m_stats.isActive())
        return;
    if (!run) {
        m_stats.stop();
        m_focus.stop();
        return;
    }
    // Both loops make their first pass at once, then keep their pace.
    statsPass();
    focusPass();
    m_stats.start();
    m_focus.start();
}

void TodayContent::statsPass()
{
    ++m_statsPasses;
    if (m_desks.stats)
        m_desks.stats->refresh(m_state, Clock::now());
    if (m_desks.statsPass)
        m_desks.statsPass();
}

void TodayContent::focusPass()
{
    ++m_focusPasses;
    if (m_desks.focusPass)
        m_desks.focusPass();
}

} // namespace nv
