/*
 * Fills all texts of the notice shown before a pass is bought, from the intent, the price list and
 * the current time. The constructor does the whole work once; only the locked button's title is
 * left as a function, because it changes with the seconds remaining. minutes() supplies the pass
 * length that the spend line and the closing time share.
 */
#include "core/focus/PassNoticeModel.h"

#include "core/focus/DeepStakeModel.h"
#include "core/kit/V3Clock.h"

namespace nv {

PassNoticeModel::PassNoticeModel(const V3Intent& intent, const V3Pricing& pricing, const QDateTime& now,
                                 const QTimeZone& tz, const V3Words& w)
{
    using Arg = QuobiStrings::Arg;
    const QString priceText = intent.priceText(pricing, w.lang);
    const qint64 length = minutes(intent.money.item, pricing);
    badge = w.t(QStringLiteral("notice.badge"));
    title = V3NoticeTitle::text(intent.warningTitle(), w);
    text = w.t(QStringLiteral("pass.noticeText"));
    monthLabel = w.t(QStringLiteral("notice.month"));
    monthText = V3NoticeMoney::monthText(intent, pricing, w);
    spendLabel = w.t(QStringLiteral("notice.spend"));
    spendText = w.t(QStringLiteral("mac.item.pass"), {Arg::text(QString::number(length)), Arg::text(priceText)});
    isExact = intent.isExact();
    spendSub = V3NoticeMoney::spendSub(intent, pricing, priceText, w);
    todayLabel = w.t(QStringLiteral("pass.noticeToday"));
    // The intent's own figures win; without them the limit comes from the price list and the pass
    // counts as the first of the day.
    const qint64 max = intent.money.passMax.value_or(pricing.info.passMaxPerDay);
    const qint64 n = intent.money.passN.value_or(1);
    todayText = w.t(QStringLiteral("pass.noticeCount2"), {Arg::text(QString::number(n)), Arg::text(QString::number(max)),
                                                          Arg::number(pricing.info.passLockDays)});
    // With an unknown length, 0, the closing line stays empty. Otherwise a 15-minute pass closes
    // 900 seconds after `now`.
    if (length > 0)
        closesAfter = w.t(QStringLiteral("notice.opensFor"),
                          {Arg::text(w.t(QStringLiteral("today2.shorts"))), Arg::number(length),
                           Arg::text(V3Clock::hhmm(now.addSecs(length * 60), tz))});
    // The lambda captures by reference, which suffices as long as via() calls it before returning.
    if (isExact)
        viaLine = DeepBreakNoticeModel::via(intent, pricing, [&](qint64 a) { return pricing.money(a, w.lang); }, w);
    noTitle = w.t(QStringLiteral("pass.no"));
    yesUnlocked = w.t(QStringLiteral("pass.yes"), {Arg::text(priceText)});
    // Captures copies of the words and the price, because it is called after the constructor's
    // locals and reference arguments may be gone.
    yesLocked = [w, priceText](qint64 s) {
        return w.t(QStringLiteral("pass.yesReady"), {Arg::text(priceText), Arg::text(QString::number(s))});
    };
}

qint64 PassNoticeModel::minutes(const QString& item, const V3Pricing& pricing)
{
    // A positive length in the price list wins over the one written in the id.
    if (const auto it = pricing.item(item); it && it->minutes > 0)
        return it->minutes;
    bool ok = false;
    // Takes the part after the first dot: "pass.15" gives 15, while "pass" has no such part, fails
    // to convert and gives 0. 1440 is still accepted, 1441 gives 0.
    const qint64 fromID = item.section(QLatin1Char('.'), 1).toLongLong(&ok);
    // No pass runs a day.
    return ok && fromID > 0 && fromID <= 24 * 60 ? fromID : 0;
}

} // namespace nv
