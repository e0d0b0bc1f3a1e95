/*
 * Supplies the wallet page's wording for taxes, priced items and statement rows. A MoneyRow goes
 * through statementRow(), which takes its label from rowLabel() and its picture from rowIcon();
 * both choose by kind first, then by item and target, so a new kind has to be considered in both.
 * The functions keep no state apart from a constant set of codes, and the texts depend on the
 * language passed in.
 */
#include "core/money/WalletPageData.h"

#include "core/l10n/NVText.h"
#include "core/money/MoneyDates.h"
#include "core/money/MoneyWords.h"
#include "core/money/NVAppTile.h"
#include "core/money/TargetName.h"

#include <limits>

namespace nv {

namespace {

QString pageText(const char* key, const QuobiStrings::Args& args, const std::optional<QString>& language)
{
    return trArgs(QString::fromLatin1(key), args, language);
}

// Passes the number as ready text, in the plain digits of QString::number, without grouping.
QuobiStrings::Arg minutesArg(qint64 minutes)
{
    return QuobiStrings::Arg::text(QString::number(minutes));
}

// The kinds that count as an ordinary top-up, shared by rowLabel() and rowIcon() so that label and
// picture agree.
bool creditKind(const QString& kind)
{
    return kind == u"topup" || kind == u"credit" || kind == u"purchase";
}

} // namespace

// Built once on first use and then shared, so the returned reference stays valid for the life of
// the program.
const QSet<QString>& WalletPageData::offlineCodes()
{
    static const QSet<QString> codes{"offline", "server_unreachable", "unreachable", "network",
                                     "network_error", "no_network", "timeout", "engine_unreachable"};
    return codes;
}

QString WalletPageData::taxLineOf(const std::optional<QString>& taxWords, const QString& language)
{
    const QString words = taxWords.value_or(QString());
    if (words == u"plus_tax")
        return pageText("wallet.plusTaxMoney", {}, language);
    if (words == u"gst_included")
        return pageText("wallet.gstMoney", {}, language);
    if (words == u"taxes_included" || words == u"tax_included")
        return pageText("wallet.taxMoney", {}, language);
    // Without tax words there is nothing true to say about taxes.
    return {};
}

// The minutes are read from the id up front for the pass and minutes names; a break ignores them.
// An id of no known form is returned unchanged, so the caller still has something to show.
QString WalletPageData::itemName(const QString& id, const std::optional<QString>& language)
{
    const QuobiStrings::Args minutes{minutesArg(MoneyWords::minutes(id))};
    if (id == u"break")
        return pageText("wallet.rowBreak", {}, language);
    if (id.startsWith(u"pass."))
        return pageText("wallet.rowPass", minutes, language);
    if (id.startsWith(u"minutes."))
        return pageText("wallet.itemMinutes", minutes, language);
    return id;
}

// The first match wins, so the order matters: a returned row wraps the label of what was returned,
// a row from another device hides its details, and the kind is looked at before the item.
QString WalletPageData::rowLabel(const MoneyRow& row, const QString& language)
{
    if (row.returned) {
        MoneyRow inner = row;
        // The flag is cleared on a copy before the recursive call; with it still set the call
        // would never end.
        inner.returned = false;
        return pageText("mac.wallet.rowReturned", {QuobiStrings::Arg::text(rowLabel(inner, language))}, language);
    }
    if (row.otherDevice)
        return pageText("wallet.row.otherDevice", {}, language);
    const QString& kind = row.kind;
    if (creditKind(kind))
        return pageText("wallet.rowTopup", {}, language);
    if (kind == u"bonus" || kind == u"promo")
        return pageText("wallet.rowBonus", {}, language);
    if (kind == u"exact_topup")
        return pageText("wallet.rowExact", {}, language);
    if (kind == u"refund")
        return pageText("wallet.rowRefund", {}, language);
    if (kind == u"convert")
        return pageText("wallet.rowConvert", {}, language);
    if (kind == u"adjust")
        return pageText("wallet.rowAdjust", {}, language);
    if (!row.item)
        return pageText("wallet.rowSpend", {}, language);
    const QString& item = *row.item;
    // Minutes recorded on the row win over those read from the item id.
    const qint64 minutes = row.minutes.value_or(MoneyWords::minutes(item));
    if (item == u"break")
        return pageText("wallet.rowBreak", {}, language);
    if (item.startsWith(u"pass."))
        return pageText("wallet.rowPass", {minutesArg(minutes)}, language);
    if (item.startsWith(u"minutes.")) {
        if (row.target && row.target->startsWith(u"site:"))
            return pageText("wallet.rowSite", {minutesArg(minutes)}, language);
        // A minutes row without a target is labelled as "yt", which TargetName::of() turns into
        // YouTube.
        return pageText("wallet.rowSpentMin",
                        {QuobiStrings::Arg::text(TargetName::of(row.target.value_or(QStringLiteral("yt")))),
                         minutesArg(minutes)},
                        language);
    }
    return pageText("wallet.rowSpend", {}, language);
}

// Unlike rowLabel(), this ignores the returned and otherDevice flags, so a returned pass keeps the
// picture of a pass. The gold coin is also the fallback when nothing else fits.
QString WalletPageData::rowIcon(const MoneyRow& row)
{
    const QString& kind = row.kind;
    if (kind == u"bonus" || kind == u"promo")
        return QStringLiteral("fx_06_sparkle");
    if (creditKind(kind) || kind == u"exact_topup" || kind == u"refund" || kind == u"convert" || kind == u"adjust")
        return QStringLiteral("prop_10_gold_coin");
    // An optional without a value never equals a string, so a row without an item simply moves on.
    if (row.item == u"break")
        return QStringLiteral("prop_11_alarm_clock");
    if (row.item && row.item->startsWith(u"pass."))
        return QStringLiteral("card_04_short_video");
    if (const auto tile = NVAppTile::name(row.target.value_or(QString())))
        return *tile;
    return QStringLiteral("prop_10_gold_coin");
}

StatementRowData WalletPageData::statementRow(const MoneyRow& row, const MoneyCurrency& currency,
                                              const QString& language)
{
    StatementRowData out;
    out.id = row.id;
    out.ref = row.ref;
    out.date = row.at ? MoneyDates::dayShortMonth(*row.at, language) : QString();
    out.entry = rowLabel(row, language);
    // A zero amount is not a credit, and it gets no sign below either.
    out.credit = row.amountMinor > 0;
    out.icon = rowIcon(row);
    // The most negative amount has no positive twin: it is left unwritten
    // rather than negated past the range.
    if (row.amountMinor != std::numeric_limits<qint64>::min()) {
        // The sign is written apart from the figure, so the currency formats a positive number:
        // -250 becomes the minus character U+2212 followed by the text for 250.
        const qint64 magnitude = row.amountMinor < 0 ? -row.amountMinor : row.amountMinor;
        const QString sign = row.amountMinor > 0 ? QStringLiteral("+")
                             : row.amountMinor < 0 ? QStringLiteral("\u2212")
                                                   : QString();
        out.amount = sign + currency.text(magnitude);
    }
    return out;
}

} // namespace nv
