/*
 * Untrusted JSON is turned into a plan step by step, and the first bad value ends the reading with
 * the path of its field and a reason. readPlanInput calls readPlanShape, which calls readSlot for
 * each list entry; only the outermost adds the checks that depend on the clock and time zone.
 * Slots are read into a normal form with sorted days and checked times, which minutesOf and the
 * mask code rely on. The json methods write the same keys back, with the exam key present even
 * when there is no exam.
 */
#include "core/study/NVStudyPlan.h"

#include "core/study/NVStudyClock.h"
#include "core/study/NVStudyMask.h"

#include <QRegularExpression>

#include <algorithm>

namespace nv::NVStudy {

namespace {

const QRegularExpression& timeRE()
{
    // Whole-text matches: "$" alone would let a final line break through.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("([01][0-9]|2[0-3]):[0-5][0-9]")));
    return re;
}

const QRegularExpression& dayRE()
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})")));
    return re;
}

// An empty prefix adds no dot, so a top-level field reads "slots" and not ".slots".
QString member(const QString& prefix, const QString& name)
{
    return prefix.isEmpty() ? name : prefix + u'.' + name;
}

PlanProblem problem(const QString& field, const char* reason)
{
    return {field, QString::fromLatin1(reason)};
}

} // namespace

QJsonObject Slot::json() const
{
    QJsonArray d;
    for (int day : days)
        d.append(day);
    return {{QStringLiteral("days"), d},
            {QStringLiteral("start"), start},
            {QStringLiteral("end"), end},
            {QStringLiteral("blocks"),
             QJsonObject{{QStringLiteral("yt"), yt}, {QStringLiteral("ig"), ig}, {QStringLiteral("pack"), pack}}}};
}

const Plan& Plan::empty()
{
    static const Plan plan;
    return plan;
}

QJsonObject Plan::json() const
{
    QJsonArray list;
    for (const Slot& s : slots)
        list.append(s.json());
    // The null for no exam has to be written out: readPlanShape refuses an object without the key.
    return {{QStringLiteral("slots"), list},
            {QStringLiteral("exam"),
             examDay ? QJsonValue(QJsonObject{{QStringLiteral("day"), *examDay}}) : QJsonValue(QJsonValue::Null)}};
}

bool isBool(const QJsonValue& v)
{
    return v.isBool();
}

int minutesOf(const QString& time)
{
    if (time == u"24:00")
        return 1440;
    // value() gives an empty text for a missing piece and toInt() gives 0 for one that is no
    // number, so malformed text yields some number, not a failure; check the text with isTime
    // first.
    const QStringList pieces = time.split(u':', Qt::SkipEmptyParts);
    const int h = pieces.value(0).toInt();
    const int m = pieces.value(1).toInt();
    return h * 60 + m;
}

// "24:00" does not match, so a caller that accepts it as an end must test for it separately.
bool isTime(const QString& text)
{
    return timeRE().match(text).hasMatch();
}

// Checks the digits and dashes alone: "2025-02-31" passes here and is turned away by dateOf.
bool isDay(const QString& text)
{
    return dayRE().match(text).hasMatch();
}

QString timeOf(int minutes)
{
    if (minutes == kDayMinutes)
        return QStringLiteral("24:00");
    // Adding a day before the second remainder brings negative minutes into range: -30 becomes
    // 1410, "23:30", and 1500 becomes 60, "01:00".
    const int m = ((minutes % kDayMinutes) + kDayMinutes) % kDayMinutes;
    return QString::asprintf("%02d:%02d", m / 60, m % 60);
}

std::optional<QDate> dateOf(const QString& day)
{
    if (!isDay(day))
        return std::nullopt;
    const QDate date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<PlanProblem> onlyKeys(const QJsonObject& object, const QStringList& allowed, const QString& path)
{
    // QJsonObject keeps its keys sorted, so the first stray key is the smallest.
    for (const QString& key : object.keys())
        if (!allowed.contains(key))
            return problem(member(path, key), "unknown_key");
    return std::nullopt;
}

PlanRead<Slot> readSlot(const QJsonValue& value, const QString& path)
{
    if (!value.isObject())
        return err(problem(path, "not_object"));
    const QJsonObject o = value.toObject();
    if (auto p = onlyKeys(o, {QStringLiteral("days"), QStringLiteral("start"), QStringLiteral("end"),
                              QStringLiteral("blocks")},
                          path))
        return err(*p);

    const QString daysPath = path + QStringLiteral(".days");
    const QJsonValue daysValue = o.value(QStringLiteral("days"));
    if (!daysValue.isArray() || daysValue.toArray().isEmpty())
        return err(problem(daysPath, "bad_days"));
    Slot slot;
    for (const QJsonValue& d : daysValue.toArray()) {
        const auto day = int_(d);
        if (!day || *day < 1 || *day > 7)
            return err(problem(daysPath, "bad_days"));
        slot.days.append(int(*day));
    }
    // adjacent_find sees neighbours only, so sorting must come first: [5, 1, 5] becomes [1, 5, 5]
    // and is refused as a repeat. Sorting also makes slots that list the same days in another
    // order compare equal.
    std::sort(slot.days.begin(), slot.days.end());
    if (std::adjacent_find(slot.days.begin(), slot.days.end()) != slot.days.end())
        return err(problem(daysPath, "repeat"));

    const QJsonValue start = o.value(QStringLiteral("start"));
    if (!start.isString() || !isTime(start.toString()))
        return err(problem(path + QStringLiteral(".start"), "bad_time"));
    const QJsonValue end = o.value(QStringLiteral("end"));
    const QString endText = end.toString();
    // Midnight as an end has one spelling, "24:00"; "00:00" is refused here, though it is a valid
    // start.
    if (!end.isString() || !(isTime(endText) || endText == u"24:00") || endText == u"00:00")
        return err(problem(path + QStringLiteral(".end"), "bad_time"));
    slot.start = start.toString();
    slot.end = endText;
    // Equal times must stop here: maskOf takes an end that is not after the start as running over
    // midnight, so 09:00 to 09:00 would block 24 hours.
    if (minutesOf(slot.start) == minutesOf(slot.end))
        return err(problem(path + QStringLiteral(".end"), "empty"));

    const QString blocksPath = path + QStringLiteral(".blocks");
    const QJsonValue blocksValue = o.value(QStringLiteral("blocks"));
    if (!blocksValue.isObject())
        return err(problem(blocksPath, "bad_blocks"));
    const QJsonObject blocks = blocksValue.toObject();
    if (auto p = onlyKeys(blocks, {QStringLiteral("yt"), QStringLiteral("ig"), QStringLiteral("pack")}, blocksPath))
        return err(*p);
    // Both arrays share one order; a flag added to one needs its name at the same place in the
    // other, and the loop bound raised.
    bool* flags[] = {&slot.yt, &slot.ig, &slot.pack};
    const char* names[] = {"yt", "ig", "pack"};
    for (int i = 0; i < 3; ++i) {
        const auto flag = bool_(blocks.value(QLatin1String(names[i])));
        if (!flag)
            return err(problem(blocksPath + u'.' + QLatin1String(names[i]), "bad_blocks"));
        *flags[i] = *flag;
    }
    return slot;
}

PlanRead<Plan> readPlanShape(const QJsonValue& value, const QString& at)
{
    // With the default at, paths start inside the plan, as in "slots[0].end"; any other at is put
    // in front of them.
    const QString prefix = at == u"plan" ? QString() : at;
    if (!value.isObject())
        return err(problem(at, "not_object"));
    const QJsonObject o = value.toObject();
    if (auto p = onlyKeys(o, {QStringLiteral("slots"), QStringLiteral("exam")}, prefix))
        return err(*p);

    const QString slotsPath = member(prefix, QStringLiteral("slots"));
    const QJsonValue slotsValue = o.value(QStringLiteral("slots"));
    if (!slotsValue.isArray())
        return err(problem(slotsPath, "not_list"));
    const QJsonArray list = slotsValue.toArray();
    if (list.size() > kMaxSlots)
        return err(problem(slotsPath, "too_many"));
    Plan plan;
    for (qsizetype i = 0; i < list.size(); ++i) {
        auto slot = readSlot(list.at(i), slotsPath + u'[' + QString::number(i) + u']');
        if (!slot)
            return err(slot.error());
        plan.slots.append(slot.value());
    }

    const QString examPath = member(prefix, QStringLiteral("exam"));
    const QJsonValue exam = o.value(QStringLiteral("exam"));
    // Only a written null means no exam; a missing key is undefined, not null, and falls through
    // to "not_object".
    if (exam.isNull())
        return plan;
    if (!exam.isObject())
        return err(problem(examPath, "not_object"));
    if (auto p = onlyKeys(exam.toObject(), {QStringLiteral("day")}, examPath))
        return err(*p);
    const QJsonValue day = exam.toObject().value(QStringLiteral("day"));
    if (!day.isString() || !isDay(day.toString()))
        return err(problem(examPath + QStringLiteral(".day"), "bad_day"));
    plan.examDay = day.toString();
    return plan;
}

Refused<Plan> readPlanInput(const QJsonValue& value, qint64 now, const QTimeZone& tz)
{
    auto refuse = [](const PlanProblem& p) {
        return err(Refusal{QStringLiteral("bad_plan"),
                           {{QStringLiteral("field"), p.field}, {QStringLiteral("reason"), p.reason}}});
    };
    auto plan = readPlanShape(value, QStringLiteral("plan"));
    if (!plan)
        return refuse(plan.error());
    if (const auto& exam = plan.value().examDay) {
        const QString today = localTime(now, tz).day;
        // Year, month and day have fixed widths, so comparing the texts orders them by date.
        if (*exam != today && *exam < today)
            return refuse({QStringLiteral("exam.day"), QStringLiteral("past")});
        const auto [y, m, d] = parts(today);
        // Both ends of the range are allowed: on 2025-03-01 the last accepted day is 2026-03-02.
        const QString last = civil(daysFromCivil(y, m, d) + 366);
        if (*exam != last && *exam > last)
            return refuse({QStringLiteral("exam.day"), QStringLiteral("too_far")});
    }
    return plan.value();
}

} // namespace nv::NVStudy
