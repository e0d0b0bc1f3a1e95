/*
 * Turns a statement reply into rows by offering each object in "items" to MoneyRow::fromJson and
 * keeping those it accepts, in the reply's order. A malformed entry therefore costs only itself,
 * not the page.
 */
#include "core/money/MoneyRow.h"

#include "core/base/JSONRead.h"

#include <QJsonArray>

namespace nv {

std::optional<MoneyRow> MoneyRow::fromJson(const QJsonObject& json)
{
    const auto value = [&](const char* key) { return json.value(QString::fromLatin1(key)); };
    const auto id = JSONRead::string(value("id"));
    const auto kind = JSONRead::string(value("kind"));
    if (!id || !kind)
        return std::nullopt;
    MoneyRow row;
    row.id = *id;
    row.kind = *kind;
    row.ref = JSONRead::string(value("ref"));
    // An unreadable amount becomes 0 and cannot be told from a real zero, while an unreadable
    // balance stays absent. The sign is kept as sent; the month summary counts on spends being
    // negative.
    row.amountMinor = JSONRead::int_(value("amount_minor")).value_or(0);
    row.currency = JSONRead::string(value("currency"));
    row.balanceAfterMinor = JSONRead::int_(value("balance_after_minor"));
    row.item = JSONRead::string(value("item"));
    row.target = JSONRead::string(value("target"));
    row.minutes = JSONRead::int_(value("minutes"));
    row.purchaseID = JSONRead::string(value("purchase_id"));
    row.at = JSONRead::date(value("at"));
    row.otherDevice = JSONRead::bool_(value("other_device")).value_or(false);
    row.secondsBefore = JSONRead::int_(value("seconds_before"));
    row.returned = JSONRead::bool_(value("returned")).value_or(false);
    return row;
}

MoneyHistoryPage MoneyHistoryPage::fromReply(const QJsonObject& reply)
{
    MoneyHistoryPage page;
    const QJsonArray items = reply.value(QStringLiteral("items")).toArray();
    for (const QJsonValue& item : items) {
        if (!item.isObject())
            continue;
        // Refused entries leave no trace, so a short or empty page does not mean the statement has
        // ended; the cursor is read independently of the rows.
        if (auto row = MoneyRow::fromJson(item.toObject()))
            page.rows.append(std::move(*row));
    }
    page.nextBefore = JSONRead::string(reply.value(QStringLiteral("next_before")));
    return page;
}

} // namespace nv
