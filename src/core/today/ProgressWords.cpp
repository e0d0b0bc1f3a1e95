#include "core/today/ProgressWords.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"

#include <QHash>
#include <QLocale>

#include <cmath>

namespace nv::ProgressWords {

namespace {

using Names = QHash<QString, QString>;

void pair(Names& table, const QStringList& english, const QStringList& target)
{
    for (qsizetype i = 0; i < std::min(english.size(), target.size()); ++i)
        table.insert(english[i], target[i]);
}

QStringList weekdays(const QLocale& locale)
{
    QStringList out;
    for (int d = 1; d <= 7; ++d)
        out << locale.dayName(d, QLocale::ShortFormat);
    return out;
}

QStringList months(const QLocale& locale)
{
    QStringList out;
    for (int m = 1; m <= 12; ++m)
        out << locale.monthName(m, QLocale::ShortFormat);
    return out;
}

// Built once per language: the date names of a locale do not change while we run.
const Names& names(const QString& language)
{
    static QHash<QString, Names> cache;
    const auto found = cache.constFind(language);
    if (found != cache.constEnd())
        return *found;
    // QLocale's names carry no digits, so Hindi needs no Latin-digit variant here.
    const QLocale target(language == u"hi" ? QStringLiteral("hi_IN") : language);
    Names table;
    for (const char* english : {"en_GB", "en_US"}) {
        const QLocale locale(QString::fromLatin1(english));
        pair(table, weekdays(locale), weekdays(target));
        pair(table, months(locale), months(target));
    }
    return *cache.insert(language, table);
}

} // namespace

QuobiStrings::Args texts(const QStringList& values)
{
    QuobiStrings::Args args;
    for (const QString& v : values)
        args << QuobiStrings::Arg::text(v);
    return args;
}

QString say(const QString& key, const QuobiStrings::Args& args, const QString& english, const QString& language)
{
    if (language == u"en" || !QuobiLocale::has(key))
        return QuobiStrings::fill(english, args);
    return NVText::text(key, args, language);
}

QString duration(double seconds, const QString& language)
{
    if (language == u"en")
        return NVFormat::duration(seconds);
    // Checked before it becomes a whole number: a time no clock could hold reads as none.
    const double minutes = std::isfinite(seconds) ? std::ceil(seconds / 60) : 0;
    const qint64 m = minutes > 0 && minutes < 1e12 ? qint64(minutes) : 0;
    using A = QuobiStrings::Arg;
    if (m > 59)
        return QuobiLocale::text(QStringLiteral("time.hm"),
                                 {A::text(QString::number(m / 60)), A::text(QString::number(m % 60))}, language);
    return QuobiLocale::text(QStringLiteral("time.m"), {A::text(QString::number(m))}, language);
}

QString dayLabel(const QString& label, const QString& language)
{
    if (language == u"en")
        return label;
    const Names& table = names(language);
    QStringList pieces = label.split(u' ');
    for (QString& piece : pieces)
        piece = table.value(piece, piece);
    return pieces.join(u' ');
}

} // namespace nv::ProgressWords
