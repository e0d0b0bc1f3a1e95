// The texts of the spend notice before a scrolling pass is paid: the same
// money rows as the break's notice, what the pass opens and until when, which
// pass of the day it is, and the buttons (locked with the seconds left).
#pragma once

#include "core/focus/V3Intent.h"
#include "core/focus/V3Pricing.h"
#include "core/kit/V3Words.h"

#include <QDateTime>
#include <QTimeZone>

#include <functional>
#include <optional>

namespace nv {

struct PassNoticeModel {
    QString badge;
    QString title;
    QString text;
    QString monthLabel;
    QString monthText;
    QString spendLabel;
    QString spendText;
    QString spendSub;
    QString todayLabel;
    QString todayText;
    std::optional<QString> closesAfter;
    std::optional<QString> viaLine;
    QString noTitle;
    QString yesUnlocked;
    std::function<QString(qint64)> yesLocked;
    bool isExact = false;

    PassNoticeModel(const V3Intent& intent, const V3Pricing& pricing, const QDateTime& now, const QTimeZone& tz,
                    const V3Words& w);

    // The minutes of a pass item ("pass.15"): the price list's, else the id's.
    static qint64 minutes(const QString& item, const V3Pricing& pricing);
};

} // namespace nv
