// The application's launch, reopen, link and quit events. It tells a hidden
// login start (tray only) from an ordinary one (main window in front), drops
// back to tray-only mode whenever the last main window closes, routes
// norvale: addresses, and starts the services that belong after launch.
// One instance, on the GUI thread.
#pragma once

#include "core/money/MoneyCurrency.h"
#include "core/money/PricingInfo.h"
#include "core/money/WalletInfo.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace nv {


class AppDelegate : public QObject {
    Q_OBJECT
public:
    // The argument an autostart entry passes at login.
    static const QString kLoginItemArgument;

    static inline bool launchedAtLogin = false;
    static inline bool openedByURL = false;
    // No tray to go back to (the desktop shows none): closing the last window
    // quits, and a start at login shows its window rather than hiding.
    static inline bool quitsWithLastWindow = false;
    // Opens the main window; set by the main window's root when it appears.
    static inline std::function<void()> openDashboardAction;

    // What later areas plug in. Each may stay empty.
    using ToastText = std::function<void(const QString& lead, const QString& text)>;
    // Follows the purchase a checkout return points at; the wallet store when empty.
    static inline std::function<void(const MoneyCurrency&, ToastText show, ToastText checking)> followPurchase;
    // The deep-focus lengths the price list offers, once one is loaded.
    static inline std::function<std::optional<QList<int>>()> offeredDeepLengths;
    // Run in order at the end of the launch (update gate, notices, enforcer, updater...).
    static void addLaunchStep(std::function<void()> step);

    struct LaunchFacts {
        bool engineInstalled = false;
        bool loginItemArgument = false;
        std::optional<double> uptime;
    };
    // Hidden only with an installed engine: started as a login item, or the
    // system has been up less than 180 seconds.
    static bool isLoginLaunch(const LaunchFacts& facts);
    static LaunchFacts launchFacts(const QStringList& arguments);
    static bool engineInstalled();

    explicit AppDelegate(QObject* parent = nullptr);

    void willFinishLaunching(const QStringList& arguments);
    // Hides the windows for a login start, else brings the main window forward.
    void didFinishLaunching();
    bool hiddenLaunch() const { return m_hidden; }

    // A norvale: address; false when it was not one of ours (then nothing happens).
    bool handleURL(const QString& text);
    // What another launch handed over: its addresses, or else a reopen.
    void handleArguments(const QStringList& arguments);
    // A launch of the running application without an address.
    void reopen();
    // Called when the application is about to end, after the quit gate.
    void willTerminate();

    // Brings the application forward and the main window back, opening it when closed.
    static void showDashboard();

    // The first norvale: address among arguments, if any.
    static std::optional<QString> urlArgument(const QStringList& arguments);
    // The currency a checkout return is told in: the wallet's, the price list's, else rupees.
    static MoneyCurrency purchaseCurrency(const std::optional<WalletInfo>& wallet,
                                          const std::optional<PricingInfo>& pricing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_hidden = false;
    QStringList m_arguments;
};

} // namespace nv
