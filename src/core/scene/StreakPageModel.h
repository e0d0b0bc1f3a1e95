// Every text and figure of the streak page and of the progress page's
// streak and story tiles: the streak and the best run, the five milestones
// of the journey, the sky's picture and the secrets card; and the month
// calendar of day cells with its weekday headers, Monday first.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "core/scene/SecretsCardModel.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QTimeZone>

namespace nv {

struct StreakMilestone {
    int days = 0;
    QString image;
    QuobiWords label;
    bool done = false;
    bool isNext = false;
    bool operator==(const StreakMilestone&) const = default;
};

struct StreakDayCell {
    // free: a past day of the run; missed: the day before the run began; blank: before the 1st.
    enum class Kind { free, today, missed, plain, blank };
    Kind kind = Kind::blank;
    int day = 0;
    QuobiWords label; // free only
    bool operator==(const StreakDayCell&) const = default;
};

struct StreakPageModel {
    static const QList<std::pair<int, QString>>& milestoneDays();

    QuobiWords title, sub;
    int streak = 0;
    int best = 0;
    QuobiWords daysFree, bestLine, storyTitle, storyCount, journeyTitle, journeyText;
    QList<StreakMilestone> milestones;
    QuobiWords share, preview, friends;
    QString skyImage;
    QuobiWords skyLabel;
    SecretsCardModel secrets;

    StreakPageModel(qint64 streak, qint64 best, const QSet<QString>& found, bool walletRuns);

    static QList<StreakDayCell> calendar(qint64 streak, const QDateTime& today, const QTimeZone& timeZone);
    // Seven short names, Monday first.
    static QStringList weekdays(const QString& language);

    bool operator==(const StreakPageModel&) const = default;
};

} // namespace nv
