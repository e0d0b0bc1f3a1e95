#include "app/FocusWiring.h"

#include "app/AppParts.h"
#include "core/focus/DeepFocusHider.h"
#include "core/focus/DeepQuitGate.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/FocusRouter.h"
#include "core/install/RelocateDesk.h"
#include "core/install/Updater.h"
#include "core/protection/GuardState.h"
#include "gui/focus/DeepActiveCard.h"
#include "gui/focus/DeepQuitRefused.h"
#include "gui/focus/DeepTakeover.h"
#include "gui/focus/EmergencySheetView.h"
#include "gui/focus/FocusPageContent.h"
#include "gui/focus/FocusSheetsHost.h"
#include "gui/focus/PassEndSheet.h"
#include "gui/focus/PassNoticeSheet.h"
#include "gui/focus/PassSheet.h"
#include "gui/kit/V3Theme.h"
#include "gui/shell/AppDelegate.h"
#include "gui/shell/AppQuitGate.h"
#include "platform/OSInternet.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>

#include <limits>

namespace nv::FocusWiring {

void wire(AppParts& parts)
{
    // The tray's focus row is current with no page up; the desk takes the
    // store's reading of the state file rather than reading it again.
    GuardState& guard = parts.guard;
    QObject::connect(&guard, &GuardState::refreshed, &FocusDesk::shared(), [&guard] {
        FocusDesk::shared().refresh(guard.account().linked, false, guard.stateReading().value_or(QJsonObject()));
    });
    // Deep-focus addresses offer the lengths of the desk's price list, once it has one.
    AppDelegate::offeredDeepLengths = [] { return offeredLengths(FocusDesk::shared().pricing()); };
    wireQuit();
    // Deep Focus enforcement runs from launch; it stops at quit (AppDelegate).
    wireTakeover();
    DeepFocusHider::shared().start();
    new DeepTakeover(DeepFocusHider::shared(), FocusDesk::shared(), DeepTakeover::liveHooks([] { AppDelegate::showDashboard(); }),
                     &parts.app);
    // After the takeover has brought the main window back: a refused quit's
    // alert says Deep Focus is on, which is no longer true.
    QObject::connect(&DeepFocusHider::shared(), &DeepFocusHider::changed, &parts.app, [] {
        if (!DeepFocusHider::shared().active())
            DeepQuitRefused::dismiss();
    });
    // The focus page shows the running session's card in place of its chooser.
    FocusPageContent::setActiveCard([](const FocusPageInput& in, QWidget* parent) -> QWidget* {
        return deepCardForPage(in, FocusDesk::shared(), parent);
    });
    registerSheets(FocusDesk::shared(), FocusRouter::shared());
}

void wireTakeover()
{
    // The covering window holds the running session's ways out; it shows the
    // session's end and the mascot itself.
    DeepTakeoverWindow::setExitPanel([](QWidget* parent) -> QWidget* {
        FocusDesk& desk = FocusDesk::shared();
        auto* card = new DeepActiveCard(DeepActiveCard::fromDesk(desk, V3Words{v3Lang(parent)}), desk,
                                        platform::OSInternet::shared(), parent);
        card->setFollowsDesk(true);
        card->setRouter(&FocusRouter::shared());
        card->setPanelOnly(true);
        return card;
    });
    // A paid break is paid in the main window: it comes forward for the sheet.
    QObject::connect(&FocusRouter::shared(), &FocusRouter::changed, &FocusRouter::shared(), [] {
        const std::optional<FocusSheet>& sheet = FocusRouter::shared().sheet();
        if (sheet && sheet->kind == FocusSheet::Kind::deepBreak && DeepFocusHider::shared().active())
            AppDelegate::showDashboard();
    });
}

void wireQuit()
{
    // Every quit path asks the gate; a session refuses with its end.
    AppQuitGate::setGuard([] {
        const V3DeepState& deep = FocusDesk::shared().deep();
        const bool running = deep.active && deep.session;
        if (DeepQuitGate::decide(running) == DeepQuitGate::Decision::quitNow)
            return true;
        DeepQuitRefused::present(deep.session ? deep.session->endsAt : std::nullopt, QApplication::activeWindow());
        return false;
    });
    // The desktop ending the person's session is no quit to refuse; a logout
    // the person cancels sends no word, so the pass ends with this round.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager&) {
        DeepQuitGate::systemQuitting();
        QTimer::singleShot(0, qApp, [] { DeepQuitGate::systemQuitOver(); });
    });
    // The relocation and the updater quit to hand over to a new copy.
    const auto handOver = [] {
        DeepQuitGate::allowNext();
        AppQuitGate::requestQuit();
    };
    RelocateDesk::shared().setup().quit = handOver;
    Updater::shared().setup().quit = handOver;
}

DeepActiveCard* deepCardForPage(const FocusPageInput& in, FocusDesk& desk, QWidget* parent)
{
    DeepActiveCard::Inputs inputs;
    inputs.session = in.model.deepRunning.value_or(V3DeepSession());
    inputs.pricing = in.pricing;
    inputs.deep = in.deep;
    inputs.w = in.model.w;
    inputs.tz = in.model.tz;
    inputs.wallet = in.model.wallet;
    inputs.canHide = in.model.canHide;
    auto* card = new DeepActiveCard(inputs, desk, platform::OSInternet::shared(), parent);
    card->setFollowsDesk(true);
    return card;
}

void registerSheets(FocusDesk& desk, FocusRouter& router)
{
    using Kind = FocusSheet::Kind;
    FocusSheetsHost::setView(Kind::passSheet, [&desk, &router](const FocusSheet&, GuardState& state,
                                                               std::function<void()> onClose, QWidget* window) -> QDialog* {
        return new PassSheet(desk, router, state, std::move(onClose), window);
    });
    FocusSheetsHost::setView(Kind::passNotice, [&desk](const FocusSheet& sheet, GuardState&,
                                                       std::function<void()> onClose, QWidget* window) -> QDialog* {
        if (!sheet.flow)
            return nullptr;
        return new PassNoticeSheet(sheet.flow, desk, std::move(onClose), window);
    });
    FocusSheetsHost::setView(Kind::passEnd, [&desk, &router](const FocusSheet& sheet, GuardState& state,
                                                             std::function<void()> onClose, QWidget* window) -> QDialog* {
        if (!sheet.passEnd)
            return nullptr;
        return new PassEndSheet(*sheet.passEnd, desk, router, state, std::move(onClose), window);
    });
    FocusSheetsHost::setView(Kind::emergency, [&desk, &router](const FocusSheet&, GuardState& state,
                                                               std::function<void()> onClose, QWidget* window) -> QDialog* {
        return new EmergencySheetView(state, desk, router, std::move(onClose), window);
    });
}

std::optional<QList<int>> offeredLengths(const std::optional<V3Pricing>& pricing)
{
    if (!pricing)
        return std::nullopt;
    QList<int> lengths;
    for (const qint64 minutes : pricing->deepDurations) {
        if (minutes > 0 && minutes <= std::numeric_limits<int>::max())
            lengths << int(minutes);
    }
    return lengths;
}

} // namespace nv::FocusWiring
