// What the mascot remembers across days and launches: the hidden
// interactions found, the best streak ever seen, and the streak and day it
// last saw. A change of day raises one of two one-shot signals, a story
// moment for the Today hero to present or a day toast for the page's toast
// host; finding an interaction raises a toast too. Whoever shows a signal
// clears it. One shared instance over the preferences; GUI thread only.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "core/scene/SceneVocabulary.h"
#include "core/scene/StoryMoment.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <optional>

namespace nv {

class Prefs;
enum class DayVerdict;

class QuobiMemory : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kSecretsKey = "nv.quobi.secrets";
    static constexpr const char* kBestKey = "nv.quobi.bestStreak";
    static constexpr const char* kLastStreakKey = "nv.quobi.lastStreak";
    static constexpr const char* kLastDayKey = "nv.quobi.lastDay";
    static constexpr int kMilestones[] = {3, 7, 14, 30, 100};

    // Over the shared preferences.
    static QuobiMemory& shared();

    // Over `defaults`, or in memory only without one.
    explicit QuobiMemory(Prefs* defaults, QObject* parent = nullptr);

    const QSet<QString>& found() const { return m_found; }
    int best() const { return m_best; }
    const std::optional<StoryMoment>& moment() const { return m_moment; }
    const std::optional<QuobiWords>& toast() const { return m_toast; }
    std::optional<int> lastSeen() const { return m_lastSeen; }
    std::optional<QString> lastDay() const { return m_lastDay; }

    void setMoment(std::optional<StoryMoment> moment);
    void setToast(std::optional<QuobiWords> toast);

    // Records a newly found interaction and returns its toast; none when nothing was recorded.
    std::optional<QuobiWords> find(SecretID secret, bool walletRuns);
    // The Today page saw `day` with `streak`; yesterday's verdict and the run that ended before it.
    // A day key before the last one, or after it while the steady clock is still on the last
    // day (the clock was set), records nothing. Nor does one the engine cannot have reached yet
    // by `newest`, the newest day it records; a last day kept beyond that gives way to `newest`.
    void saw(qint64 streak, const QString& day, std::optional<DayVerdict> yesterday, qint64 runBefore,
             const std::optional<QString>& newest = std::nullopt);

Q_SIGNALS:
    void changed();

private:
    QPointer<Prefs> m_defaults;
    bool m_hasDefaults = false;
    QSet<QString> m_found;
    int m_best = 0;
    std::optional<StoryMoment> m_moment;
    std::optional<QuobiWords> m_toast;
    std::optional<int> m_lastSeen;
    std::optional<QString> m_lastDay;
};

} // namespace nv
