/*
 * Renders instants, days and the fields of a status object as short localized texts with Latin
 * digits. The instant texts go through format, which picks the zone, applies a Qt pattern and
 * hands the result to latinDigits. make and exam read the JSON keys that NVStudy::status writes
 * and return nothing when a value is missing, so a key renamed there makes a line vanish here
 * without an error.
 */
#include "core/study/NVStudyStatusLine.h"

#include "core/study/NVStudyPlan.h"
#include "core/l10n/QuobiLocale.h"

#include <QDateTime>

namespace nv::NVStudyStatusLine {

namespace {

QString format(qint64 t, const QTimeZone& tz, const QLocale& locale, const QString& pattern)
{
    // An invalid zone falls back to UTC.
    return latinDigits(locale.toString(QDateTime::fromSecsSinceEpoch(t, tz.isValid() ? tz : QTimeZone::utc()), pattern));
}

QuobiStrings::Arg arg(const QString& text)
{
    return QuobiStrings::Arg::text(text);
}

} // namespace

QString formattingLocaleId(const QString& language)
{
    if (language == u"hi")
        return QStringLiteral("hi_IN@numbers=latn");
    if (language == u"en")
        return QStringLiteral("en_GB");
    return QString(language).replace(u'-', u'_') + QStringLiteral("@numbers=latn");
}

// Keeps only the part before the "@": "pt-BR" becomes "pt_BR@numbers=latn" and then the locale
// pt_BR.
QLocale formattingLocale(const QString& language)
{
    // QLocale takes no keywords; the digits are made Latin after formatting.
    return QLocale(formattingLocaleId(language).section(u'@', 0, 0));
}

QString latinDigits(const QString& text)
{
    QString out = text;
    // ASCII digits are left alone; a Devanagari five has the digit value 5 and becomes "0" + 5,
    // which is "5".
    for (QChar& c : out)
        if (c.isDigit() && c.unicode() > 0x7f)
            c = QChar(u'0' + c.digitValue());
    return out;
}

QString clock(qint64 t, const QTimeZone& tz)
{
    // The fixed locale and HH give the same 24-hour form in every language.
    return format(t, tz, QLocale(QStringLiteral("en_GB")), QStringLiteral("HH:mm"));
}

QString weekday(qint64 t, const QTimeZone& tz, const QString& language)
{
    return format(t, tz, formattingLocale(language), QStringLiteral("ddd"));
}

QString weekdayDay(qint64 t, const QTimeZone& tz, const QString& language)
{
    return format(t, tz, formattingLocale(language), QStringLiteral("ddd d MMM"));
}

QString dayName(const QString& day, const QString& language)
{
    const std::optional<QDate> date = NVStudy::dateOf(day);
    if (!date)
        return day;
    return latinDigits(formattingLocale(language).toString(*date, QStringLiteral("d MMMM yyyy")));
}

std::optional<QString> make(const QJsonObject& status, const QTimeZone& tz, const QString& language)
{
    if (NVStudy::bool_(status.value(QStringLiteral("active"))) != true)
        return std::nullopt;
    const auto endsAt = NVStudy::int_(status.value(QStringLiteral("ends_at")));
    // A running window wins over the next one. If it has no known end there is no line, as status
    // leaves next_start null inside a window.
    if (NVStudy::bool_(status.value(QStringLiteral("in_window"))) == true && endsAt)
        return QuobiLocale::text(QStringLiteral("sched2.now"), {arg(clock(*endsAt, tz))}, language);
    if (const auto next = NVStudy::int_(status.value(QStringLiteral("next_start"))))
        return QuobiLocale::text(QStringLiteral("sched2.next"), {arg(weekday(*next, tz, language)), arg(clock(*next, tz))},
                                 language);
    return std::nullopt;
}

// The zone goes unused because the exam is a calendar day, not an instant.
std::optional<QString> exam(const QJsonObject& status, const QTimeZone&, const QString& language)
{
    const QJsonValue day = status.value(QStringLiteral("exam")).toObject().value(QStringLiteral("day"));
    if (!status.value(QStringLiteral("exam")).isObject() || !day.isString())
        return std::nullopt;
    return QuobiLocale::text(QStringLiteral("study.exam"), {arg(dayName(day.toString(), language))}, language);
}

} // namespace nv::NVStudyStatusLine
