#include "gui/today/TodayScreen.h"

#include "core/protection/GuardState.h"
#include "core/shell/AppRouter.h"
#include "gui/display/QuobiWorlds.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScreen.h"
#include "gui/kit/NVStack.h"
#include "gui/today/ExtraTimeSheet.h"

#include <QTimer>

namespace nv {

TodayScreen::Sheets TodayScreen::Sheets::fallback()
{
    // The window opens the spend sheet for a spend asked of the router.
    return {[](const QString& target) { AppRouter::shared().setWantsSpend(target); },
            [] { AppRouter::shared().open(AppRouter::Destination::account, true); }, {}};
}

TodayScreen::TodayScreen(GuardState& state, DoorDesk& doors, Sheets sheets, TodayContent::Desks desks,
                         QWidget* banner, QWidget* parent)
    : QWidget(parent), m_state(state), m_doors(doors), m_sheets(std::move(sheets))
{
    setObjectName(QStringLiteral("today"));
    auto* outer = nvVStack(0, {}, this);
    auto* screen = new NVScreen(QStringLiteral("Today"), std::nullopt, this);
    outer->addWidget(screen);

    TodayContent::Actions actions;
    actions.onExtra = [this](const QString& target) { openExtra(target, std::nullopt); };
    actions.onSignIn = [this] {
        if (m_sheets.signIn)
            m_sheets.signIn();
    };
    if (m_sheets.focusLock)
        actions.onFocusLock = m_sheets.focusLock;
    actions.go = [](NVDestination tab) { AppRouter::shared().setTab(tab); };
    m_content = new TodayContent(state, std::move(actions), std::move(desks), screen->column());
    screen->content()->addWidget(m_content);
    if (banner)
        m_content->setBanner(banner);

    connect(&m_state, &GuardState::changed, this, &TodayScreen::applyWorld);
    connect(&AppRouter::shared(), &AppRouter::changed, this, [this] {
        if (isVisible())
            takeRequests();
    });
    applyWorld();
}

void TodayScreen::applyWorld()
{
    nvScope(this, {.world = QuobiWorlds::of(m_state)});
}

ExtraTimeSheet* TodayScreen::extraSheet() const
{
    return m_extra;
}

bool TodayScreen::occupied() const
{
    return m_extra || AppRouter::shared().spendSheetOpen();
}

void TodayScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    takeRequests();
}

void TodayScreen::takeRequests()
{
    AppRouter& router = AppRouter::shared();
    const std::optional<AppRouter::FreeAsk> free = router.wantsFree();
    if (!free)
        return;
    // Taken whether or not it leads to a sheet: one that meets a sheet is dropped.
    router.setWantsFree(std::nullopt);
    if (occupied())
        return;
    QTimer::singleShot(kRequestDelayMs, this, [this, ask = *free] {
        if (!m_extra)
            openExtra(ask.target, ask.kind);
    });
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
        QTimer::singleShot(kHandOffDelayMs, this, [this, t] {
            if (m_sheets.spend && !AppRouter::shared().spendSheetOpen())
                m_sheets.spend(t);
        });
    };
    actions.onSignIn = [this] {
        if (m_extra)
            m_extra->reject();
        QTimer::singleShot(kHandOffDelayMs, this, [this] {
            if (m_sheets.signIn)
                m_sheets.signIn();
        });
    };
    m_extra = new ExtraTimeSheet(target, m_state, m_doors, std::move(actions), ask, window());
    m_extra->setAttribute(Qt::WA_DeleteOnClose);
    m_extra->open();
}

} // namespace nv
