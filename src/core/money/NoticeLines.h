// Builds the spend notice from the server's priced intent, at the moment it
// is shown. Pure; reads only the text catalogs.
#pragma once

#include "core/money/MoneyIntent.h"
#include "core/money/NVNoticeModel.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

namespace nv::NoticeLines {

struct Input {
    MoneyIntent intent;
    NVNoticeModel::Kind kind = NVNoticeModel::Kind::minutes;
    QString appName;
    std::optional<QDateTime> opensUntil;
    std::optional<qint64> balanceNow;
    bool plusTax = false;
    bool razorpay = false;
    std::optional<QString> breakEnds;
    std::optional<QUrl> refundURL;
    QDateTime shownAt;
    double shownUptime = 0;
    QString language = QStringLiteral("en");
};

NVNoticeModel model(const Input& in);

// "NV·SPEND·" and the last four letters or digits of the intent id, upper-cased.
QString reference(const QString& intentID);

} // namespace nv::NoticeLines
