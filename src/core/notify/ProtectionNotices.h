// The words of the protection notices: fixed English texts for the sites,
// passes, paid time, limits and the uninstall window; localised texts for the
// wallet and the mascot's warnings. Clock times are 24-hour "HH:mm".
#pragma once

#include "core/money/WalletInfo.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

struct Notice {
    QString title;
    QString body;
    bool operator==(const Notice&) const = default;
};

namespace ProtectionNotices {

// "Then it closes again." or "Then it is closed until 18:40."
QString thenText(const std::optional<QDateTime>& reset);

Notice siteStarted(const QString& site, qint64 minutes, const std::optional<QDateTime>& reset);
Notice siteWarn(const QString& site);
Notice siteEmergency(const QString& site, const QDateTime& until, const std::optional<QDateTime>& reset);
Notice sitePass(const QString& site, const QDateTime& until, const std::optional<QDateTime>& reset);
Notice siteExtra(const QString& site, const QDateTime& until, const std::optional<QDateTime>& reset);
Notice siteBlocked(const QString& site, qint64 minutes, const QDateTime& resetAt, const QDateTime& now);

Notice verticalsExhausted(qint64 minutes, const QDateTime& resetAt, const QDateTime& now);
Notice verticalsExtra(const QDateTime& until, const QDateTime& resetAt);

Notice passOpen(const QString& target, const QDateTime& until, qint64 passesLeft);
Notice passWaiting(const QString& target, const QDateTime& opensAt, qint64 passesLeft);

Notice paidTime(const QString& target, const QDateTime& until);

// The daily limit of the named sites, e.g. {"YouTube"} or {"YouTube", "Instagram"}.
Notice dailyLimit(qint64 minutes, const QStringList& sites);

Notice uninstallOpen(const QDateTime& closesAt);

// "creeping" or "chase", in the current language.
Notice ownerWarning(const QString& word, int minutesLeft);

// An amount as money text; where the currency is not one we can write, in
// major units with the symbol; none when even that cannot be known. Never the
// minor units dressed as major ones.
std::optional<QString> amountText(qint64 minor, const MoneyCurrency& currency);

Notice balanceAdded(qint64 added, const WalletInfo& wallet, const QString& language);

} // namespace ProtectionNotices
} // namespace nv
