// The words of what leaving Deep Focus costs: the break's price ladder
// (DeepCopy), the stake card, the notice before a break is paid, the notice
// title rule shared with the pass notice, and what Deep Focus does on each
// kind of device. Plain values computed on every render.
#pragma once

#include "core/focus/V3Intent.h"
#include "core/focus/V3Pricing.h"
#include "core/kit/V3Words.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include <functional>
#include <optional>

namespace nv {

namespace DeepCopy {
struct Ladder {
    QString ladder;
    std::optional<QString> now;
    bool operator==(const Ladder&) const = default;
};
// The break item's price steps: its ladder, else its one amount; empty without the item.
QList<qint64> steps(const V3Pricing& pricing);
// An amount from the wallet when the balance covers it, else at the checkout.
QString price(const V3Pricing& pricing, qint64 amount, const std::optional<qint64>& balance, const QString& lang);
std::optional<Ladder> ladder(const V3Pricing& pricing, const V3Words& w, const std::optional<qint64>& wallet);
} // namespace DeepCopy

namespace V3NoticeTitle {
QString text(const QString& server, const V3Words& w);
} // namespace V3NoticeTitle

// The money lines both focus notices share: this month's spending, and how
// the price is paid (from the wallet, with the balance before and after, or
// on the web with the wallet untouched).
namespace V3NoticeMoney {
QString monthText(const V3Intent& intent, const V3Pricing& pricing, const V3Words& w);
QString spendSub(const V3Intent& intent, const V3Pricing& pricing, const QString& priceText, const V3Words& w);
} // namespace V3NoticeMoney

struct DeepStakeModel {
    bool breakable = false;
    QString title;
    QStringList lines;
    std::optional<QString> nowLine;
    QString callsText;
    std::optional<QString> cancelInfo;

    // `signedIn`: without an account no price list comes, yet breaks are sold once the person signs in.
    DeepStakeModel(const std::optional<V3Pricing>& pricing, const V3Words& w, const std::optional<qint64>& wallet,
                   bool signedIn);
    // The stake as this build tells it: one without accounts (`walletRuns`
    // false) names no price and no paid break, signed in or not, whatever the
    // engine's price list sells.
    static DeepStakeModel inBuild(const std::optional<V3Pricing>& pricing, const V3Words& w,
                                  const std::optional<qint64>& wallet, bool signedIn, bool walletRuns);

    bool operator==(const DeepStakeModel&) const = default;
};

struct DeepBreakNoticeModel {
    QString badge;
    QString title;
    QString monthLabel;
    QString monthText;
    QString spendLabel;
    QString spendText;
    QString spendSub;
    std::optional<QString> stepText;
    QString endsLabel;
    QString endsText;
    std::optional<QString> viaLine;
    QString keepTitle;
    std::function<QString(qint64)> yesLocked;
    QString yesUnlocked;
    bool isExact = false;

    DeepBreakNoticeModel(const V3Intent& intent, const V3Pricing& pricing, const QDateTime& sessionEnds, bool hasIphone,
                         const QTimeZone& tz, const V3Words& w);

    // The payment route of an exact break.
    static QString via(const V3Intent& intent, const V3Pricing& pricing,
                       const std::function<QString(qint64)>& money, const V3Words& w);

    bool operator==(const DeepBreakNoticeModel& o) const
    {
        return title == o.title && spendText == o.spendText && endsText == o.endsText && yesUnlocked == o.yesUnlocked
            && isExact == o.isExact;
    }
};

struct DeepRulesModel {
    struct Device {
        QString id;
        QString name;
        bool isMe = false;
        QStringList rows;
        bool operator==(const Device&) const = default;
    };

    QString title;
    QString thisDeviceChip;
    QList<Device> devices;
    QString never;

    // `canHide`: whether this desktop lets other apps be hidden.
    DeepRulesModel(const V3Words& w, const std::optional<V3Pricing>& pricing, bool canHide = true);

    // What a session does to other apps on this computer, in every place that says it.
    static QString hidingLine(const V3Words& w, bool canHide);

    bool operator==(const DeepRulesModel&) const = default;
};

} // namespace nv
