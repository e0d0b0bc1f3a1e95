#include "core/scene/QuobiMemory.h"

#include "core/base/Clock.h"
#include "core/base/Prefs.h"
#include "core/protection/GuardState.h"
#include "core/scene/SecretsCardModel.h"
#include "core/todaydesks/TodayFacts.h"
#include "core/widgets/NVDaysOnTrack.h"

#include <QJsonArray>

#include <algorithm>

namespace nv {

namespace {

// Stored and shown streaks stay within what an int holds; a real run is far below.
int memoryDays(qint64 days)
{
    return int(std::clamp<qint64>(days, 0, 1'000'000));
}

} // namespace

QuobiMemory& QuobiMemory::shared()
{
    static QuobiMemory* memory = new QuobiMemory(&Prefs::shared());
    return *memory;
}

QuobiMemory::QuobiMemory(Prefs* defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_hasDefaults(defaults)
{
    if (!defaults)
        return;
    if (const std::optional<QJsonArray> list = defaults->list(QLatin1String(kSecretsKey)))
        for (const QJsonValue& v : *list)
            if (v.isString())
                m_found.insert(v.toString());
    m_best = memoryDays(defaults->intValue(QLatin1String(kBestKey)).value_or(0));
    if (const std::optional<qint64> last = defaults->intValue(QLatin1String(kLastStreakKey)))
        m_lastSeen = memoryDays(*last);
    m_lastDay = defaults->text(QLatin1String(kLastDayKey));
}

void QuobiMemory::setMoment(std::optional<StoryMoment> moment)
{
    if (m_moment == moment)
        return;
    m_moment = moment;
    Q_EMIT changed();
}

void QuobiMemory::setToast(std::optional<QuobiWords> toast)
{
    if (m_toast == toast)
        return;
    m_toast = std::move(toast);
    Q_EMIT changed();
}

std::optional<QuobiWords> QuobiMemory::find(SecretID secret, bool walletRuns)
{
    std::optional<QuobiWords> toast = SecretsCardModel::foundToast(secret, m_found, walletRuns);
    if (!toast)
        return std::nullopt;
    m_found.insert(sceneRaw(secret));
    if (m_hasDefaults && m_defaults) {
        QStringList sorted(m_found.begin(), m_found.end());
        sorted.sort();
        m_defaults->setList(QLatin1String(kSecretsKey), QJsonArray::fromStringList(sorted));
    }
    m_toast = toast;
    Q_EMIT changed();
    return toast;
}

void QuobiMemory::saw(qint64 streak, const QString& day, std::optional<DayVerdict> yesterday, qint64 runBefore,
                      const std::optional<QString>& newest)
{
    Prefs* store = m_hasDefaults ? m_defaults.data() : nullptr;
    // A day past the engine's newest and the next was seen only by a clock set far
    // ahead, and a last day kept from such a clock would hold every real day back
    // until the clock reached it: it gives way to the engine's newest.
    const std::optional<QString> latest = newest ? std::optional(NVDaysOnTrack::latestLivedDay(*newest)) : std::nullopt;
    const bool givesWay = latest && m_lastDay && *m_lastDay > *latest;
    if (givesWay) {
        m_lastDay = *newest;
        if (store)
            store->setText(QLatin1String(kLastDayKey), *newest);
    }
    if (latest && day > *latest) {
        if (givesWay)
            Q_EMIT changed();
        return;
    }
    // A day key before the last one seen is a clock set back, and one after it
    // while the steady clock has not left the last day a clock set forward:
    // neither is a day that ended, so nothing is kept of it and no story told.
    // The steady clock is asked at every call, so it knows where the day stood before a jump.
    const QString reached = GuardState::dayKey(Clock::steadyNow());
    if (m_lastDay && day != *m_lastDay && (day < *m_lastDay || reached <= *m_lastDay))
        return;
    const int s = memoryDays(streak);
    const int oldBest = m_best;
    if (m_best < s) {
        m_best = s;
        if (store)
            store->setInt(QLatin1String(kBestKey), s);
    }
    const bool mayRaise = m_lastDay && *m_lastDay != day && m_lastSeen;
    m_lastSeen = s;
    m_lastDay = day;
    if (store) {
        store->setInt(QLatin1String(kLastStreakKey), s);
        store->setText(QLatin1String(kLastDayKey), day);
    }
    if (mayRaise && yesterday) {
        if (*yesterday == DayVerdict::within) {
            if (streak >= 1) {
                if (std::find(std::begin(kMilestones), std::end(kMilestones), s) != std::end(kMilestones))
                    m_moment = StoryMoment::celebrate(s);
                else if (runBefore != 0 || streak == 1)
                    m_toast = QuobiWords{QStringLiteral("toast.newDay"), {QuobiWords::Arg::integer(s)}};
                else
                    m_moment = StoryMoment::escape(s);
            }
        } else if (runBefore >= 1) {
            m_moment = StoryMoment::lost(std::max(oldBest, memoryDays(runBefore)), *yesterday == DayVerdict::overPaid);
        }
    }
    Q_EMIT changed();
}

} // namespace nv
