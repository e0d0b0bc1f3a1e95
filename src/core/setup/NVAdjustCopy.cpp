/*
 * Builds the texts about the automatic limit adjustment from plain numbers and keeps no state.
 * numbers() turns today's adjustment into the four counts, and lineOn() and sections() put those
 * into sentences. Most counts pass through days(), which picks singular or plural, and note()
 * compares a limit with a budget after cutting both to whole minutes. Texts with a catalog key go
 * through trEn() with their English wording, while the others are joined here in English.
 */
#include "core/setup/NVAdjustCopy.h"
#include "core/setup/NVDayAdjust.h"

#include "core/l10n/NVText.h"

#include <cmath>

namespace nv::NVAdjustCopy {

namespace {

std::optional<qint64> wholeMinutes(double seconds)
{
    // Cuts towards zero, so 119 seconds give 1 minute. Infinity and NaN pass through the division
    // and are caught by the test below, before the cast to an integer, which is undefined for
    // values that do not fit.
    const double m = std::trunc(seconds / 60.0);
    // Beyond 2^53 minutes no real limit lies; such a value gives no note.
    if (!std::isfinite(m) || std::abs(m) > 9007199254740991.0)
        return std::nullopt;
    return qint64(m);
}

// From 2 the catalog's text carries the count; below it an English line
// says "1 good day" or "1 more minute", which one text for every count cannot.
QString afterGood(const NVAdjustNumbers& n)
{
    if (n.goodDays >= 2)
        return trEn(QStringLiteral("mac.days.afterGoodH"), QStringLiteral("After %1$@ good days in a row"),
                    QString::number(n.goodDays));
    // With goodDays at 1 this gives "After 1 good day in a row".
    return QStringLiteral("After ") + days(n.goodDays, QStringLiteral("good")) + QStringLiteral(" in a row");
}

QString afterGoodBody(const NVAdjustNumbers& n)
{
    const QString lead = QStringLiteral("The next day, from 04:00 until midnight, YouTube and Instagram each get ");
    // The same split as in the heading: 10 uses the catalog's text, and 1 gives "1 more minute."
    // in English.
    if (n.rewardMinutes >= 2)
        return trEn(QStringLiteral("mac.days.afterGoodT"), lead + QStringLiteral("%1$@ more minutes."),
                    QString::number(n.rewardMinutes));
    return lead + QString::number(n.rewardMinutes) + QStringLiteral(" more minute.");
}

QString afterHard(const NVAdjustNumbers& n)
{
    if (n.hardDays >= 2)
        return trEn(QStringLiteral("mac.days.afterHardH"), QStringLiteral("After %1$@ hard days in a row"),
                    QString::number(n.hardDays));
    return QStringLiteral("After ") + days(n.hardDays, QStringLiteral("hard")) + QStringLiteral(" in a row");
}

QString afterHardBody(const NVAdjustNumbers& n)
{
    const QString lead = QStringLiteral("The next day, from 04:00 until midnight, is one step stricter: YouTube and "
                                        "Instagram each get ");
    // Both branches below share this lead and tail, so the English wording around the number stays
    // the same for one minute and for several.
    const QString tail = QStringLiteral(" less, never below 5. If one of them is already at 5 minutes, door 1 "
                                        "(“3 min now”) is closed that day.");
    if (n.tightenMinutes >= 2)
        return trEn(QStringLiteral("mac.days.afterHardT"), lead + QStringLiteral("%1$@ minutes") + tail,
                    QString::number(n.tightenMinutes));
    return lead + QString::number(n.tightenMinutes) + QStringLiteral(" minute") + tail;
}

} // namespace

QString days(qint64 count, const QString& word)
{
    // Only exactly 1 takes the singular, so 0 reads "0 good days". The word is put in as given,
    // not translated.
    return QString::number(count) + u' ' + word + (count == 1 ? QStringLiteral(" day") : QStringLiteral(" days"));
}

QString rewardLine(qint64 seconds, qint64 runLength)
{
    // The singular is chosen from the seconds, over the whole range that divides down to 1: 90
    // seconds read "+1 minute" and 600 read "+10 minutes".
    const bool one = seconds >= 60 && seconds < 120;
    return u'+' + QString::number(seconds / 60) + (one ? QStringLiteral(" minute") : QStringLiteral(" minutes"))
           + QStringLiteral(" today: ") + days(runLength, QStringLiteral("good")) + QStringLiteral(" in a row");
}

std::optional<QString> note(double limit, double budget)
{
    const auto l = wholeMinutes(limit);
    const auto b = wholeMinutes(budget);
    // The comparison is in whole minutes, so a limit of 1800 seconds and a budget of 1830 are both
    // 30 and give no note.
    if (!l || !b || *l == *b)
        return std::nullopt;
    // The sign is written separately and the difference made positive, so 1800 and 1500 seconds
    // read "30 − 5 today", with a true minus sign in place of a hyphen.
    const QString sign = *b > *l ? QStringLiteral(" + ") : QStringLiteral(" \u2212 ");
    return QString::number(*l) + sign + QString::number(std::abs(*b - *l)) + QStringLiteral(" today");
}

QString offAsked(const std::optional<QString>& day)
{
    // Without a day the text speaks of the random wait. It has its own catalog key, because a
    // sentence without a date cannot come from the one with a placeholder.
    if (!day)
        return trEn(QStringLiteral("mac.adjust.turningOffRandom2"),
                    QStringLiteral("Adjusting your limit turns off after a random 3 to 4 days. Your days are no "
                                   "longer counted."));
    return trEn(QStringLiteral("mac.adjust.turningOff2"),
                QStringLiteral("Adjusting your limit turns off on %1$@. Your days are no longer counted."), *day);
}

QString waiting(const std::optional<QString>& day)
{
    if (!day)
        return trEn(QStringLiteral("mac.adjust.waitingRandom2"),
                    QStringLiteral("Turns off after a random 3 to 4 days. Your days are no longer counted."));
    return trEn(QStringLiteral("mac.adjust.waiting2"),
                QStringLiteral("Turns off on %1$@. Your days are no longer counted."), *day);
}

QString door1Spoken(qint64 hardDays)
{
    // The count goes through days(), so 2 is spoken as "after 2 hard days" and 1 as "after 1 hard
    // day".
    return QStringLiteral("3 min now. Closed today after ") + days(hardDays, QStringLiteral("hard"))
           + QStringLiteral(". Back tomorrow.");
}

NVAdjustNumbers numbers(const std::optional<NVDayAdjust>& adjust)
{
    NVAdjustNumbers n;
    // Without an adjustment the struct's defaults stand: 3 good days for 10 minutes, and 2 hard
    // days for 5.
    if (!adjust)
        return n;
    // An adjustment fills one pair of numbers only. A reward of 900 seconds sets rewardMinutes to
    // 15 and leaves hardDays at 2 and tightenMinutes at 5.
    if (adjust->kind == NVDayAdjust::Kind::reward) {
        n.goodDays = adjust->streak();
        n.rewardMinutes = adjust->seconds / 60;
    } else {
        n.hardDays = adjust->streak();
        // Less than a minute is raised to 1 so the text never speaks of 0 minutes less: 45 seconds
        // give 1, and 300 give 5.
        n.tightenMinutes = adjust->seconds < 60 ? 1 : adjust->seconds / 60;
    }
    return n;
}

QString lineOn(const NVAdjustNumbers& n)
{
    // The default numbers read "After 3 good days in a row, you get 10 more minutes the next day.
    // After 2 hard days in a row, the next day is one step stricter."
    return QStringLiteral("After ") + days(n.goodDays, QStringLiteral("good")) + QStringLiteral(" in a row, you get ")
           + QString::number(n.rewardMinutes) + QStringLiteral(" more ")
           + (n.rewardMinutes == 1 ? QStringLiteral("minute") : QStringLiteral("minutes"))
           + QStringLiteral(" the next day. After ") + days(n.hardDays, QStringLiteral("hard"))
           + QStringLiteral(" in a row, the next day is one step stricter.");
}

QList<QPair<QString, QString>> sections(const NVAdjustNumbers& n, bool walletRuns)
{
    // The keys are plain ASCII, but the English texts hold curly quotes and an arrow sign, so
    // those must be read as UTF-8 or they would come out garbled.
    const auto fixed = [](const char* hKey, const char* hEn, const char* tKey, const char* tEn) {
        return qMakePair(trEn(QString::fromLatin1(hKey), QString::fromUtf8(hEn)),
                         trEn(QString::fromLatin1(tKey), QString::fromUtf8(tEn)));
    };
    // The order here is the order of the returned list. The first three pairs are fixed, and the
    // next two take their numbers from n.
    QList<QPair<QString, QString>> out{
        fixed("daysCount.goodH", "A good day", "daysCount.goodT",
              "You stayed under your daily limit on YouTube and on Instagram without using a door or a pass, and "
              "protection was on all day on all your devices."),
        fixed("daysCount.hardH", "A hard day", "daysCount.hardT",
              "Protection was off on one of your devices, you asked to remove Norvale from a computer, or you asked "
              "to switch off a filter. Or you used your last “2 min later” pass of the 7 days, and “3 min now” on "
              "every app whose limit you reached. Or you reached a daily limit before 12:00."),
        fixed("daysCount.otherH", "Any other day", "daysCount.otherT",
              "Neither. It does not count, and it does not break a run."),
        qMakePair(afterGood(n), afterGoodBody(n)),
        qMakePair(afterHard(n), afterHardBody(n)),
    };
    // The wallet pair goes in sixth, between the five above and the three below, so callers should
    // not rely on a fixed index after the fifth.
    if (walletRuns)
        out << fixed("daysCount.walletH", "Your wallet", "daysCount.walletT",
                     "Spending wallet minutes never makes a day good or hard.");
    out << QList<QPair<QString, QString>>{
        fixed("daysCount.iphoneH", "iPhone and iPad", "daysCount.iphoneT",
              "The minutes your iPhone or iPad counts for its own limits stay on it and are never part of the score. "
              "There, only doors, passes and protection count."),
        fixed("daysCount.serverH", "Only our server decides", "daysCount.serverT",
              "No device can give itself extra minutes, and a day is scored only on our server. If our checks see "
              "signs of faked reports or reused extra time, rewards pause while our support team looks. Stricter "
              "days still apply."),
        fixed("daysCount.choiceH", "Your choice", "mac.days.choiceT2",
              "You can switch this off in Settings › Limits. The switch waits a random 3 to 4 days, like every "
              "looser change, and your days stop counting at once. Turning it on is at once."),
    };
    return out;
}

} // namespace nv::NVAdjustCopy
