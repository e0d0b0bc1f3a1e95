/*
 * Builds a currency from a JSON object by settling the code first, because the code decides
 * whether the fallback's digits and symbol may be borrowed. Each remaining member is then filled
 * on its own, and the digits are bounded last by the MoneyFormat table, so for a listed code
 * text() is given decimals the writer accepts.
 */
#include "core/money/MoneyCurrency.h"

#include "core/base/JSONRead.h"
#include "core/money/MoneyFormat.h"

#include <QHash>

#include <algorithm>

namespace nv {

MoneyCurrency MoneyCurrency::from(const std::optional<QJsonObject>& json, const std::optional<MoneyCurrency>& fallback)
{
    const QJsonObject o = json.value_or(QJsonObject());
    MoneyCurrency c;
    const auto code = JSONRead::string(o.value(QStringLiteral("currency")));
    c.code = code ? *code : (fallback ? fallback->code : QStringLiteral("INR"));
    // A fallback in another currency lends nothing: a reply naming only USD over an INR fallback
    // gets "$" and 2 digits from the tables.
    const bool fallbacksOwn = fallback && c.code == fallback->code;
    const int table = MoneyFormat::tableDigits(c.code).value_or(2);

    // A value that is not finite or does not fit reads as absent.
    if (const auto d = JSONRead::int_(o.value(QStringLiteral("decimals"))))
        c.decimals = *d;
    else if (fallbacksOwn)
        c.decimals = fallback->decimals;
    else if (c.code == u"INR" || c.code == u"JPY")
        c.decimals = 0;
    else
        c.decimals = std::min(table, 2);

    if (const auto s = JSONRead::string(o.value(QStringLiteral("symbol"))))
        c.symbol = *s;
    else if (fallbacksOwn)
        c.symbol = fallback->symbol;
    else
        c.symbol = knownSymbol(c.code);

    // Comes after every branch so that sent values are bounded too: JPY sent with 2 decimals ends
    // at 0, while BHD sent with 3 keeps them although its default is 2.
    c.decimals = std::clamp<qint64>(c.decimals, 0, table);
    return c;
}

QString MoneyCurrency::knownSymbol(const QString& code)
{
    static const QHash<QString, QString> symbols = {
        {QStringLiteral("INR"), QStringLiteral("₹")},  {QStringLiteral("USD"), QStringLiteral("$")},
        {QStringLiteral("EUR"), QStringLiteral("€")},  {QStringLiteral("GBP"), QStringLiteral("£")},
        {QStringLiteral("AED"), QStringLiteral("AED")}, {QStringLiteral("PHP"), QStringLiteral("₱")},
        {QStringLiteral("CAD"), QStringLiteral("C$")}, {QStringLiteral("SGD"), QStringLiteral("S$")},
        {QStringLiteral("AUD"), QStringLiteral("A$")}, {QStringLiteral("NZD"), QStringLiteral("NZ$")},
    };
    return symbols.value(code, code);
}

QString MoneyCurrency::text(qint64 amount) const
{
    if (auto t = MoneyFormat::text(amount, code, decimals, symbol))
        return *t;
    // The amount as it came, in minor units.
    return symbol + QString::number(amount);
}

} // namespace nv
