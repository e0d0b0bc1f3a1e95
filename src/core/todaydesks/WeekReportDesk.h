// The shared store of the engine's weekly reports: each week's outcome as it
// came, which week the report card shows and which weeks it may page through.
// Only the shown week is ever asked for, and not again within a minute (this
// week) or five (an earlier one). Everything is forgotten when the signed-in
// account changes, and a reply for the previous account is dropped. GUI
// thread only; the requests run on workers.
#pragma once

#include "core/todaydesks/NVWeeklyReport.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QTimeZone>

#include <functional>
#include <optional>

namespace nv {

class GuardState;
struct AccountInfo;

class WeekReportDesk : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kHistoryDays = 396;
    static constexpr double kThisWeekSeconds = 60, kPastWeekSeconds = 300;

    struct Load {
        enum class Kind { idle, loading, done };
        Kind kind = Kind::idle;
        std::optional<NVWeeklyReportOutcome> outcome; // done only
        bool operator==(const Load&) const = default;
    };

    struct Backend {
        // Blocking; called on a worker.
        std::function<NVWeeklyReportOutcome(const QString& week)> fetch;
        // The fresh statistics summary, whose zone the weeks are counted in.
        std::function<std::optional<NVStatsSummary>()> summary;
    };

    explicit WeekReportDesk(QObject* parent = nullptr);
    explicit WeekReportDesk(Backend backend, QObject* parent = nullptr);
    static WeekReportDesk& shared();

    const std::optional<QString>& chosen() const { return m_chosen; }
    void setChosen(std::optional<QString> week);
    qint64 historyDays() const { return m_historyDays; }
    qint64 generation() const { return m_generation; }

    // The summary's zone while it is fresh, else this computer's.
    QTimeZone timeZone() const;
    // The chosen week while it may be paged to, else last week.
    QString week(const QDateTime& now) const;
    Load load(const QString& week) const;

    // Loads the shown week when its outcome is missing or old enough.
    // Unpaced (a retry the person asked for), still the week of `now`.
    void refresh(const GuardState& state, const QDateTime& now, bool paced = true);
    void refresh(const AccountInfo& account, const QDateTime& now, bool paced = true);

    // Whose reports the cache holds: the masked phone, the masked e-mail and
    // this device's link together, so two accounts without an e-mail differ.
    static std::optional<QString> accountKey(const AccountInfo& account);

Q_SIGNALS:
    void changed();

private:
    Backend m_backend;
    std::optional<QString> m_chosen;
    QMap<QString, Load> m_loads;
    qint64 m_historyDays = kHistoryDays;
    QMap<QString, QDateTime> m_loadedAt;
    qint64 m_generation = 0;
    std::optional<QString> m_account;
};

} // namespace nv
