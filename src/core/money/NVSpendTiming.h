// When a priced spend may be confirmed and when it lapses, as the server (on
// its own clock) and the engine (on this machine's wall clock) sent it, with
// the moment the reply arrived. Turns those facts into plain durations: the
// lock on the yes button after the notice is shown, the lapse after arrival,
// and the digit the countdown shows. Pure; any thread.
#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace nv {

struct NVSpendTiming {
    std::optional<qint64> warningSeconds;
    std::optional<double> notBefore;
    std::optional<double> expiresAt;
    std::optional<double> serverTime;
    std::optional<double> notBeforeMs;
    std::optional<double> expiresAtMs;
    std::optional<double> serverTimeMs;
    std::optional<double> engineNotBefore;
    std::optional<double> engineExpiresAt;
    std::optional<double> engineNotBeforeMs;
    std::optional<double> engineExpiresAtMs;
    double received = 0; // wall clock, seconds since 1970

    static constexpr qint64 kWarningFloor = 5;
    static constexpr double kOffsetCap = 120;

    NVSpendTiming() = default;
    // The intent object's keys win; the whole reply fills the gaps.
    NVSpendTiming(const QJsonObject& fields, const QJsonObject& outer, double received);

    // A finite number, or a text holding one; booleans and the rest are absent.
    static std::optional<double> number(const QJsonValue& value);

    qint64 warning() const;
    double serverHaltAfterArrival() const;
    std::optional<double> engineHaltAfterArrival() const;
    double lockAfterArrival() const;
    // `shownAfterArrival` seconds after arrival the notice came up; how long
    // from then yes stays locked.
    double lockAfterShown(double shownAfterArrival) const;
    double expiresAfterArrival() const;

    // The whole second the countdown shows with `left` seconds of lock to go.
    static qint64 digit(double left, qint64 warning);

    bool operator==(const NVSpendTiming&) const = default;

private:
    bool usesServerMs() const;
};

} // namespace nv
