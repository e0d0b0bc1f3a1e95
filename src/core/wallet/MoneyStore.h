// The application's one live picture of the account's wallet: the wallet
// record, the price list, the statement loaded so far, the last refusal, and
// the wallet page's state that must outlive a screen (refund offers dealt
// with, month summaries seen, a status line). Every money operation that
// changes the wallet goes through it: loads, top-up checkouts opened in the
// browser, refunds, limit changes, balances noted after a spend, and the
// following of a top-up paid in the browser until it is paid or ends.
//
// It lives on the GUI thread and never talks to the engine itself: each
// backend call runs on the thread pool and its answer is applied back here.
// Sign-out (`clear()`) moves the generation on, so an answer for the account
// that left is dropped. Top-ups, refunds and limit changes run one at a time
// per kind: a second press while one is on its way sends nothing.
#pragma once

#include "core/base/Prefs.h"
#include "core/base/Result.h"
#include "core/money/MoneyCurrency.h"
#include "core/money/MoneyRow.h"
#include "core/money/NVPurchaseInfo.h"
#include "core/money/PricingInfo.h"
#include "core/money/WalletInfo.h"
#include "core/wallet/MoneyBackend.h"
#include "core/wallet/MoneyError.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace nv {

class MoneyStore : public QObject {
    Q_OBJECT
public:
    // Opens a checkout page; `done` hears whether something opened it.
    using OpenURL = std::function<void(const QUrl&, std::function<void(bool opened)> done)>;
    // Runs `work` on the GUI thread after `seconds`, unless `context` is gone.
    using Scheduler = std::function<void(double seconds, QObject* context, std::function<void()> work)>;
    // Two texts: lead and text.
    using Message = std::function<void(const QString& lead, const QString& text)>;

    struct Options {
        std::shared_ptr<MoneyBackend> backend;   // the engine's when none
        OpenURL openURL;                         // the checkout opener when none
        Scheduler scheduler;                     // a single-shot timer when none
        Prefs* prefs = nullptr;                  // the shared preferences when none
    };

    enum class Kind { topup, refund };

    static const QString kSummariesSeenKey;
    // A purchase in one of these ended without adding money.
    static const QSet<QString>& purchaseOver();

    explicit MoneyStore(QObject* parent = nullptr);
    explicit MoneyStore(Options options, QObject* parent = nullptr);
    static MoneyStore& shared();

    const std::optional<WalletInfo>& wallet() const { return m_wallet; }
    const std::optional<PricingInfo>& pricing() const { return m_pricing; }
    const QList<MoneyRow>& rows() const { return m_rows; }
    const std::optional<QString>& rowsNext() const { return m_rowsNext; }
    bool rowsLoading() const { return m_rowsLoading; }
    const QString& rowsError() const { return m_rowsError; }
    bool loading() const { return m_loading; }
    const std::optional<MoneyError>& error() const { return m_error; }
    const QSet<QString>& keptOffers() const { return m_keptOffers; }
    // The top-ups given back while this account was signed in.
    const QSet<QString>& refundedPurchases() const { return m_refunded; }
    // Read from the preferences each time, so the stored list is the one truth.
    QSet<QString> summariesSeen() const;
    const QString& status() const { return m_status; }
    const QDateTime& loadedAt() const { return m_loadedAt; }
    const std::optional<QString>& pendingPurchase() const { return m_pendingPurchase; }
    bool checkingPurchase() const { return m_checkingPurchase; }
    qint64 followRun() const { return m_followRun; }
    qint64 generation() const { return m_generation; }
    // An operation of that kind is on its way.
    bool busy(Kind kind) const { return m_busy.contains(int(kind)); }

    QList<double> recheckDelays{5, 10, 15, 30, 60, 120};

    // Sign-out: forgets the account's money; the seen month summaries stay.
    void clear();
    // Adopts a wallet the engine's account file published.
    void followKept(const std::optional<WalletInfo>& kept);

    // Wallet and prices, then the first statement page, unless the last load
    // finished 20 seconds ago or less. `done` (optional) runs when all of it
    // is over, also when nothing was loaded.
    void load(bool force, std::function<void()> done = {});
    // The first statement page when `reset`, else the next one.
    void loadRows(bool reset, std::function<void()> done = {});

    // A balance a payment answer reported (never below 0).
    void noteBalance(qint64 minor);
    // The next load fetches afresh, however recent the last one was.
    void markLoadDue() { m_loadedAt = QDateTime(); }
    // A checkout opened elsewhere (a spend paid in the browser) is the one to follow.
    void notePendingPurchase(const QString& id);
    // What pays: the spend flow talks to the same backend as the store.
    std::shared_ptr<MoneyBackend> backend() const { return m_backend; }
    // Opens a pay page through the store's opener; false when it did not open.
    void openURL(const QUrl& url, std::function<void(bool opened)> done) const { m_openURL(url, std::move(done)); }
    void summarySeen(const QString& id);
    void keepOffer(const QString& purchaseID);
    // A top-up given back through another way than `refund` (the refunds list).
    void noteRefunded(const QString& purchaseID);
    // Whether the loaded statement reaches back before `date`.
    bool statementCovers(const QDateTime& date) const;

    // Each returns false, and sends nothing, while one of its kind is on its
    // way: a second press would open a second checkout, or ask the server to
    // move a refunded purchase's money again. Otherwise `done` gets the
    // outcome (nothing: it worked).
    bool topup(const QString& item, const std::optional<QString>& state,
               std::function<void(const std::optional<MoneyError>&)> done = {});
    bool refund(const RefundOffer& offer, std::function<void(const std::optional<MoneyError>&)> done = {});
    // Every change goes out; the answers are applied as they arrive.
    void setLimits(LimitChange day, LimitChange month,
                   std::function<void(const Result<WalletLimits, MoneyError>&)> done = {});

    // Follows the noted top-up after the browser came back: asks at once,
    // then after each of `recheckDelays`, until it is paid or ends.
    void followPurchase(const MoneyCurrency& currency, Message show, Message checking = {});
    // The return from the checkout page: the wallet's (else the prices', else
    // the rupee's) currency, with the outcome told through toasts.
    void followReturn();
    // (the purchase when it is paid, whether the backend answered about a noted one)
    void pendingPurchaseState(std::function<void(const std::optional<NVPurchaseInfo>&, bool answered)> done);
    // The same for one purchase, whether or not it is still the one followed
    // (following ends once it is paid); none asks nothing.
    void purchaseState(const std::optional<QString>& id,
                       std::function<void(const std::optional<NVPurchaseInfo>&, bool answered)> done);

Q_SIGNALS:
    void changed();

private:
    // Runs `call` on the thread pool and `then` with its result back here.
    template <typename Call, typename Then>
    void ask(Call call, Then then);
    void followStep(qint64 run, const QString& id, int index, const MoneyCurrency& currency, const Message& show,
                    const Message& checking);
    void endFollowing(qint64 run);
    bool loadDue() const;

    std::shared_ptr<MoneyBackend> m_backend;
    OpenURL m_openURL;
    Scheduler m_scheduler;
    Prefs* m_prefs = nullptr;

    std::optional<WalletInfo> m_wallet;
    std::optional<PricingInfo> m_pricing;
    QList<MoneyRow> m_rows;
    std::optional<QString> m_rowsNext;
    bool m_rowsLoading = false;
    QString m_rowsError;
    bool m_loading = false;
    std::optional<MoneyError> m_error;
    QSet<QString> m_keptOffers;
    QSet<QString> m_refunded;
    QString m_status;
    QDateTime m_loadedAt; // invalid: the next load is due
    qint64 m_walletNotes = 0; // wallets noted or adopted, so a load that started before one yields to it
    std::optional<QString> m_pendingPurchase;
    bool m_checkingPurchase = false;
    qint64 m_followRun = 0;
    qint64 m_generation = 0;
    QSet<int> m_busy; // of Kind
};

} // namespace nv
