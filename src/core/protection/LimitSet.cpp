/*
 * Reads the engine's limits file into one LimitSet, replacing each unusable value by its default.
 * parse() settles the top-level limit first, lets each site override it, then derives the combined
 * limit from the two sites. only() and withBudget() return changed copies for one site or for one
 * day, so the set that was read stays as it was.
 */
#include "core/protection/LimitSet.h"

#include "core/base/JSONRead.h"
#include "core/engine/RunningEngine.h"
#include "core/protection/EngineFile.h"
#include "core/protection/EngineTime.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nv {

namespace {

using Raise = std::pair<double, QDateTime>;

// Only 5, 10 or 15 whole minutes are limits the engine accepts.
std::optional<double> valid(const QJsonValue& v)
{
    // Takes seconds and returns seconds: 300, 600 and 900 pass, 330 fails as a broken minute, and
    // 1200 fails because 20 minutes is not a choice.
    const auto d = JSONRead::double_(v);
    if (!d || *d <= 0 || std::fmod(*d, 60.0) != 0)
        return std::nullopt;
    const auto minutes = EngineTime::whole(*d / 60.0);
    // Compared as read: cutting to int first would let 2^32 + 5 minutes pass as 5.
    if (!minutes || std::none_of(Limits::choices.begin(), Limits::choices.end(), [&](int c) { return c == *minutes; }))
        return std::nullopt;
    return d;
}

// A raise counts only when it is strictly above the limit it replaces: with `above` 600, a pending
// 900 is kept and a pending 600 or 300 is dropped. A missing or unusable time drops it too, so a
// Raise holds both its parts.
std::optional<Raise> raise(const QJsonValue& v, double above)
{
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject o = v.toObject();
    const auto daily = valid(o.value(QStringLiteral("daily")));
    if (!daily)
        return std::nullopt;
    const auto at = JSONRead::double_(o.value(QStringLiteral("at")));
    if (!at || *at <= 0)
        return std::nullopt;
    const auto when = EngineTime::date(*at);
    if (!when || !(*daily > above))
        return std::nullopt;
    return Raise{*daily, *when};
}

LimitSet::App app(double daily, const std::optional<Raise>& r)
{
    LimitSet::App a;
    a.daily = daily;
    if (r) {
        a.pendingDaily = r->first;
        a.pendingAt = r->second;
    }
    return a;
}

} // namespace

const QStringList LimitSet::apps{QStringLiteral("yt"), QStringLiteral("ig")};

LimitSet LimitSet::load()
{
    return load(EnginePaths::current(), RunningEngine::shared().version());
}

LimitSet LimitSet::load(const EnginePaths& paths, std::optional<qint64> runningEngine)
{
    return read(paths, runningEngine).value_or(LimitSet{});
}

std::optional<LimitSet> LimitSet::read()
{
    return read(EnginePaths::current(), RunningEngine::shared().version());
}

std::optional<LimitSet> LimitSet::read(const EnginePaths& paths, std::optional<qint64> runningEngine)
{
    const QString path = EngineFile::dataFile(QStringLiteral("limits.json"), runningEngine, paths);
    // An unreachable file gives none, so the caller can keep what it had. A reachable path without
    // a readable object gives the defaults instead.
    if (EngineFile::unreachable(path))
        return std::nullopt;
    const auto json = EngineFile::object(path);
    return json ? parse(*json) : LimitSet{};
}

LimitSet LimitSet::parse(const QJsonObject& json)
{
    LimitSet s;
    const double topDaily = valid(json.value(QStringLiteral("daily"))).value_or(900);
    const auto vert = JSONRead::double_(json.value(QStringLiteral("vert")));
    if (vert && *vert > 0 && *vert <= 120)
        s.verticals = *vert;
    // Measured against topDaily, so it has to come after the fallback to 900 has been settled.
    const auto topRaise = raise(json.value(QStringLiteral("pending")), topDaily);

    for (const QString& key : apps) {
        const QJsonObject own = json.value(key).toObject();
        const auto d = json.value(key).isObject() ? valid(own.value(QStringLiteral("daily"))) : std::nullopt;
        // Limit and raise are taken as a pair. A site without a valid daily of its own takes both
        // from the top level, and its own pending entry is then ignored.
        const App a = d ? app(*d, raise(own.value(QStringLiteral("pending")), *d)) : app(topDaily, topRaise);
        (key == QLatin1String("yt") ? s.yt : s.ig) = a;
    }

    s.daily = std::min(s.yt.daily, s.ig.daily);
    // The combined limit rises only once both sites rise. With YouTube going from 300 to 600 and
    // Instagram from 600 to 900, daily is 300 and the pending value 600, dated at the later of the
    // two moments. If only one site has a raise, the combined limit shows none.
    if (s.yt.pendingDaily && s.yt.pendingAt && s.ig.pendingDaily && s.ig.pendingAt) {
        const double smaller = std::min(*s.yt.pendingDaily, *s.ig.pendingDaily);
        if (smaller > s.daily) {
            s.pendingDaily = smaller;
            s.pendingAt = std::max(*s.yt.pendingAt, *s.ig.pendingAt);
        }
    }
    return s;
}

LimitSet LimitSet::only(const QString& key) const
{
    // The per-site values and the free seconds are carried over unchanged; only the three top
    // fields are replaced.
    LimitSet s = *this;
    const App& a = key == QLatin1String("ig") ? ig : yt;
    s.daily = a.daily;
    s.pendingDaily = a.pendingDaily;
    s.pendingAt = a.pendingAt;
    return s;
}

LimitSet LimitSet::withBudget(const std::function<double(double)>& budget) const
{
    LimitSet s = *this;
    if (!budget)
        return s;
    // The smaller limit is taken after both budgets are applied, since an adjustment may change
    // which site is lower. Pending raises are left unadjusted.
    s.yt.daily = budget(yt.daily);
    s.ig.daily = budget(ig.daily);
    s.daily = std::min(s.yt.daily, s.ig.daily);
    return s;
}

namespace Limits {

double vertFreeSeconds(const QJsonValue& rules)
{
    if (!rules.isObject())
        return 120;
    const auto v = JSONRead::double_(rules.toObject().value(QStringLiteral("vert_free_seconds")));
    // Zero is a valid answer here, meaning no free seconds, while parse() accepts only values
    // above zero for `vert`. A fraction such as 45.5 gives 120.
    if (v && *v >= 0 && *v <= 120 && std::trunc(*v) == *v)
        return *v;
    return 120;
}

} // namespace Limits

} // namespace nv
