/*
 * Builds the deletion sheet's notice as a fixed sequence of lines, each with a bold part, a plain
 * part and possibly a link. A small helper holds the language and application name and picks
 * between the English text in the code and the looked-up text. The wallet and "stays on this
 * device" lines branch on English themselves, because their English is put together from pieces
 * with the value in the middle.
 */
#include "core/accountdesks/NVDeletionNotice.h"

#include "core/l10n/NVText.h"

#include <algorithm>

namespace nv::NVDeletionNotice {

namespace {

const QString kProduct = QStringLiteral("Norvale");

// English stands as written; any other language is looked up, and the
// product's name in the looked-up text becomes the edition's name.
struct Texts {
    QString appName;
    QString language;

    bool english() const { return language == u"en"; }

    // In English the arguments are ignored and the name is not replaced, so a caller whose English
    // text needs a value or the application's name must put it in before or instead of calling
    // this.
    QString t(const char* key, const QString& englishText, const QuobiStrings::Args& args = {}) const
    {
        if (english())
            return englishText;
        QString text = NVText::text(QString::fromLatin1(key), args, language);
        if (appName != kProduct)
            text.replace(kProduct, appName);
        return text;
    }
};

const QString kWithin7Days = QStringLiteral(
    "Within 7 days we delete your devices, rules, usage history, door uses, referral code and the support messages "
    "sent from your account's email address, except the records the law makes us keep (below). An invitation between "
    "you and a friend who keeps their account stays, without your details, for at most 1 year.");

const QString kLawKeeps = QStringLiteral(
    "We keep only what the law requires: invoices and payment records (about 6–8 years), records of what you agreed "
    "to (3 years after deletion), security logs (1 year) and wallet spend and door-use records (1 year).");

} // namespace

QList<Line> lines(const std::optional<NVDeletionCheck>& check, std::optional<qint64> walletSeconds,
                  const QString& appName, const QString& language)
{
    const Texts tx{appName, language};
    QList<Line> out;
    out << Line{{}, tx.t("del.closes", QStringLiteral("Your account closes now and every device is signed out.")), {}};
    out << Line{{}, tx.t("del.within_7_days", kWithin7Days), {}};

    // The check's own balance wins even when it is 0; the caller's figure is used only when the
    // check is absent or has no balance.
    const std::optional<qint64> balance = check && check->walletSeconds ? check->walletSeconds : walletSeconds;
    Line wallet;
    if (!balance) {
        wallet.strong = tx.t("mac.del.balanceDeleted", QStringLiteral("Your wallet balance is deleted."));
    } else {
        // Whole minutes, rounded down and never below zero: 119 seconds give "1", and -30 seconds
        // give "0".
        const QString minutes = QString::number(std::max<qint64>(*balance, 0) / 60);
        wallet.strong = tx.english()
                            ? QStringLiteral("Your wallet balance of ") + minutes + QStringLiteral(" min is deleted.")
                            : tx.t("del.wallet_balance", {}, {QuobiStrings::Arg::text(minutes)});
    }
    wallet.rest = u' '
                  + tx.t("del.refund_first", QStringLiteral("Minutes bought on our website in the last 14 days can be refunded first."));
    wallet.link = Link::refund;
    out << wallet;

    out << Line{{},
                tx.english() ? kLawKeeps
                             : tx.t("del.law_keeps", {}, {QuobiStrings::Arg::text(tx.t("mac.del.oneYear", QStringLiteral("1 year")))}),
                {}};

    Line stays;
    stays.link = Link::removing;
    if (tx.english()) {
        stays.strong = appName + QStringLiteral(" stays on this device");
        stays.rest = QStringLiteral(" with its last rules, without syncing. To remove it, see \u201CRemoving ") + appName
                     + QStringLiteral("\u201D.");
    } else {
        // The looked-up sentence comes as one piece, so nothing is bold here and `strong` stays
        // empty.
        stays.rest = tx.t("del.stays_on_device", {});
    }
    out << stays;
    return out;
}

} // namespace nv::NVDeletionNotice
