/*
 * Locates and reads the engine's state file, explains a failed reading in words, and derives the
 * emergency minutes and weekly passes from the parsed object. The derivations take the object and
 * the time as arguments and touch no file, so one reading can serve them together. emergencyDay
 * supplies the day key that emergencyAvailable compares with.
 */
#include "core/protection/StateFile.h"

#include "core/base/FileCache.h"
#include "core/base/FileRead.h"
#include "core/base/FileStamp.h"
#include "core/base/JSONRead.h"
#include "core/engine/RunningEngine.h"
#include "core/protection/DayKey.h"
#include "core/protection/EngineFile.h"
#include "core/protection/EngineTime.h"

#include <QFile>
#include <QJsonArray>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace nv::StateFile {

namespace {
constexpr double kWindow = 86400;
constexpr double kWeek = 604800;
// Emergency minutes taken up to three minutes before a window began still
// belong to the previous one.
constexpr double kEmergencySlack = 180;
constexpr int kMaxPasses = 3;
} // namespace

const QStringList sites{QStringLiteral("yt"), QStringLiteral("ig"), QStringLiteral("vert")};

QString path()
{
    return path(EnginePaths::current(), RunningEngine::shared().version());
}

QString path(const EnginePaths& paths, std::optional<qint64> runningEngine)
{
    return EngineFile::dataFile(QStringLiteral("state.json"), runningEngine, paths);
}

std::optional<QJsonObject> read(const QString& path)
{
    return EngineFile::object(path);
}

// Goes from the outside in: first the folder, then the file, then its content. An unreachable
// folder would also make the file read fail, so it must be ruled out first to name the real cause.
QString whyUnread(const QString& path)
{
    if (const int hidden = FileCache::unreachable(path)) {
        const QString folder = path.left(path.lastIndexOf(u'/'));
        const QString target = QFile::symLinkTarget(folder);
        if (hidden == ENOENT)
            return QStringLiteral("its folder %1 is a link to %2 that leads nowhere").arg(folder, target);
        const QString why = FileRead::Failure{FileRead::Failure::Kind::Unreadable, hidden}.reason();
        return target.isEmpty() ? QStringLiteral("its folder %1 cannot be reached: %2").arg(folder, why)
                                : QStringLiteral("its folder %1 is a link to %2 that cannot be followed: %3")
                                      .arg(folder, target, why);
    }
    // Reads the file again. If that works, access is not the problem, which leaves the content as
    // the reason.
    const auto bytes = FileRead::read(path, EngineFile::kMaxBytes);
    const QString why = bytes ? QStringLiteral("it holds no JSON object whose sites decode") : bytes.error().reason();
    const FileStamp target = FileStamp::of(path);
    // A name that is taken although nothing exists behind it is a link with an unreachable target.
    if (!target.exists && FileCache::occupied(path))
        return QStringLiteral("it is a link to %1 that cannot be followed: %2").arg(QFile::symLinkTarget(path), why);
    return why;
}

bool sitesFit(const QJsonObject& state)
{
    // Inside an entry a key of another type only counts as missing; an entry
    // that is no object at all is no day the engine wrote.
    for (const QString& site : sites) {
        const QJsonValue v = state.value(site);
        // A site that is missing or null fits, so {"yt": null} passes while {"yt": 5} does not.
        if (!v.isUndefined() && !v.isNull() && !v.isObject())
            return false;
    }
    return true;
}

QString emergencyDay(const QDateTime& now, double clockOffset, bool sharedBudget, const QTimeZone& zone)
{
    QDateTime at = now;
    // The bounds keep the conversion to whole milliseconds within qint64; an offset outside them
    // leaves the time unshifted. An offset of 90.5 moves it by 90500 ms.
    if (sharedBudget && std::isfinite(clockOffset) && std::abs(clockOffset) < 1e9)
        at = now.addMSecs(qint64(std::llround(clockOffset * 1000.0)));
    return DayKey::of(at, zone);
}

QMap<QString, bool> emergencyAvailable(const QJsonObject& state, const QString& today, double now)
{
    const QJsonObject grants = state.value(QStringLiteral("grants")).toObject();
    QMap<QString, bool> out;
    for (const QString& site : sites) {
        const QJsonObject grant = grants.value(site).toObject();
        const QJsonValue day = grant.value(QStringLiteral("emerg_day"));
        // Keys are compared as text, and a recorded day later than today also counts as used, so a
        // day key that steps back does not hand the minutes out again.
        bool used = day.isString() && day.toString() >= today;

        const auto until = JSONRead::double_(grant.value(QStringLiteral("emerg_until")));
        const auto ws = JSONRead::double_(state.value(site).toObject().value(QStringLiteral("ws")));
        // Second sign of use, for minutes that fall in the current window under another day key.
        // With a window start of 10000, an end of 10180 counts as used and 10179 does not. Either
        // sign alone is enough.
        if (until && ws && *ws > 0 && now - *ws < kWindow)
            used = used || *until - kEmergencySlack >= *ws;
        out.insert(site, !used);
    }
    return out;
}

Passes passes(const QJsonObject& state, double now)
{
    std::vector<double> recent;
    const QJsonArray log = state.value(QStringLiteral("pass_log")).toArray();
    for (const QJsonValue& v : log) {
        // A pass exactly 604800 seconds old no longer counts; entries that are not a time are
        // skipped.
        const auto t = EngineTime::time(v);
        if (t && now - *t < kWeek)
            recent.push_back(*t);
    }
    Passes p;
    // The size is capped before it is narrowed to int, so a very long log cannot overflow it. Two
    // recent passes leave one; three or more leave none.
    const int count = int(std::min<size_t>(recent.size(), kMaxPasses + 1));
    p.left = count <= kMaxPasses ? kMaxPasses - count : 0;
    // Set as soon as one recent pass exists, even while others are left. The minimum is searched
    // for, so the log need not be in order.
    if (!recent.empty())
        p.nextFreeAt = EngineTime::date(*std::min_element(recent.begin(), recent.end()) + kWeek);
    return p;
}

} // namespace nv::StateFile
