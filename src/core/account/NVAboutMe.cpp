/*
 * Checks what was typed in the about-me form and works out which facts differ from the form's
 * starting state. Year, city and phone each have their own rule, and changeParams runs the city
 * and phone rules on both the old and the new form before comparing them. In its result a missing
 * key means unchanged, while an empty text means the fact was cleared.
 */
#include "core/account/NVAboutMe.h"

#include "core/account/DialCountry.h"
#include "core/base/Blanks.h"
#include "core/l10n/NVText.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace nv {

namespace {

// Whole characters from the start while their scalars stay within the limit.
QString cutToScalars(const QString& text, qint64 limit)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    qint64 scalars = 0;
    // The limit counts scalars but the cut falls between whole characters. With 59 scalars kept
    // and a limit of 60, a next character made of a letter and a combining mark would give 61, so
    // the loop stops at 59 and the character is dropped whole.
    for (qsizetype next = finder.toNextBoundary(); next != -1; next = finder.toNextBoundary()) {
        const qint64 count = text.mid(kept, next - kept).toUcs4().size();
        if (scalars + count > limit)
            break;
        scalars += count;
        kept = next;
    }
    return text.left(kept);
}

} // namespace

bool NVAboutMe::adult(qint64 year, const QDateTime& now)
{
    const qint64 y = now.date().year();
    // In 2025 the newest year accepted is 2007, whatever the month; 2008 and 1919 are refused.
    return year <= y - 18 && year >= kOldestYear;
}

QList<qint64> NVAboutMe::adultYears(const QDateTime& now)
{
    QList<qint64> years;
    // The bounds must stay the same as in adult(), or the picker would offer a year that the check
    // refuses.
    for (qint64 y = now.date().year() - 18; y >= kOldestYear; --y)
        years << y;
    return years;
}

std::optional<QString> NVAboutMe::cleanCity(const QString& typed)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QString text = typed.split(u'\n').join(u' ');
    text.replace(space, QStringLiteral(" "));
    // Composing comes before the cut, so that a letter typed with a separate accent counts as one
    // scalar wherever a composed form exists.
    text = Blanks::trimmed(text).normalized(QString::NormalizationForm_C);
    if (text.isEmpty())
        return std::nullopt;
    // The cut can end just after a space between two words, hence the second trim.
    text = Blanks::trimmed(cutToScalars(text, kCityScalars));
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

bool NVAboutMe::isE164(const QString& text)
{
    static const QRegularExpression e164(QStringLiteral("\\A\\+[1-9][0-9]{6,14}\\z"));
    return e164.match(text).hasMatch();
}

NVAboutMe::PhoneCheck NVAboutMe::checkPhone(const QString& typed, const QString& region)
{
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return {};
    // The region is handed on with the typed text, and the result must still pass isE164: a plus,
    // then 7 to 15 digits that do not start with zero.
    const std::optional<QString> number = DialCountry::e164(trimmed, region);
    if (!number || !isE164(*number))
        return {PhoneCheck::Kind::invalid, {}};
    return {PhoneCheck::Kind::valid, *number};
}

std::optional<QMap<QString, QString>> NVAboutMe::changeParams(const NVAboutMe& start, const QString& region) const
{
    QMap<QString, QString> items;
    if (birthYear && birthYear != start.birthYear)
        items.insert(QStringLiteral("birth_year"), QString::number(*birthYear));
    else if (!birthYear && start.birthYear)
        items.insert(QStringLiteral("birth_year"), QString());

    // Both sides are cleaned first, so a city that differs only in extra spaces adds no item.
    const auto newCity = cleanCity(city);
    const auto oldCity = cleanCity(start.city);
    if (newCity && newCity != oldCity)
        items.insert(QStringLiteral("city"), *newCity);
    else if (!newCity && oldCity)
        items.insert(QStringLiteral("city"), QString());

    const PhoneCheck newPhone = checkPhone(phone, region);
    // An invalid phone drops the whole change, including year and city items already collected.
    if (newPhone.kind == PhoneCheck::Kind::invalid)
        return std::nullopt;
    // A starting phone that fails the check counts as no phone: a valid new one is sent, but
    // emptying the field sends nothing.
    const PhoneCheck oldPhone = checkPhone(start.phone, region);
    const bool oldValid = oldPhone.kind == PhoneCheck::Kind::valid;
    if (newPhone.kind == PhoneCheck::Kind::valid && (!oldValid || oldPhone.number != newPhone.number))
        items.insert(QStringLiteral("contact_phone"), newPhone.number);
    else if (newPhone.kind == PhoneCheck::Kind::empty && oldValid)
        items.insert(QStringLiteral("contact_phone"), QString());
    return items;
}

std::optional<QString> NVAboutMe::summary(std::optional<qint64> year, const std::optional<QString>& city,
                                          const std::optional<QString>& phone, const QString& language)
{
    QStringList parts;
    if (year) // as text, so the year is never grouped like a number
        parts << nv::tr(QStringLiteral("dk.about.bornIn"), QString::number(*year), inLanguage(language));
    if (city && !city->isEmpty())
        parts << *city;
    if (phone && !phone->isEmpty())
        parts << *phone;
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(" \u00B7 "));
}

} // namespace nv
