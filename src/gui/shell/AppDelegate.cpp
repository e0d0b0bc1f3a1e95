#include "gui/shell/AppDelegate.h"

#include "core/base/EnginePaths.h"
#include "core/diagnostics/AppDiagnostics.h"
#include "core/focus/DeepFocusHider.h"
#include "core/focus/NVFocusPresets.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "core/wallet/MoneyStore.h"
#include "core/shell/AppRouter.h"
#include "gui/kit/NVAlerts.h"
#include "gui/shell/AppActivation.h"
#include "gui/shell/AppQuitGate.h"
#include "gui/shell/NVWidgetActions.h"
#include "platform/BootClock.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>
#include <QUrlQuery>
#include <QWidget>

const QString nv::AppDelegate::kLoginItemArgument = QStringLiteral("--login-item");

namespace nv {

namespace {
Q_LOGGING_CATEGORY(lc, "nv.app")

constexpr double kLoginUptime = 180;

QList<std::function<void()>>& launchSteps()
{
    static QList<std::function<void()>> steps;
    return steps;
}

AppDelegate::ToastText toastWith(NVStateGlyphKind glyph, bool money)
{
    return [glyph, money](const QString& lead, const QString& text) {
        NVToast toast;
        toast.glyph = glyph;
        toast.lead = lead;
        toast.text = text;
        toast.money = money;
        NVToastCenter::shared().show(toast);
    };
}
} // namespace

void AppDelegate::addLaunchStep(std::function<void()> step)
{
    launchSteps().append(std::move(step));
}

bool AppDelegate::isLoginLaunch(const LaunchFacts& f)
{
    if (!f.engineInstalled)
        return false;
    if (f.loginItemArgument)
        return true;
    return f.uptime && *f.uptime < kLoginUptime;
}

bool AppDelegate::engineInstalled()
{
    return QFileInfo::exists(EnginePaths::current().file(QStringLiteral("norvale_filter.py")));
}

AppDelegate::LaunchFacts AppDelegate::launchFacts(const QStringList& arguments)
{
    return {engineInstalled(), arguments.contains(kLoginItemArgument), platform::BootClock::uptime()};
}

AppDelegate::AppDelegate(QObject* parent)
    : QObject(parent)
{
}

void AppDelegate::willFinishLaunching(const QStringList& arguments)
{
    m_arguments = arguments;
    launchedAtLogin = isLoginLaunch(launchFacts(arguments));
}

void AppDelegate::didFinishLaunching()
{
    if (openedByURL || quitsWithLastWindow)
        m_hidden = false;
    else if (launchedAtLogin)
        m_hidden = true;
    else
        m_hidden = launchedAtLogin = isLoginLaunch(launchFacts(m_arguments));

    if (m_hidden) {
        // An address handed over before this runs (the launcher's Open Focus Lock) brought the window forward: it stays.
        QTimer::singleShot(0, this, [generation = AppActivation::generation()] {
            if (generation != AppActivation::generation())
                return;
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget* w : windows)
                if (AppActivation::isTitledWindow(w))
                    w->close();
            AppActivation::setAccessory(true);
        });
    } else {
        AppActivation::foreground();
    }
    qCInfo(lc) << (m_hidden ? "launched hidden at login" : "launched in front");
    // Tray-only once the last main window closes; the tray keeps the process, else it quits.
    qApp->installEventFilter(this);

    if (AppDiagnostics::shared().checkAndMarkRun())
        AppDiagnostics::shared().previousRunCrashed();
    for (const auto& step : std::as_const(launchSteps()))
        step();
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        // A click on the window behind an open sheet makes it active; the keys go back to the sheet.
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && AppActivation::sheetOver(w))
            QTimer::singleShot(0, w, [w] {
                if (w->isActiveWindow())
                    AppActivation::giveKeys(w);
            });
    }
    if (event->type() == QEvent::Close && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (AppActivation::isTitledWindow(w)) {
            // A window brought forward meanwhile wins over this look.
            qCDebug(lc) << "window closed:" << w->windowTitle();
            QTimer::singleShot(0, this, [generation = AppActivation::generation(), answered = !AppActivation::isMainWindow(w)] {
                if (generation != AppActivation::generation() || AppActivation::anyTitledWindowVisible()) {
                    qCDebug(lc) << "a window stays:" << (generation != AppActivation::generation() ? "brought forward" : "shown");
                    return;
                }
                qCDebug(lc) << "the last window closed";
                AppActivation::setAccessory(true);
                // An answered alert asked for no quit, and a refusal (a Deep
                // Focus session runs) leaves the window as the way back.
                if (quitsWithLastWindow && (answered || !AppQuitGate::requestQuit()))
                    showDashboard();
            });
        }
    }
    return false;
}

std::optional<QString> AppDelegate::urlArgument(const QStringList& arguments)
{
    for (const QString& a : arguments)
        if (a.startsWith(QLatin1String("norvale:"), Qt::CaseInsensitive))
            return a;
    return std::nullopt;
}

MoneyCurrency AppDelegate::purchaseCurrency(const std::optional<WalletInfo>& wallet,
                                            const std::optional<PricingInfo>& pricing)
{
    if (wallet)
        return wallet->currency;
    if (pricing)
        return pricing->currency;
    return MoneyCurrency{};
}

bool AppDelegate::handleURL(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid())
        return false;
    const auto destination = AppRouter::destination(url);
    if (!destination) {
        qCInfo(lc) << "ignored an address that leads nowhere";
        return false;
    }
    // An alert waiting for its answer is answered first; the address follows it.
    if (QDialog* alert = NVAlerts::waiting()) {
        qCInfo(lc) << "an address waits for the alert's answer";
        connect(alert, &QDialog::finished, this, [this, text] {
            QTimer::singleShot(0, this, [this, text] { handleURL(text); });
        }, Qt::SingleShotConnection);
        return true;
    }
    qCInfo(lc) << "opened" << AppRouter::rawValue(*destination);
    if (*destination == AppRouter::Destination::focusLock) {
        NVWidgetActions::openFocusLock();
        return true;
    }
    openedByURL = true;
    launchedAtLogin = false;
    AppRouter& router = AppRouter::shared();
    router.open(*destination);

    if (*destination == AppRouter::Destination::wallet) {
        MoneyStore& store = MoneyStore::shared();
        const MoneyCurrency currency = purchaseCurrency(store.wallet(), store.pricing());
        const ToastText show = toastWith(NVStateGlyphKind::paid, true);
        const ToastText checking = toastWith(NVStateGlyphKind::pending, false);
        if (followPurchase)
            followPurchase(currency, show, checking);
        else
            store.followPurchase(currency, show, checking);
    }
    if (*destination == AppRouter::Destination::deepFocus && !router.spendSheetOpen()) {
        const auto offered = offeredDeepLengths ? offeredDeepLengths() : std::nullopt;
        const QList<int> allowed = NVFocusPresets::minutes(offered.value_or(NVFocusPresets::fallbackLengths()));
        const std::optional<int> minutes = NVFocusPresets::minutes(url, allowed);
        router.setWantsDeepMinutes(minutes);
        // A length that is not offered leaves the Today page as it is, with no length offered.
        if (!minutes && QUrlQuery(url).hasQueryItem(QStringLiteral("minutes")))
            qCInfo(lc) << "a Deep Focus length not offered";
    }
    QTimer::singleShot(0, qApp, &AppDelegate::showDashboard);
    return true;
}

void AppDelegate::handleArguments(const QStringList& arguments)
{
    if (const auto url = urlArgument(arguments))
        handleURL(*url);
    else
        reopen();
}

void AppDelegate::reopen()
{
    AppActivation::foreground();
}

void AppDelegate::willTerminate()
{
    // What Deep Focus hid comes back before the run counts as ended.
    DeepFocusHider::shared().stop();
    AppDiagnostics::shared().markQuit();
}

void AppDelegate::showDashboard()
{
    AppActivation::foreground();
    // An alert left open without its window brings the window back all the same.
    if (AppActivation::anyMainWindowVisible()) {
        AppActivation::foreground();
        return;
    }
    // A copy runs: showing the window sets the action anew, which would free
    // the one still running.
    if (const std::function<void()> open = openDashboardAction)
        open();
    AppActivation::foreground();
}

} // namespace nv
