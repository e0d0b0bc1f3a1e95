// Today's limit adjustment as the engine reports it: a reward after good days
// or one step stricter after hard days, with the line that explains it. Read
// from the "adjust" value of a ping reply or of the account file.
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace nv {

struct NVDayAdjust {
    enum class Kind { reward, tighten };

    // Today's daily limits in seconds, when the caller knows them.
    struct Limits {
        double yt = 0;
        double ig = 0;
    };

    QString day;
    Kind kind = Kind::reward;
    qint64 seconds = 0;
    bool door1Closed = false;
    QString line;
    std::optional<qint64> days;
    std::optional<QDateTime> until;

    // None when the value is unusable or not for today. `clockOffset` is the
    // server's clock minus this machine's, in seconds. Without "until" the
    // record needs a day key equal to its "day".
    static std::optional<NVDayAdjust> parse(const QJsonValue& value, const QDateTime& now, double clockOffset,
                                            const std::optional<QString>& today,
                                            const std::optional<Limits>& limits);

    // Today's budget in seconds: a reward adds, a tightening takes off but
    // never goes below 300.
    double budget(double dailyBudget) const;
    // The run of days behind the adjustment.
    qint64 streak() const;

    // A JSON number (not a boolean) that is whole and within ±(2^53 - 1).
    static std::optional<qint64> whole(const QJsonValue& v);
    // A finite JSON number (not a boolean).
    static std::optional<double> number(const QJsonValue& v);

    static QString kindName(Kind kind);
    static std::optional<Kind> kindFrom(const QString& raw);

    bool operator==(const NVDayAdjust&) const = default;
};

} // namespace nv
