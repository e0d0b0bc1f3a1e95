/*
 * Derives short display texts and numbers, answering 0 or an empty text where the input gives
 * nothing to show.
 */
#include "core/money/MoneyWords.h"

#include "core/base/WholeNumber.h"
#include "core/setup/RegionNames.h"

namespace nv::MoneyWords {

std::optional<qint64> wholeText(const QString& text)
{
    return WholeNumber::parse(text);
}

qint64 minutes(const std::optional<QString>& item)
{
    if (!item)
        return 0;
    // The first part is not compared with anything, so "pass.5" gives 5 as well; a caller that
    // needs minutes must know the kind of item.
    const QStringList parts = item->split(u'.', Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return 0;
    return wholeText(parts[1]).value_or(0);
}

QString list(const QStringList& names, const QString& language)
{
    if (names.isEmpty())
        return {};
    if (names.size() == 1)
        return names.first();
    const QString conjunction = language == u"hi" ? QStringLiteral(" और ") : QStringLiteral(" and ");
    // The last name stays out of the comma join, so two names read "A and B" and no comma precedes
    // the conjunction.
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + conjunction + names.last();
}

QString country(const std::optional<QString>& code, const QString& language)
{
    if (!code || code->isEmpty())
        return {};
    return RegionNames::name(*code, language);
}

} // namespace nv::MoneyWords
