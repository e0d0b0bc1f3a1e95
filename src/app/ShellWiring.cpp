#include "app/ShellWiring.h"

#include "app/AppParts.h"
#include "app/AppTray.h"
#include "app/FocusLog.h"
#include "app/MainWindow.h"
#include "app/OwnDrawing.h"
#include "core/base/Async.h"
#include "core/base/SaveTrouble.h"
#include "core/install/RelocateDesk.h"
#include "core/kit/NVToast.h"
#include "core/kit/NVToastCenter.h"
#include "core/kit/SaveTroubleToast.h"
#include "core/l10n/NVText.h"
#include "gui/design/AppFonts.h"
#include "gui/design/NVAccessibilityObserver.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVOnScreen.h"
#include "gui/kit/NVMenuStyle.h"
#include "gui/kit/NVScrollBarStyle.h"
#include "gui/shell/AppDelegate.h"
#include "gui/shell/AppQuitGate.h"
#include "gui/shell/LinkFallbackSheet.h"
#include "gui/shell/PageTour.h"
#include "platform/FirstPaint.h"
#include "platform/FreedMemory.h"
#include "platform/LoadTables.h"
#include "platform/SingleInstance.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace nv::ShellWiring {

namespace {
// How long a launch waits for the copy that runs (or is starting) to take its address.
constexpr int kHandOverMs = 10000;
// The longest the background work keeps to one worker waiting for the first frame.
constexpr int kFirstFrameWaitMs = 2000;
} // namespace

std::optional<int> claimInstance(platform::SingleInstance& instance, const QStringList& arguments)
{
    // A copy outside the applications folder runs beside the one that holds
    // the socket, so that it can offer to take its place.
    RelocateDesk& relocate = RelocateDesk::shared();
    if (relocate.mayOffer() && instance.othersListening()) {
        relocate.setup().socketPath = instance.socketPath();
    } else {
        // A copy that is still starting is waited for; it answers once its window is up.
        switch (instance.handOver(arguments, kHandOverMs)) {
        case platform::SingleInstance::HandOver::taken: return 0;
        case platform::SingleInstance::HandOver::noAnswer:
            std::fputs("Norvale is already running but did not answer. Try again in a moment.\n", stderr);
            return 1;
        case platform::SingleInstance::HandOver::tooLong:
            std::fprintf(stderr, "Norvale is already running, but %s.\n",
                         qPrintable(platform::SingleInstance::whyTooLong(arguments)));
            return 2;
        case platform::SingleInstance::HandOver::noneRunning: instance.listen(); break;
        }
    }
    // Another copy asks this one to quit; a deep-focus session may refuse.
    instance.setQuitAsk([] { return AppQuitGate::requestQuit(); });
    return std::nullopt;
}

void wireLook()
{
    // The mascot's faces wait for their first text (a missing face only falls
    // back, never stops start-up). Faces are tested once the window has painted.
    NVAccessibility::startObserving();
    AppFonts::registerOnFirstUse();
    // Scroll bars drawn in the palette of the view they scroll, dark ones in dark views.
    NVScrollBarStyle::install();
    // Menus, message boxes and pop-up lists follow the look and text size like our own windows.
    nvRootEveryWindow();
    // Every menu draws its items in the kit's spacing, each as wide as its words.
    NVMenuStyle::install();
    // Every window and sheet opens wholly on its screen.
    nvKeepEveryWindowOnScreen();
    // A screen reader keeps toasts up longer.
    NVToastCenter::shared().setScreenReaderProbe([] { return QAccessible::isActive(); });
    NVToastCenter::shared().setAnnouncer([](const QString& text) { NVAnnounce::polite(text); });
    // The old files stay as they were; the person hears of it once while the trouble lasts.
    SaveTrouble& trouble = SaveTrouble::shared();
    const auto tell = [](const NVToast& toast) { NVToastCenter::shared().show(SaveTroubleToast::told(toast)); };
    QObject::connect(&trouble, &SaveTrouble::firstFailure, &NVToastCenter::shared(),
                     [tell](bool diskFull, FileWrite::Holds holds, bool folderInPlace) {
                         tell(SaveTroubleToast::failed(diskFull, holds, folderInPlace));
                     });
    QObject::connect(&trouble, &SaveTrouble::unreadable, &NVToastCenter::shared(),
                     [tell](const QString& path) { tell(SaveTroubleToast::unreadable(path)); });
    // A save still owed gets its last try before the program ends.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &trouble, [&trouble] { trouble.retryOwed(); });
    FocusLog::start();
    // An address nothing on this computer opened: the person gets it with Copy.
    LinkFallbackSheet::install();
}

void wireWindow(AppParts& parts)
{
    MainWindow& window = *parts.window;
    platform::FirstPaint::logIfAsked(&window);
    PageTour::runIfAsked(window.dashboard());
    platform::FirstPaint::after(&window, [] {
        widenBackgroundPool();
        AppFonts::afterFirstPaint();
        platform::FreedMemory::release();
        platform::LoadTables::release();
    });
    // A start that shows no window (to the tray) gets the full pool soon all the same.
    QTimer::singleShot(kFirstFrameWaitMs, &window, [] { widenBackgroundPool(); });
    auto* quit = new QAction(&window);
    quit->setShortcut(QKeySequence::Quit);
    QObject::connect(quit, &QAction::triggered, &parts.app, [] { AppQuitGate::requestQuit(); });
    window.addAction(quit);
    // The panel as a window of its own, so it works without a tray too.
    auto* panelScene = new QAction(&window);
    panelScene->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    QObject::connect(panelScene, &QAction::triggered, &parts.app, [tray = parts.tray] { tray->showPanelWindow(); });
    window.addAction(panelScene);
#ifdef NV_DEV_OVERRIDES
    // The screen tests hold what the display shows against the window's own drawing.
    OwnDrawing::wireIfAsked(&window);
#endif
}

void wireAddresses(AppParts& parts, const QStringList& arguments)
{
    AppDelegate& delegate = parts.delegate;
    if (const auto url = AppDelegate::urlArgument(arguments))
        delegate.handleURL(*url);
    QObject::connect(&parts.instance, &platform::SingleInstance::received, &delegate, &AppDelegate::handleArguments);
    QObject::connect(&parts.app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::willTerminate);
}

} // namespace nv::ShellWiring
