#include "gui/today/TodayScreen.h"

#include "core/focus/FocusRouter.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/UpdateGateDesk.h"
#include "core/setup/NVAdjustCopy.h"
#include "core/shell/AppRouter.h"
#include "gui/display/QuobiWorlds.h"
#include "gui/focus/FocusLockSheet.h"
#include "gui/focus/FocusSheetsHost.h"
#include "gui/kit/NVFitSheet.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScreen.h"
#include "gui/kit/NVStack.h"
#include "gui/rules/DaysCountSheet.h"
#include "gui/today/ExtraTimeSheet.h"

#include <QScopedValueRollback>
#include <QTimer>

namespace nv {

TodayScreen::Sheets TodayScreen::Sheets::fallback()
{
    // Without a sign-in sheet of its own the page sends the person to the account settings.
    Sheets s;
    s.signIn = [](QWidget*) -> QWidget* {
        AppRouter::shared().open(AppRouter::Destination::account, true);
        return nullptr;
    };
    // The focus page and a deep-focus request go through the focus router,
    // whose host the page holds.
    s.deepFocus = [](int minutes) { FocusRouter::shared().setSheet(FocusSheet::deepConfirm(minutes)); };
    s.focusPage = [] { FocusRouter::shared().setSheet(FocusSheet::focusPage()); };
    return s;
}

TodayScreen::TodayScreen(GuardState& state, DoorDesk& doors, Sheets sheets, TodayContent::Desks desks,
                         QWidget* banner, QWidget* parent, UpdateGateDesk* gate)
    : QWidget(parent), m_state(state), m_doors(doors), m_sheets(std::move(sheets)),
      m_gate(gate ? *gate : UpdateGateDesk::shared())
{
    if (!m_sheets.focusSheetUp)
        m_sheets.focusSheetUp = [] { return FocusRouter::shared().sheet().has_value(); };
    if (!m_sheets.focusLock)
        m_sheets.focusLock = [this](QWidget* over) -> QWidget* {
            auto* sheet = new FocusLockSheet(m_state, {}, over);
            sheet->setAttribute(Qt::WA_DeleteOnClose);
            sheet->open();
            return sheet;
        };
    setObjectName(QStringLiteral("today"));
    // The world before the views: each is made in it, not made and then told of it.
    applyWorld();
    auto* outer = nvVStack(0, {}, this);
    auto* screen = new NVScreen(QStringLiteral("Today"), std::nullopt, this);
    outer->addWidget(screen);

    // The content's own buttons open their sheets at once, without the requests' guards.
    TodayContent::Actions actions;
    actions.onExtra = [this](const QString& target) { openExtra(target, std::nullopt); };
    actions.onSignIn = [this] { openSignIn(); };
    actions.onUseWallet = [this](const QString& target) { openSpend(target); };
    actions.onDaysCount = [this] { openDaysCount(); };
    actions.onFocusLock = m_sheets.focusPage;
    actions.go = [](NVDestination tab) { AppRouter::shared().setTab(tab); };
    m_content = new TodayContent(state, std::move(actions), std::move(desks), screen->column());
    screen->content()->addWidget(m_content);
    if (banner)
        m_content->setBanner(banner);

    // Every focus sheet comes up over this page's window.
    m_focusHost = new FocusSheetsHost(FocusRouter::shared(), state, this);

    connect(&m_state, &GuardState::changed, this, &TodayScreen::applyWorld);
    connect(&m_gate, &UpdateGateDesk::gateChanged, this, &TodayScreen::applyHero);
    AppRouter& router = AppRouter::shared();
    connect(&router, &AppRouter::changed, this, [this] {
        if (!isVisible())
            return;
        takeRequests();
        takeSignInRequest();
    });
    applyHero();
}

void TodayScreen::applyWorld()
{
    nvScope(this, {.world = QuobiWorlds::of(m_state)});
}

void TodayScreen::applyHero()
{
    // On unless the engine's gate switches it off.
    m_content->setShowsHero(NVLayoutFlags::on(QStringLiteral("mac_v3_today"), m_gate.gate().flags));
}

ExtraTimeSheet* TodayScreen::extraSheet() const
{
    return m_extra;
}

bool TodayScreen::occupied() const
{
    return m_spend || m_focusLock || m_signIn || m_extra || AppRouter::shared().spendSheetOpen();
}

bool TodayScreen::covered() const
{
    return occupied() || m_daysCount;
}

void TodayScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    takeRequests();
    takeSignInRequest();
}

void TodayScreen::takeRequests()
{
    // Each reset below announces a change; the pass under way takes what is left, in its order.
    if (m_taking)
        return;
    const QScopedValueRollback<bool> taking(m_taking, true);
    AppRouter& router = AppRouter::shared();
    // Every request is taken whether or not it leads to a sheet; one that meets a sheet is dropped.
    const bool busy = occupied();
    if (router.wantsFocusLock()) {
        router.setWantsFocusLock(false);
        if (!busy)
            QTimer::singleShot(kRequestDelayMs, this, [this] {
                if (!m_spend && !m_focusLock && m_sheets.focusLock)
                    watch(m_focusLock = m_sheets.focusLock(window()));
            });
    }
    if (const std::optional<int> minutes = router.wantsDeepMinutes()) {
        router.setWantsDeepMinutes(std::nullopt);
        const bool focusUp = m_sheets.focusSheetUp && m_sheets.focusSheetUp();
        if (!busy && !focusUp)
            QTimer::singleShot(kRequestDelayMs, this, [this, m = *minutes] {
                if (!m_spend && !m_focusLock && m_sheets.deepFocus)
                    m_sheets.deepFocus(m);
            });
    }
    if (const std::optional<AppRouter::FreeAsk> free = router.wantsFree()) {
        router.setWantsFree(std::nullopt);
        if (!busy)
            QTimer::singleShot(kRequestDelayMs, this, [this, ask = *free] {
                if (!m_spend && !m_focusLock && !m_extra)
                    openExtra(ask.target, ask.kind);
            });
    }
    if (const std::optional<QString> target = router.wantsSpend()) {
        router.setWantsSpend(std::nullopt);
        // The spend step does not look at an extra-time sheet.
        if (!busy)
            QTimer::singleShot(kRequestDelayMs, this, [this, t = *target] {
                if (!m_spend && !m_focusLock)
                    openSpend(t);
            });
    }
}

void TodayScreen::takeSignInRequest()
{
    AppRouter& router = AppRouter::shared();
    if (!router.wantsTodaySignIn())
        return;
    router.setWantsTodaySignIn(false);
    QTimer::singleShot(kHandOffDelayMs, this, [this] {
        if (!m_spend && !m_signIn)
            openSignIn();
    });
}

void TodayScreen::openSpend(const QString& target)
{
    if (m_spend || !m_sheets.spend)
        return;
    watch(m_spend = m_sheets.spend(target, window()));
}

void TodayScreen::openSignIn()
{
    if (m_signIn || !m_sheets.signIn)
        return;
    watch(m_signIn = m_sheets.signIn(window()));
}

void TodayScreen::openDaysCount()
{
    if (m_daysCount)
        return;
    NVFitSheet* sheet = DaysCountSheet::make(NVAdjustCopy::numbers(m_state.dayAdjust()), m_state.walletRuns(), false, {},
                                             window());
    watch(m_daysCount = sheet);
    sheet->open();
}

void TodayScreen::openExtra(const QString& target, std::optional<NVDoorKind> ask)
{
    if (m_extra)
        return;
    ExtraTimeSheet::Actions actions;
    // The sheet closes first; the next one follows once it is gone.
    actions.onUseWallet = [this](const QString& t) {
        if (m_extra)
            m_extra->reject();
        QTimer::singleShot(kHandOffDelayMs, this, [this, t] { openSpend(t); });
    };
    actions.onSignIn = [this] {
        if (m_extra)
            m_extra->reject();
        QTimer::singleShot(kHandOffDelayMs, this, [this] { openSignIn(); });
    };
    m_extra = new ExtraTimeSheet(target, m_state, m_doors, std::move(actions), ask, window());
    m_extra->setAttribute(Qt::WA_DeleteOnClose);
    watch(m_extra);
    m_extra->open();
}

void TodayScreen::watch(QWidget* sheet)
{
    if (sheet)
        connect(sheet, &QObject::destroyed, this, &TodayScreen::coverChanged, Qt::QueuedConnection);
    coverChanged();
}

void TodayScreen::coverChanged()
{
    m_content->setSceneCovered(covered());
}

} // namespace nv
