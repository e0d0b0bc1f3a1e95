/*
 * Looks a key up in the main catalog, then in a second table, and falls back to the key itself.
 * trArgs and trEnArgs both end in that walk but take their language from different places,
 * NVLanguage and QuobiLocale. floatText prepares floating-point arguments for the header's
 * ArgList.
 */
#include "core/l10n/NVText.h"

#include "core/l10n/NVExtraStrings.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/QuobiLocale.h"

#include <QLocale>

namespace nv {

namespace NVText {

QString textWith(const QString& key, const QuobiStrings::Args& args, const QString& language,
                 const SecondTable& second)
{
    // English decides who owns the key: once the catalog has it, the second table is not asked,
    // even when render gives nothing.
    if (QuobiStrings::has(key, QStringLiteral("en")))
        return QuobiStrings::render(key, language, args).value_or(key);
    if (auto t = second(key, args, language))
        return *t;
    return key;
}

QString text(const QString& key, const QuobiStrings::Args& args, const QString& language)
{
    return textWith(key, args, language,
                    [](const QString& k, const QuobiStrings::Args& a, const QString& l) {
                        return NVExtraStrings::text(k, a, l);
                    });
}

QString floatText(double value)
{
    // Without these early returns the whole-number test below would turn "inf" into "inf.0".
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    QString t = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // 3 prints as "3" and becomes "3.0"; 2.5 and 1e+20 already have a point or an exponent and
    // stay.
    if (!t.contains(u'.') && !t.contains(u'e'))
        t += QStringLiteral(".0");
    return t;
}

} // namespace NVText

QString trArgs(const QString& key, const QuobiStrings::Args& args, const std::optional<QString>& language)
{
    return NVText::text(key, args, language.value_or(NVLanguage::current()));
}

QString trEnArgs(const QString& key, const QString& english, const QuobiStrings::Args& args)
{
    const QString en = QStringLiteral("en");
    if (!QuobiStrings::has(key, en) && !NVExtraStrings::table().value(key).contains(en))
        return QuobiStrings::fill(english, args);
    return NVText::text(key, args, QuobiLocale::current());
}

} // namespace nv
