/*
 * Lists the instants at which what a widget shows can change, and makes up a sample snapshot that
 * needs no real data. entryDates draws its instants from the ends and openings held in a snapshot;
 * gallerySample fills a fixed record with texts in the given language. The two share no state, and
 * both take the time from the caller instead of reading the clock.
 */
#include "core/widgets/NVWidgetTimeline.h"

#include "core/widgets/NVWidgetFallbackText.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace nv::NVWidgetTimeline {

// `horizon` is in seconds. With `after` at 10:00, a horizon of 3600 and windows ending at 10:30
// and 11:30, the result is 10:00 and 10:30.
QList<QDateTime> entryDates(const NVWidgetSnapshot& s, const QDateTime& after, double horizon, int maxEntries)
{
    const QDateTime end = after.addMSecs(qint64(horizon * 1000));
    QList<QDateTime> dates{after};
    const auto consider = [&](const QDateTime& at) {
        if (at > after && at <= end && !dates.contains(at))
            dates.append(at);
    };
    if (s.focusLockUntil)
        consider(*s.focusLockUntil);
    for (const NVWidgetSnapshot::Sector& sector : s.sectors) {
        if (sector.dayEndsAt)
            consider(*sector.dayEndsAt);
        if (sector.pending) {
            consider(sector.pending->opensAt);
            consider(sector.pending->until);
        }
        if (sector.run)
            consider(sector.run->until);
    }
    if (s.improvement)
        for (const auto& r : s.improvement->resting)
            consider(r.until);
    // Sorting comes before the cut so that the earliest instants stay. mid() reads a negative
    // length as "up to the end", hence the clamp: a limit of zero or less gives an empty list.
    std::sort(dates.begin(), dates.end());
    return dates.mid(0, std::max(maxEntries, 0));
}

NVWidgetSnapshot gallerySample(const QDateTime& now, const QString& language)
{
    using Imp = NVWidgetSnapshot::Improvement;
    const auto t = [&](const char* key, const char* english) {
        return NVWidgetFallbackText::text(QString::fromLatin1(key), QString::fromUtf8(english), language);
    };
    // Puts values into numbered places: "%1$@ h %2$@ min" with 2 and 49 gives "2 h 49 min".
    // Doubled percent signs are collapsed last, so "%1$@%% less" with 24 passes through "24%%
    // less" to "24% less".
    const auto fill = [](QString text, const QStringList& values) {
        // arg() replaces only the "%1" inside the pattern and keeps the percent sign before it, so
        // i = 0 searches for "%1$@".
        for (int i = 0; i < values.size(); ++i)
            text.replace(QStringLiteral("%%1$@").arg(i + 1), values[i]);
        // A place no value was given for stays empty.
        static const QRegularExpression unfilled(QStringLiteral("%\\d+\\$@"));
        text.remove(unfilled);
        return text.replace(QStringLiteral("%%"), QStringLiteral("%"));
    };
    // Serves only the weekday letters; a language other than "hi" gets the English ones.
    const QLocale locale(language == QLatin1String("hi") ? QStringLiteral("hi_IN") : QStringLiteral("en_GB"));
    NVWidgetSnapshot s;
    s.writtenAt = now;
    s.setup = NVWidgetSnapshot::Setup::ready;
    s.appearance = NVWidgetSnapshot::Appearance::dark;
    Imp b;
    b.streak = 12;
    b.daysOnTrack7 = 5;
    // These figures must match the texts below: 10140 s is 2 h 49 min, 13320 s is 3 h 42 min, and
    // the drop of 3180 s is about 24% of 13320.
    b.thisWeekSeconds = 10140;
    b.lastWeekSeconds = 13320;
    // Five marks are `on`, in step with daysOnTrack7.
    const Imp::Day::Mark marks[] = {Imp::Day::Mark::on, Imp::Day::Mark::on, Imp::Day::Mark::off, Imp::Day::Mark::on,
                                    Imp::Day::Mark::on, Imp::Day::Mark::on, Imp::Day::Mark::today};
    for (int i = 0; i < 7; ++i) {
        // i = 0 is six days back and i = 6 is today, so the letters line up with the marks.
        const QDate day = now.addSecs(-qint64(6 - i) * 86400).toLocalTime().date();
        b.days.append({QString(), locale.dayName(day.dayOfWeek(), QLocale::NarrowFormat), marks[i]});
    }
    b.todayWithin = true;
    b.signedIn = true;
    Imp::Words& w = b.words;
    w.language = language;
    w.eyebrow = t("widget2.eyebrow", "Last 7 days");
    w.unit = t("widget2.unit.other", "days on track");
    w.main = fill(t("widget2.onTrack.other", "%1$@ days on track"), {QStringLiteral("5")});
    w.streak = fill(t("widget2.streak", "%1$@-day streak"), {QStringLiteral("12")});
    w.better = fill(t("widget2.better", "%1$@%% less than last week"), {QStringLiteral("24")});
    w.thisWeekLabel = t("widget2.thisWeekLabel", "This week");
    w.thisWeekValue = fill(t("widget2.duration.hm", "%1$@ h %2$@ min"), {QStringLiteral("2"), QStringLiteral("49")});
    w.lastWeekLabel = t("widget2.lastWeekLabel", "Last week");
    w.lastWeekValue = fill(t("widget2.duration.hm", "%1$@ h %2$@ min"), {QStringLiteral("3"), QStringLiteral("42")});
    w.todayWithin = t("widget2.todayWithin", "Today: within your limit");
    w.open = t("widget2.open", "Open Norvale");
    w.notAnswering = t("widget2.notAnswering", "Protection is not answering");
    w.notSetUp = t("widget2.notSetUp", "Norvale is not set up on this computer.");
    w.notSetUpHint = t("widget2.notSetUpHint", "Open Norvale to set it up.");
    s.improvement = b;
    return s;
}

} // namespace nv::NVWidgetTimeline
