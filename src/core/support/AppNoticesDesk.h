// The account's in-app notices: fetched from the engine when the account
// record's notices time changes, each unread support answer notified once,
// the others listed on the Today page until dismissed. GUI thread only.
#pragma once

#include "core/account/AccountError.h"
#include "core/base/Result.h"
#include "core/support/NVAppNotice.h"

#include <QObject>

#include <functional>

namespace nv {

class Prefs;

namespace Engine {
// The op "notices": blocks until the engine answers.
Result<QList<NVAppNotice>, AccountError> appNotices();
} // namespace Engine

class AppNoticesDesk : public QObject {
    Q_OBJECT
public:
    static const QString kPostedKey;

    struct Setup {
        std::function<Result<QList<NVAppNotice>, AccountError>()> fetch; // any thread
        std::function<void(const NVAppNotice&)> post;                     // a local notification
        std::function<void(const QString& id)> markRead;                  // any thread; its answer unused
        Prefs* defaults = nullptr;
        std::function<QDateTime()> now;
    };

    explicit AppNoticesDesk(QObject* parent = nullptr);
    explicit AppNoticesDesk(Setup setup, QObject* parent = nullptr);
    static AppNoticesDesk& shared();

    // The application posts through its notifier; set at start-up.
    void setPost(std::function<void(const NVAppNotice&)> post) { m_setup.post = std::move(post); }

    const QList<NVAppNotice>& notices() const { return m_notices; }
    bool asking() const { return m_asking; }

    // From every account refresh: fetches on the first signed-in refresh and then on each new time.
    void noticesAt(const std::optional<QDateTime>& at, bool signedIn);
    void refresh(bool signedIn);
    void take(const QList<NVAppNotice>& list, const QDateTime& now);
    QList<NVAppNotice> forToday() const;
    void markRead(const NVAppNotice& notice);
    void markRead(const QString& id);

    // The notification a support answer is posted as: its id, title and text.
    struct Post {
        QString id;
        QString title;
        QString body;
    };
    static Post postOf(const NVAppNotice& notice);

Q_SIGNALS:
    void changed();

private:
    Setup m_setup;
    QList<NVAppNotice> m_notices;
    std::optional<QDateTime> m_lastNoticesAt;
    bool m_askedOnce = false;
    bool m_asking = false;
    bool m_again = false; // a new time came during a fetch
};

} // namespace nv
