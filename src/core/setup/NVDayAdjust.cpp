/*
 * Checks an adjustment record from JSON and turns it into a change to the daily budget. parse()
 * refuses a malformed record or one whose end or day does not fit, then fills seconds and days
 * before it settles the line, since the fallback text is built from them. budget() applies the
 * seconds, and streak() takes the run of days from the field, the line or a default, in that
 * order.
 */
#include "core/setup/NVDayAdjust.h"

#include "core/setup/NVAdjustCopy.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <QTimeZone>

#include <cmath>

namespace nv {

namespace {

constexpr double kMaxExact = 9007199254740991.0; // 2^53 - 1
constexpr double kLatestUntil = 93600;           // 26 hours
constexpr qint64 kMaxLine = 160;
constexpr double kFloor = 300;

qint64 graphemes(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qint64 count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

bool hasControlOrFormat(const QString& text)
{
    // Read as UCS-4 so that a character outside the basic plane is judged whole and not as two
    // surrogate halves.
    for (const char32_t c : text.toUcs4()) {
        const auto category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            return true;
    }
    return false;
}

std::optional<qint64> runIn(const QString& line, NVDayAdjust::Kind kind)
{
    static const QRegularExpression good(QStringLiteral("(\\d{1,3}) good days?"));
    static const QRegularExpression hard(QStringLiteral("(\\d{1,3}) hard days?"));
    // The number is taken from the wording of the line: "12 good days" gives 12 for a reward and
    // nothing for a tightening.
    const auto match = (kind == NVDayAdjust::Kind::reward ? good : hard).match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 n = match.captured(1).toLongLong();
    if (n < 1 || n > 400)
        return std::nullopt;
    return n;
}

} // namespace

std::optional<qint64> NVDayAdjust::whole(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // The trunc test rejects 2.5, and the bound keeps to the range where doubles hold whole
    // numbers exactly, so the cast below cannot overflow.
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > kMaxExact)
        return std::nullopt;
    return qint64(d);
}

std::optional<double> NVDayAdjust::number(const QJsonValue& v)
{
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        return std::nullopt;
    return v.toDouble();
}

QString NVDayAdjust::kindName(Kind kind)
{
    return kind == Kind::reward ? QStringLiteral("reward") : QStringLiteral("tighten");
}

std::optional<NVDayAdjust::Kind> NVDayAdjust::kindFrom(const QString& raw)
{
    if (raw == u"reward")
        return Kind::reward;
    if (raw == u"tighten")
        return Kind::tighten;
    return std::nullopt;
}

std::optional<NVDayAdjust> NVDayAdjust::parse(const QJsonValue& value, const QDateTime& now, double clockOffset,
                                              const std::optional<QString>& today,
                                              const std::optional<Limits>& limits)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    static const QRegularExpression dayShape(QStringLiteral("\\A\\d{4}-\\d{2}-\\d{2}\\z"));
    const QJsonValue dayValue = o.value(QStringLiteral("day"));
    if (!dayValue.isString() || !dayShape.match(dayValue.toString()).hasMatch())
        return std::nullopt;
    const QJsonValue kindValue = o.value(QStringLiteral("kind"));
    const auto kind = kindValue.isString() ? kindFrom(kindValue.toString()) : std::nullopt;
    if (!kind)
        return std::nullopt;

    NVDayAdjust a;
    a.day = dayValue.toString();
    a.kind = *kind;
    const auto seconds = whole(o.value(QStringLiteral("seconds")));
    // A reward needs at least 60 seconds and is capped at 900, so 1200 counts as 900. A tightening
    // is never refused for its seconds: without a positive whole number it uses 300.
    if (a.kind == Kind::reward) {
        if (!seconds || *seconds < 60)
            return std::nullopt;
        a.seconds = std::min<qint64>(*seconds, 900);
    } else {
        a.seconds = seconds && *seconds > 0 ? *seconds : 300;
    }

    // With a numeric "until" the day key is not compared at all; an "until" that is absent or not
    // a number leads to the day comparison instead.
    if (const auto until = number(o.value(QStringLiteral("until")))) {
        // Moves the server's end time to this machine's clock: with the server 120 seconds ahead,
        // an end at 10000 is 9880 here. It must still lie ahead, by no more than 26 hours.
        const double local = *until - clockOffset;
        const double ahead = local - double(now.toMSecsSinceEpoch()) / 1000.0;
        if (!std::isfinite(local) || ahead <= 0 || ahead > kLatestUntil)
            return std::nullopt;
        a.until = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(local * 1000.0)), Qt::UTC);
    } else if (!today || *today != a.day) {
        return std::nullopt;
    }

    const QJsonValue door = o.value(QStringLiteral("door1_closed"));
    a.door1Closed = a.kind == Kind::tighten && door.isBool() && door.toBool();
    if (const auto run = whole(o.value(QStringLiteral("days"))); run && *run >= 1 && *run <= 400)
        a.days = run;

    const QJsonValue lineValue = o.value(QStringLiteral("line"));
    const QString given = lineValue.isString() ? lineValue.toString().trimmed() : QString();
    // A given line is kept only if it passes all three tests; a failing one does not reject the
    // record but is replaced by composed text.
    if (!given.isEmpty() && graphemes(given) <= kMaxLine && !hasControlOrFormat(given)) {
        a.line = given;
    } else if (a.kind == Kind::reward) {
        a.line = NVAdjustCopy::rewardLine(a.seconds, a.days.value_or(3));
    } else {
        // Tells whether the step really lowers a limit: 1800 less 300 is 1500, which does, while a
        // limit of 300 is held at the floor and does not. Door 1 is named only when no known limit
        // drops.
        const auto drops = [&](double limit) { return limit > std::max(limit - double(a.seconds), kFloor); };
        const bool stricter = limits && (drops(limits->yt) || drops(limits->ig));
        const QString prefix = !stricter && a.door1Closed ? QStringLiteral("Door 1 is closed today after ")
                                                           : QStringLiteral("One step stricter today after ");
        a.line = prefix + NVAdjustCopy::days(a.days.value_or(2), QStringLiteral("hard"));
    }
    return a;
}

double NVDayAdjust::budget(double dailyBudget) const
{
    if (kind == Kind::reward)
        return dailyBudget + double(seconds);
    // A budget of 500 less 300 would be 200, so the floor makes it 300.
    return std::max(dailyBudget - double(seconds), kFloor);
}

qint64 NVDayAdjust::streak() const
{
    if (days)
        return *days;
    // The defaults 3 and 2 are the ones parse() uses in its composed lines, so the number and the
    // text agree.
    return runIn(line, kind).value_or(kind == Kind::reward ? 3 : 2);
}

} // namespace nv
