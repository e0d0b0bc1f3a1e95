/*
 * Turns loosely typed JSON members into typed values, with an empty optional where no conversion
 * applies. Numbers go through layers: parseNumber reads text, double_ adds JSON numbers and
 * booleans, and int_ and date build on double_. Addresses form a second chain, from string through
 * url to link, so a change low in either chain reaches the readers above it. The C locale and the
 * date pattern are built once and then shared by all calls.
 */
#include "core/base/JSONRead.h"

#include "core/base/Blanks.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace nv::JSONRead {

namespace {

// The last second of year 9999: later epoch values are not a time anyone means.
constexpr double kLatestEpochSeconds = 253402300799.0;

// Takes in the no-break space and other Unicode spaces, but not line ends, which are control or
// separator characters of other categories.
bool isBlank(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

locale_t cLocale()
{
    // QCoreApplication sets the user's locale for the process; numbers from
    // the engine are always written with a dot.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

// A JSON number as plain decimal text: whole numbers without a fraction,
// others in their shortest form.
QString numberText(const QJsonValue& v)
{
    // toInteger gives back its default when the number is not whole, so two different defaults
    // tell the cases apart: 3.0 gives 3 both times, while 2.5 gives 0 and then 1 and is written as
    // a fraction.
    const qint64 whole = v.toInteger(0);
    if (whole == v.toInteger(1))
        return QString::number(whole);
    return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
}

} // namespace

std::optional<double> parseNumber(const QString& text)
{
    const QString trimmed = Blanks::trimmedWhere(text, isBlank);
    // strtod_l skips leading white space by itself, so a line end left at the front has to be
    // refused here.
    if (trimmed.isEmpty() || trimmed.at(0).isSpace())
        return std::nullopt;
    const QByteArray bytes = trimmed.toUtf8();
    if (bytes.contains('\0'))
        return std::nullopt;
    char* end = nullptr;
    const double d = strtod_l(bytes.constData(), &end, cLocale());
    // The whole text must be used up: "12px" stops after two of four bytes and gives nothing. The
    // finite check drops "nan", "inf" and overflows such as "1e999", which strtod_l reads without
    // complaint.
    if (end != bytes.constData() + bytes.size() || !std::isfinite(d))
        return std::nullopt;
    return d;
}

std::optional<bool> bool_(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Bool:
        return v.toBool();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        if (d == 1.0)
            return true;
        if (d == 0.0)
            return false;
        return std::nullopt;
    }
    case QJsonValue::String: {
        const QString s = v.toString().toLower();
        return s == u"1" || s == u"true" || s == u"yes" || s == u"on";
    }
    default:
        return std::nullopt;
    }
}

std::optional<QString> string(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::String:
        if (v.toString().isEmpty())
            return std::nullopt;
        return v.toString();
    case QJsonValue::Double:
        return numberText(v);
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return std::nullopt;
    }
}

std::optional<double> double_(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Double:
        if (!std::isfinite(v.toDouble()))
            return std::nullopt;
        return v.toDouble();
    case QJsonValue::Bool:
        return v.toBool() ? 1.0 : 0.0;
    case QJsonValue::String:
        return parseNumber(v.toString());
    default:
        return std::nullopt;
    }
}

std::optional<qint64> int_(const QJsonValue& v)
{
    const auto d = double_(v);
    // 2^63 is exactly representable; everything from it upward does not fit.
    if (!d || *d < -9223372036854775808.0 || *d >= 9223372036854775808.0)
        return std::nullopt;
    return qint64(std::trunc(*d));
}

std::optional<QDateTime> date(const QJsonValue& v)
{
    const auto seconds = double_(v);
    // Text holding a number counts as epoch seconds too. ISO text fails in double_ because parsing
    // stops at its first '-', and so goes on to the pattern; zero and negative numbers match
    // neither way.
    if (seconds && *seconds > 0) {
        if (*seconds > kLatestEpochSeconds)
            return std::nullopt;
        // Fractions survive to the millisecond: 1.5 becomes 1500. The limit above also keeps the
        // product within 64 bits.
        return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(*seconds * 1000.0)), Qt::UTC);
    }
    if (!v.isString())
        return std::nullopt;

    // \z matches only at the very end, where $ would let a trailing line end through.
    static const QRegularExpression pattern(QStringLiteral(
        "\\A(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})(?:(Z)|([+-])(\\d{2}):(\\d{2}))\\z"));
    const auto m = pattern.match(v.toString());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // The pattern checks only the digit count; this refuses month 13, hour 24 and second 60.
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    int offset = 0;
    if (m.captured(7).isEmpty()) {
        const int hours = m.captured(9).toInt();
        const int minutes = m.captured(10).toInt();
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        // For "-05:30" this is (5 * 60 + 30) * 60 * -1 = -19800 seconds, so 10:00 there becomes
        // 15:30 in UTC.
        offset = (hours * 60 + minutes) * 60 * (m.captured(8) == u"-" ? -1 : 1);
    }
    const QDateTime at(day, time, QTimeZone(offset));
    if (!at.isValid())
        return std::nullopt;
    return at.toUTC();
}

std::optional<QString> url(const QJsonValue& v)
{
    // Numbers and booleans arrive here as text as well, but have no scheme and fail the check
    // below.
    const auto text = string(v);
    if (!text)
        return std::nullopt;
    const QUrl parsed(*text, QUrl::StrictMode);
    if (!parsed.isValid())
        return std::nullopt;
    const QString scheme = parsed.scheme().toLower();
    if (scheme != u"https" && scheme != u"http")
        return std::nullopt;
    return text;
}

std::optional<QUrl> link(const QJsonValue& v)
{
    if (const auto text = url(v))
        return QUrl(*text, QUrl::StrictMode);
    return std::nullopt;
}

// An empty array gives an empty list, which is distinct from nothing.
std::optional<QStringList> strings(const QJsonValue& v)
{
    if (!v.isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue& item : v.toArray()) {
        if (!item.isString())
            return std::nullopt;
        out << item.toString();
    }
    return out;
}

} // namespace nv::JSONRead
