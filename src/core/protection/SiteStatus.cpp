/*
 * Turns the engine's state object into the statuses shown for the sites. Sites::from picks out
 * each site's entry, grant, paid end and pass, and hands them with one shared `now` to status or
 * verticalsStatus. Both rest on openWindow, but in opposite order: status looks at grants, pass
 * and paid time before the counting window, while verticalsStatus looks at them only once the
 * window's free allowance is gone. Nothing is kept between calls.
 */
#include "core/protection/SiteStatus.h"

#include "core/protection/EngineTime.h"

namespace nv::SiteStatus {

namespace {

constexpr double kWindow = 86400;

struct Window {
    double start = 0;
    double used = 0;
    QDateTime resetAt;
};

// A start of 1000 is open at 87399 and closed at 87400. The comparison is negated so that a `now`
// that is not a number closes the window as well.
std::optional<Window> openWindow(const Entry& entry, double now)
{
    if (!entry)
        return std::nullopt;
    const auto ws = EngineTime::time(entry->value(QStringLiteral("ws")));
    if (!ws || *ws <= 0 || !(now - *ws < kWindow))
        return std::nullopt;
    const auto reset = EngineTime::date(*ws + kWindow);
    if (!reset)
        return std::nullopt;
    // Negative use would show more than the allowance; it reads as none.
    const double used = EngineTime::number(entry->value(QStringLiteral("used"))).value_or(0);
    return Window{*ws, used > 0 ? used : 0, *reset};
}

// The end of a grant member when it is a time still ahead.
std::optional<double> openUntil(const Entry& grant, const char* key, double now)
{
    if (!grant || grant->isEmpty())
        return std::nullopt;
    const auto until = EngineTime::time(grant->value(QLatin1String(key)));
    // A grant that ends exactly now is already over, so the time left that callers compute from it
    // is above zero.
    if (!until || !(*until > now))
        return std::nullopt;
    return until;
}

std::optional<double> paidEnd(const std::optional<QDateTime>& paidUntil, double now)
{
    if (!paidUntil || !paidUntil->isValid())
        return std::nullopt;
    const double p = EngineTime::seconds(*paidUntil);
    return p > now ? std::optional<double>(p) : std::nullopt;
}

struct Candidate {
    PlatformStatus::Kind kind;
    double until;
};

} // namespace

// Emergency, pass and extra are taken by rank, not by length: a short emergency grant hides a
// longer pass. Only paid time competes by its end.
PlatformStatus status(const Entry& platform, const Entry& grant, const std::optional<QDateTime>& paidUntil,
                      const LimitSet& limits, double now, const std::optional<PassInfo>& pass)
{
    std::optional<Candidate> candidate;
    if (const auto e = openUntil(grant, "emerg_until", now))
        candidate = Candidate{PlatformStatus::Kind::emergency, *e};
    else if (pass)
        candidate = Candidate{PlatformStatus::Kind::pass, EngineTime::seconds(pass->until)};
    else if (const auto x = openUntil(grant, "until", now))
        candidate = Candidate{PlatformStatus::Kind::extra, *x};

    // Paid time must end strictly later to win. At now 1000 with emergency until 1600, paid until
    // 1600 still gives emergency with 600 left, while paid until 1900 gives paid with 900 left.
    if (const auto p = paidEnd(paidUntil, now); p && (!candidate || *p > candidate->until))
        return PlatformStatus::paid(*p - now);
    if (candidate)
        return PlatformStatus{candidate->kind, candidate->until - now, {}};

    // Reached only without a grant, pass or paid time, so a used-up window never blocks a site
    // that one of them keeps open. Use equal to the allowance already blocks.
    if (const auto w = openWindow(platform, now)) {
        if (w->used >= limits.daily)
            return PlatformStatus::blocked(w->resetAt);
        return PlatformStatus::running(limits.daily - w->used);
    }
    // Once the window has closed, the old `used` in the entry is ignored and the whole allowance
    // is back.
    return PlatformStatus::notStarted(limits.daily);
}

VerticalsStatus verticalsStatus(const Entry& vert, const Entry& grant, double limit, double now,
                                const std::optional<PassInfo>& pass, const std::optional<QDateTime>& paidUntil)
{
    const auto w = openWindow(vert, now);
    // Past this point `vert` holds an object, because openWindow gives no window without one; the
    // lookup of `on` below relies on that.
    if (!w)
        return VerticalsStatus::available(limit);
    if (w->used < limit) {
        const QJsonValue on = vert->value(QStringLiteral("on"));
        if (on.isBool() && on.toBool())
            return VerticalsStatus::active(limit - w->used, w->resetAt);
        return VerticalsStatus::available(limit - w->used);
    }

    // Unlike status, this does not read the grant's plain `until`; only emergency minutes or a
    // pass lead to extra.
    std::optional<double> candidate = openUntil(grant, "emerg_until", now);
    if (!candidate && pass)
        candidate = EngineTime::seconds(pass->until);

    if (const auto p = paidEnd(paidUntil, now); p && (!candidate || *p > *candidate))
        return VerticalsStatus::paid(*p - now, w->resetAt);
    if (candidate)
        return VerticalsStatus::extra(*candidate - now, w->resetAt);
    return VerticalsStatus::exhausted(w->resetAt);
}

std::optional<PassInfo> passInfo(const QJsonValue& value, double now)
{
    return PassInfo::from(value, now);
}

// Goes through the same openWindow as the statuses, so for one entry and one `now` the reset time
// and the status agree on whether a window is open.
std::optional<QDateTime> resetDate(const Entry& entry, double now)
{
    if (const auto w = openWindow(entry, now))
        return w->resetAt;
    return std::nullopt;
}

Sites Sites::empty(const LimitSet& today)
{
    return Sites{PlatformStatus::notStarted(today.yt.daily), PlatformStatus::notStarted(today.ig.daily),
                 std::nullopt, std::nullopt, VerticalsStatus::available(today.verticals)};
}

Sites Sites::from(const QJsonObject& state, const LimitSet& today, const QMap<QString, QDateTime>& paid, double now)
{
    const auto entry = [](const QJsonObject& o, const QString& key) -> Entry {
        // A member that is missing or of another type becomes no entry, which the rules read as no
        // window or no grant.
        const QJsonValue v = o.value(key);
        return v.isObject() ? Entry(v.toObject()) : std::nullopt;
    };
    const auto paidFor = [&paid](const QString& key) -> std::optional<QDateTime> {
        const auto it = paid.constFind(key);
        return it == paid.constEnd() ? std::nullopt : std::optional<QDateTime>(*it);
    };
    const QJsonObject grants = state.value(QStringLiteral("grants")).toObject();

    // A pass that has not opened yet changes no status.
    std::optional<PassInfo> open = passInfo(state.value(QStringLiteral("pass")), now);
    // A pass that opens exactly now counts as open.
    if (open && EngineTime::seconds(open->opensAt) > now)
        open.reset();
    const auto passFor = [&open](const QString& key) {
        return open && open->target == key ? open : std::nullopt;
    };

    // Starting from the empty set gives each field a value before the loop replaces it. Inside the
    // loop a key other than yt writes the ig fields, so a further key in LimitSet::apps would
    // overwrite Instagram's result.
    Sites s = empty(today);
    for (const QString& key : LimitSet::apps) {
        const Entry site = entry(state, key);
        (key == QLatin1String("yt") ? s.yt : s.ig) =
            status(site, entry(grants, key), paidFor(key), today.only(key), now, passFor(key));
        (key == QLatin1String("yt") ? s.ytResetAt : s.igResetAt) = resetDate(site, now);
    }
    const QString vert = QStringLiteral("vert");
    s.verticals = verticalsStatus(entry(state, vert), entry(grants, vert), today.verticals, now, passFor(vert),
                                  paidFor(vert));
    return s;
}

} // namespace nv::SiteStatus
