// The focus area's store: what the engine knows about the focus side of the
// wallet (prices, spending limits), Deep Focus (the session and its rules) and
// the scrolling passes (from the state file). It turns changes of that picture
// into the deep-end toast and the pass-end sheet, runs the Deep Focus commands
// and the server's prompts. One instance for the process; GUI thread only.
// Engine requests run in background tasks; results come back here, and are
// dropped when the desk is gone. No timer of its own: every piece of work
// starts from a call.
#pragma once

#include "core/focus/FocusReply.h"
#include "core/focus/FocusRouter.h"
#include "core/focus/V3DeepState.h"
#include "core/focus/V3Limits.h"
#include "core/focus/V3OpenGrant.h"
#include "core/focus/V3PassEndView.h"
#include "core/focus/V3Pricing.h"
#include "core/focus/V3PromptState.h"
#include "core/focus/V3ScrollState.h"
#include "core/kit/NVWaitStep.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

namespace nv {

class FocusDesk : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const FocusReply&)>;

    static const QString kSlowExitDayKey;
    static const QString kPassEndShownKey;
    static const QString kAppAllowKey;
    static const QString kSetupDonePrefix;
    static constexpr double kPricesFreshSeconds = 300;
    static constexpr double kPassEndWindowSeconds = 600;
    static constexpr int kMaxSites = 20;

    static FocusDesk& shared();
    explicit FocusDesk(QObject* parent = nullptr);

    const std::optional<V3Pricing>& pricing() const { return m_pricing; }
    const std::optional<V3Limits>& limits() const { return m_limits; }
    const V3DeepState& deep() const { return m_deep; }
    const V3ScrollState& scroll() const { return m_scroll; }
    const QList<V3OpenGrant>& openGrants() const { return m_openGrants; }
    const V3PromptState& prompt() const { return m_prompt; }
    bool promptLoaded() const { return m_promptLoaded; }
    const std::optional<QDateTime>& payFailedAt() const { return m_payFailedAt; }
    const std::optional<V3PassEndView>& passEndDue() const { return m_passEndDue; }
    const std::optional<QString>& slowExitDay() const { return m_slowExitDay; }
    const std::optional<NVWaitStep>& deepWait() const { return m_deepWait; }
    // A fresh read of the engine while a Deep Focus command waits; never a
    // repeat of the command.
    const std::function<void()>& deepRetry() const { return m_deepRetry; }
    bool signedOutPrompt() const { return m_signedOutPrompt; }
    const std::optional<QString>& topupAfterSignIn() const { return m_topupAfterSignIn; }
    void setTopupAfterSignIn(std::optional<QString> item);
    bool reloading() const { return m_inFlight; }

    // Every "deep" request goes through this; tests may hold one back. None:
    // the engine's, the state read through its versioned read.
    using DeepSend = std::function<FocusReply(const QString& op, const QMap<QString, QString>& items)>;
    void setDeepSend(DeepSend send) { m_deepSend = std::move(send); }

    // The zone of every day and clock rule; the system's by default.
    void setTimeZone(const QTimeZone& tz) { m_tz = tz; }

    // Reads the engine's state file itself.
    void refresh(bool signedIn, bool deepFresh);
    // Takes the state file as the protection store has just read it, so a
    // refresh pass reads the file once.
    void refresh(bool signedIn, bool deepFresh, const QJsonObject& state);
    // Reads again as signed in as the last caller said (or as a running
    // session shows), for a watcher that does not know the account.
    void readAgain(bool deepFresh);
    bool slowUsedToday(const QDateTime& now) const;
    void markSlowExitUsed(const QDateTime& now);
    void notePayFailed(const std::optional<QString>& code);
    // A paid break: the failed-payment mark goes, and the session's end needs no toast of its own.
    void clearPayFailed();
    void markToasted(const QString& deepID);
    bool toasted(const QString& deepID) const { return m_toastedDeep.contains(deepID); }
    // The next signed-in refresh fetches the prices however recent they are.
    void expirePricing() { m_pricingAt = QDateTime::fromSecsSinceEpoch(0, Qt::UTC); }
    void tipSeen();

    // Deep Focus commands; each calls done exactly once, on the GUI thread.
    void startDeep(qint64 minutes, const QStringList& appAllow, Done done);
    void cancelDeep(Done done);
    void slowExit(const QString& reason, Done done);
    void keepFocusing(Done done);
    void addSite(const QString& domain, Done done);
    void replaceSites(const QStringList& sites, Done done);

    // Prompts and the screens that come due on the Today page.
    void loadPrompt();
    void setupDoneIfNeeded(const std::optional<QString>& accountKey);
    void signedOutSuggestionIfDue(const std::optional<QString>& day0, const QString& today, FocusRouter& router);
    void presentDueScreens(FocusRouter& router);
    // `then` hears, on the GUI thread, whether the server answered (its
    // answer already taken as the prompt state); a gone desk calls nothing.
    void promptEvent(const QString& event, const std::optional<QString>& choice,
                     const std::optional<QString>& buttonText, const QString& lang,
                     std::function<void(bool answered)> then = {});
    static QString textVersion(const QString& lang);

Q_SIGNALS:
    void changed();

private:
    struct DeepOnce {
        bool answered = false;
    };
    using Once = std::shared_ptr<DeepOnce>;

    // The test's sender, else the engine's.
    DeepSend deepSend() const;
    // `again`: read once more even when a read like it is on its way.
    void reload(bool signedIn, bool deepFresh, std::optional<QJsonObject> state, bool again = false);
    void noteDeepEnd(const V3DeepState& old, const V3DeepState& now, const QDateTime& at);
    void checkPassEnd(const QDateTime& now);
    void runDeep(NVWaitStep step, std::function<bool(const V3DeepState&)> expect, const QString& op,
                 const QMap<QString, QString>& items, std::function<void(const FocusReply&)> apply, Done done);
    void answer(const Once& once, const Done& done, const FocusReply& reply);
    void takeDeep(const FocusReply& reply);
    void refreshAfterCommand();
    void toast(const QString& key);
    static QString language();
    QDateTime now() const;
    bool presentTopUpIfDue(FocusRouter& router);
    bool sessionRunning() const { return m_deep.active && m_deep.session; }

    std::optional<V3Pricing> m_pricing;
    std::optional<V3Limits> m_limits;
    V3DeepState m_deep;
    V3ScrollState m_scroll;
    QList<V3OpenGrant> m_openGrants;
    V3PromptState m_prompt;
    bool m_promptLoaded = false;
    std::optional<QDateTime> m_payFailedAt;
    std::optional<V3PassEndView> m_passEndDue;
    QDateTime m_pricingAt;
    bool m_inFlight = false;
    bool m_signedIn = false;
    struct Pending {
        bool signedIn = false;
        bool deepFresh = false;
        std::optional<QJsonObject> state;
    };
    Pending m_flight;
    std::optional<Pending> m_pending;
    QList<Done> m_slowExitWaiters;
    quint64 m_deepEpoch = 0; // counts pictures taken from command replies
    QSet<QString> m_toastedDeep;
    std::optional<QString> m_slowExitDay;
    std::optional<NVWaitStep> m_deepWait;
    std::function<void()> m_deepRetry;
    Once m_deepWaitOwner;
    bool m_signedOutPrompt = false;
    std::optional<QString> m_topupAfterSignIn;
    std::optional<QString> m_signedOutAskedDay;
    bool m_suggestionShownThisRun = false;
    QTimeZone m_tz = QTimeZone::systemTimeZone();
    DeepSend m_deepSend;
};

} // namespace nv
