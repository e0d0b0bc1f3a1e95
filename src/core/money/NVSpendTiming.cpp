/*
 * Reduces server and engine timestamps to seconds counted from the reply's arrival. The
 * constructor only collects the readable numbers; the methods then subtract times of the same
 * clock, so a server clock that differs from this machine's does no harm. lockAfterArrival takes
 * the longest of the warning and both halts, and lockAfterShown and expiresAfterArrival build on
 * it.
 */
#include "core/money/NVSpendTiming.h"

#include "core/base/JSONRead.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nv {

namespace {

constexpr double kServerClockAgreementMs = 2000;

// Offsets are kept to whole milliseconds, halves away from zero.
double toMs(double seconds)
{
    // The result is still in seconds, with three decimals: 1.23456 becomes 1.235.
    return std::round(seconds * 1000.0) / 1000.0;
}

} // namespace

std::optional<double> NVSpendTiming::number(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
    }
    if (value.isString())
        return JSONRead::parseNumber(value.toString());
    return std::nullopt;
}

NVSpendTiming::NVSpendTiming(const QJsonObject& fields, const QJsonObject& outer, double received)
    : received(received)
{
    const QString warningKey = QStringLiteral("warning");
    std::optional<QJsonObject> warningObject;
    // The first object found is used whole: if the intent's "warning" has no readable seconds, the
    // outer one is not asked.
    if (fields.value(warningKey).isObject())
        warningObject = fields.value(warningKey).toObject();
    else if (outer.value(warningKey).isObject())
        warningObject = outer.value(warningKey).toObject();
    if (warningObject) {
        if (const auto s = number(warningObject->value(QStringLiteral("seconds")))) {
            // Part seconds round up, so 6.2 gives 7. The range is checked first because converting
            // a double outside qint64 is undefined.
            const double up = std::ceil(*s);
            // 2^63 itself does not fit; anything below it does.
            if (up >= -9223372036854775808.0 && up < 9223372036854775808.0)
                warningSeconds = qint64(up);
        }
    }

    // The fallback works key by key, so one reply may mix values from both objects; an unreadable
    // value counts as a gap.
    const auto read = [&](const char* key) -> std::optional<double> {
        const QString name = QString::fromLatin1(key);
        if (const auto own = number(fields.value(name)))
            return own;
        return number(outer.value(name));
    };
    notBefore = read("not_before");
    expiresAt = read("expires_at");
    serverTime = read("server_time");
    notBeforeMs = read("not_before_ms");
    expiresAtMs = read("expires_at_ms");
    serverTimeMs = read("server_time_ms");
    engineNotBefore = read("engine_not_before");
    engineExpiresAt = read("engine_expires_at");
    engineNotBeforeMs = read("engine_not_before_ms");
    engineExpiresAtMs = read("engine_expires_at_ms");
}

qint64 NVSpendTiming::warning() const
{
    return std::max(warningSeconds.value_or(kWarningFloor), kWarningFloor);
}

bool NVSpendTiming::usesServerMs() const
{
    if (!notBeforeMs || !serverTimeMs || *notBeforeMs <= 0 || *serverTimeMs <= 0)
        return false;
    // The millisecond clock must lie within 2 s of "server_time" when both came: 1500 ms apart is
    // accepted, 2001 ms sends the callers to the seconds fields.
    return !serverTime || std::abs(*serverTimeMs - 1000.0 * *serverTime) <= kServerClockAgreementMs;
}

double NVSpendTiming::serverHaltAfterArrival() const
{
    double offset = 0;
    if (usesServerMs())
        offset = (*notBeforeMs - *serverTimeMs) / 1000.0;
    else if (notBefore && serverTime)
        offset = *notBefore - *serverTime;
    if (!(offset >= 0)) // negative or not a number
        return 0;
    return toMs(std::min(offset, kOffsetCap));
}

std::optional<double> NVSpendTiming::engineHaltAfterArrival() const
{
    double offset;
    if (engineNotBeforeMs)
        offset = (*engineNotBeforeMs - 1000.0 * received) / 1000.0;
    else if (engineNotBefore)
        offset = *engineNotBefore - received;
    else
        return std::nullopt;
    // A halt already past is 0, while nullopt means that the engine named no time.
    if (!(offset >= 0))
        return 0.0;
    return toMs(std::min(offset, kOffsetCap));
}

double NVSpendTiming::lockAfterArrival() const
{
    // With a warning of 5, a server halt of 8.25 and an engine halt of 7, the lock is 8.25 s.
    double lock = std::max(double(warning()), serverHaltAfterArrival());
    if (const auto engine = engineHaltAfterArrival())
        lock = std::max(lock, *engine);
    return lock;
}

double NVSpendTiming::lockAfterShown(double shownAfterArrival) const
{
    const double lock = lockAfterArrival();
    if (!(shownAfterArrival >= 0))
        return lock;
    // Time already gone shortens the lock, but never below the full warning: 8.25 s shown after 2
    // s leaves 6.25, shown after 6 s leaves 5.
    return std::max(double(warning()), lock - shownAfterArrival);
}

double NVSpendTiming::expiresAfterArrival() const
{
    // The first source present wins, milliseconds before seconds and engine before server within
    // each; with none the offer lasts the 120 s cap.
    double offset = kOffsetCap;
    if (engineExpiresAtMs)
        offset = *engineExpiresAtMs / 1000.0 - received;
    else if (usesServerMs() && expiresAtMs)
        offset = (*expiresAtMs - *serverTimeMs) / 1000.0;
    else if (engineExpiresAt)
        offset = *engineExpiresAt - received;
    else if (expiresAt && serverTime)
        offset = *expiresAt - *serverTime;
    offset = toMs(std::min(offset, kOffsetCap));
    // The offer can't lapse before the lock ends, so an expiry 3 s after arrival with a 5 s lock
    // becomes 5. A warning above 120 also lifts the result past the cap.
    return std::max(offset, lockAfterArrival());
}

qint64 NVSpendTiming::digit(double left, qint64 warning)
{
    if (!(left > 0))
        return 0;
    const qint64 w = std::max(warning, kWarningFloor);
    // Limiting to w + 1 first keeps a huge `left` within integer range. Rounding to milliseconds
    // before ceil makes 5.0000001 show 5, not 6.
    const double x = std::ceil(toMs(std::min(left, double(w) + 1)));
    // A remainder under half a millisecond rounds to 0 but still shows 1, as 0 means unlocked.
    if (x <= 0)
        return 1;
    return std::min<qint64>(w, qint64(x));
}

} // namespace nv
