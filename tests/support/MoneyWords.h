// What a build without the server's keys never shows: a currency sign or a
// word of the wallet and what it buys.
#pragma once

#include <QRegularExpression>
#include <QStringList>

namespace nv::test {

inline const QRegularExpression& moneyWords()
{
    static const QRegularExpression words(QStringLiteral(R"(\p{Sc}|(?i:\bwallets?\b|\btop[ -]?ups?\b|\bbalance\b|\bpaid\b|\bcosts? money\b))"));
    return words;
}

// The texts of `texts` that speak of money.
inline QStringList moneyTexts(const QStringList& texts)
{
    QStringList out;
    for (const QString& t : texts)
        if (t.contains(moneyWords()))
            out << t;
    return out;
}

} // namespace nv::test
