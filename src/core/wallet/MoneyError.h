// A refused money operation, from the server, the engine or this application:
// its code, a finished sentence for the person, and the amounts, times and
// options that explain it. Details may stand at the top of a failed reply or
// inside its "error" object; the top wins.
#pragma once

#include "core/account/NVLegalRequired.h"
#include "core/engine/ControlReply.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace nv {

struct MoneyError {
    QString code;
    QString message;
    std::optional<qint64> capMinor;
    std::optional<qint64> spentMinor;
    std::optional<qint64> smallestMinor;
    std::optional<QString> period;
    std::optional<QString> reason;
    std::optional<QDateTime> resetsAt;
    std::optional<double> retryInMs;
    std::optional<double> retryIn;
    // "retry_in" as the reply gave it, without the "retry_after" that
    // `retryIn` falls back to: the focus flow's hold reads only this.
    std::optional<double> retryInGiven;
    QList<qint64> allowed;
    std::optional<qint64> priceMinor;
    std::optional<QString> minVersion;
    std::optional<QDateTime> cancelUntil;
    std::optional<QDateTime> endsAt;
    std::optional<QDateTime> openAt;
    std::optional<QDateTime> passUntil;
    std::optional<QDateTime> nextAt;
    std::optional<qint64> maxLength;
    std::optional<QString> currencyCode;
    std::optional<QUrl> agreeURL;
    std::optional<NVLegalRequired> legalRequired;
    std::optional<QUrl> checkoutURL;
    bool hasServerWords = false;

    // From a reply whose ok is false; never fails.
    explicit MoneyError(const ControlReply& reply);
    // A refusal this application makes itself.
    MoneyError(const QString& code, const QString& message);

    // A checkout was made but its page did not open in the browser: it can
    // still be paid through its address, which the person opens by hand.
    bool checkoutUnopened() const { return code == u"browser_not_opened" && checkoutURL.has_value(); }

    bool operator==(const MoneyError&) const = default;
};

} // namespace nv
