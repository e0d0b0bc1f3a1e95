/*
 * For operations on the study, run reads it from the stored document, brings it up to now with
 * advance, acts on it and returns a new document. Accepting a device payload and validating a plan
 * are answered before the study is read. set decides between applying and waiting by comparing
 * plans, minute by minute on their masks and by the end of their exam days. rev goes up with each
 * change to the plan or the pending plan. A refusal returns the study as it was stored, without
 * what advance changed.
 */
#include "core/study/NVStudyRules.h"

#include "core/study/NVStudyClock.h"

#include <QJsonArray>

#include <cmath>

namespace nv::NVStudy {

namespace {

Refusal refusal(const char* error, QJsonObject output = {})
{
    return {QString::fromLatin1(error), std::move(output)};
}

Refusal examLocked(const QString& day, qint64 until)
{
    return refusal("exam_locked", {{QStringLiteral("day"), day}, {QStringLiteral("until"), until}});
}

QJsonObject stepOutput(const char* applied, const std::optional<qint64>& pendingAt, const State& state, qint64 now,
                       const QTimeZone& tz)
{
    return {{QStringLiteral("applied"), QString::fromLatin1(applied)},
            {QStringLiteral("pending_at"), pendingAt ? QJsonValue(*pendingAt) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("study"), view(state, now, tz)}};
}

qint64 ceilToMinute(qint64 t)
{
    const qint64 down = floorDiv(t, 60) * 60;
    return down == t ? t : down + 60;
}

// The stored document after an operation: "grants" always, "study_device" when there was one.
QJsonObject document(const QJsonObject& input, const QJsonValue& study, const std::optional<QJsonObject>& device)
{
    // An undefined value would drop the key from the object, so a document without a study gets
    // null.
    QJsonObject out{{QStringLiteral("study"), study.isUndefined() ? QJsonValue(QJsonValue::Null) : study},
                    {QStringLiteral("grants"), input.contains(QStringLiteral("grants"))
                                                   ? input.value(QStringLiteral("grants"))
                                                   : QJsonValue(QJsonArray())}};
    // A device not passed in is carried over from the input, or operations on the study would
    // erase it.
    if (device)
        out.insert(QStringLiteral("study_device"), *device);
    else if (input.contains(QStringLiteral("study_device")))
        out.insert(QStringLiteral("study_device"), input.value(QStringLiteral("study_device")));
    return out;
}

} // namespace

const QStringList& loosenKinds()
{
    static const QStringList kinds{QStringLiteral("limit_raise"), QStringLiteral("category_loosen"),
                                   QStringLiteral("blocklist_remove"), QStringLiteral("filter_off"),
                                   QStringLiteral("study")};
    return kinds;
}

bool atLeastAsStrict(const Plan& a, const Plan& b, const QTimeZone& tz)
{
    // When b has an exam day, a plan without one is never as strict, whatever its windows block.
    if (b.examDay && !(a.examDay && dayEndOf(*a.examDay, tz) >= dayEndOf(*b.examDay, tz)))
        return false;
    const Mask ma = maskOf(a);
    const Mask mb = maskOf(b);
    // Fails on a bit that b has and a lacks: with b = 11 and a = 9, 11 & ~9 leaves 2. kWindow
    // counts too, so dropping a window that blocks nothing is looser.
    for (int i = 0; i < kWeekMinutes; ++i)
        if ((quint8(mb[i]) & ~quint8(ma[i])) != 0)
            return false;
    return true;
}

bool sameStrictness(const Plan& a, const Plan& b, const QTimeZone& tz)
{
    // Equal masks are enough, not equal slots: 09:00 to 13:00 matches 09:00 to 11:00 plus 11:00 to
    // 13:00 with the same days and sites.
    return atLeastAsStrict(a, b, tz) && atLeastAsStrict(b, a, tz);
}

Plan unionPlan(const Plan& a, const Plan& b, const QTimeZone& tz)
{
    Mask mask = maskOf(a);
    const Mask mb = maskOf(b);
    for (int i = 0; i < kWeekMinutes; ++i)
        mask[i] = char(quint8(mask[i]) | quint8(mb[i]));
    Plan out;
    out.slots = slotsOfMask(mask);
    // The later exam day wins, which keeps the union at least as strict as both plans.
    if (a.examDay && b.examDay)
        out.examDay = dayEndOf(*a.examDay, tz) >= dayEndOf(*b.examDay, tz) ? a.examDay : b.examDay;
    else
        out.examDay = a.examDay ? a.examDay : b.examDay;
    return out;
}

QStringList advance(State& state, qint64 now, const QTimeZone& tz)
{
    QStringList events;
    // A passed exam day must be ended first, so that a pending plan that is due can apply in the
    // same call.
    if (state.plan.examDay && now >= dayEndOf(*state.plan.examDay, tz)) {
        state.plan.examDay.reset();
        ++state.rev;
        events << QStringLiteral("study.exam_ended");
    }
    if (state.pending && now >= state.pending->at) {
        // An exam still ahead holds back a due plan; it stays pending and is tried again on a
        // later call.
        if (state.plan.examDay && now < dayEndOf(*state.plan.examDay, tz))
            return events;
        Plan next = state.pending->plan;
        if (next.examDay && now >= dayEndOf(*next.examDay, tz))
            next.examDay.reset();
        state.plan = next;
        state.pending.reset();
        ++state.rev;
        events << QStringLiteral("study.loosened");
    }
    return events;
}

Refused<Step> set(const State& state, const QJsonObject& args, qint64 now, const QTimeZone& tz)
{
    auto read = readPlanInput(args.value(QStringLiteral("plan")), now, tz);
    if (!read)
        return err(read.error());
    const Plan& next = read.value();
    const Plan& cur = state.plan;

    if (sameStrictness(next, cur, tz) || atLeastAsStrict(next, cur, tz)) {
        const bool same = sameStrictness(next, cur, tz);
        // Sending the plan in force again is a change while another plan waits: it goes on below
        // and drops the pending plan.
        if (same && next == cur && !state.pending)
            return Step{QStringLiteral("noop"), state, stepOutput("none", std::nullopt, state, now, tz)};
        State after{next, std::nullopt, state.rev + 1};
        return Step{QStringLiteral("allow"), after, stepOutput(same ? "kept" : "now", std::nullopt, after, now, tz)};
    }

    if (auto exam = examOn(cur, now, tz))
        return err(examLocked(exam->first, exam->second));
    if (auto exam = examOn(next, now, tz))
        return err(examLocked(exam->first, exam->second));
    const auto delay = int_(args.value(QStringLiteral("delay")));
    if (!delay || *delay < kMinDelay || *delay > kMaxDelay)
        return err(refusal("bad_delay"));
    // Asking again for the plan already waiting leaves its time as it was, so repeats do not
    // extend the wait.
    if (state.pending && state.pending->plan == next)
        return Step{QStringLiteral("noop"), state, stepOutput("none", state.pending->at, state, now, tz)};

    // What either plan blocks holds during the wait: with 09:00 to 13:00 in force and 10:00 to
    // 14:00 asked for, 09:00 to 14:00 applies now and 10:00 to 14:00 later.
    const Plan u = unionPlan(cur, next, tz);
    // When the new plan adds nothing, cur keeps its own slots; the union's would be split at
    // midnight.
    const bool keepCur = sameStrictness(u, cur, tz);
    // A union can split into more slots than a plan may hold, and a stored state
    // with such a plan would never read again: refuse it and store nothing.
    if (!keepCur && u.slots.size() > kMaxSlots)
        return err(refusal("bad_plan", {{QStringLiteral("field"), QStringLiteral("slots")},
                                        {QStringLiteral("reason"), QStringLiteral("too_many")}}));
    // Rounding up never shortens the wait: now 1000000 plus 259200 is 1259200, which becomes
    // 1259220.
    qint64 at = ceilToMinute(now + *delay);
    // A replaced pending plan hands on its time, so swapping plans cannot bring the loosening
    // forward.
    if (state.pending)
        at = std::max(at, state.pending->at);
    State after{keepCur ? cur : u, Pending{next, at}, state.rev + 1};
    return Step{QStringLiteral("schedule"), after, stepOutput(keepCur ? "none" : "now", at, after, now, tz)};
}

Result run(const QString& op, const QJsonObject& state, qint64 now, const QJsonValue& tzValue, const QJsonObject& args)
{
    const QTimeZone tz = zone(tzValue);
    QList<Grant> open;
    for (const Grant& g : grants(state.value(QStringLiteral("grants"))))
        if (g.until > now)
            open.append(g);
    const QJsonValue storedStudy = state.value(QStringLiteral("study"));
    auto refused = [&](const Refusal& r) {
        return Result{QStringLiteral("refuse"), r.error, r.output, document(state, storedStudy, std::nullopt)};
    };

    if (op == u"study.accept") {
        auto device = readDevice(state.value(QStringLiteral("study_device")));
        if (!device)
            return refused(device.error());
        const Acceptance a = accept(device.value(), args.value(QStringLiteral("payload")),
                                    args.value(QStringLiteral("sig_ok")), now);
        // The device is stored whatever the decision was; the study passes through unread.
        return {a.decision, a.error, a.output, document(state, storedStudy, a.device.json())};
    }
    if (op == u"study.validate") {
        auto plan = readPlanInput(args.value(QStringLiteral("plan")), now, tz);
        if (!plan)
            return refused(plan.error());
        return {QStringLiteral("ok"), std::nullopt, {{QStringLiteral("plan"), plan.value().json()}},
                document(state, storedStudy, std::nullopt)};
    }
    if (op == u"study.loosen_check") {
        const QJsonValue kind = args.value(QStringLiteral("kind"));
        // Checked before the study is read, so a bad kind is reported even when the study is
        // unreadable.
        if (!kind.isString() || !loosenKinds().contains(kind.toString()))
            return refused(refusal("bad_args", {{QStringLiteral("field"), QStringLiteral("kind")}}));
    }

    auto read = readStudy(storedStudy);
    if (!read)
        return refused(read.error());
    State study = read.value();
    // Must run before the operation, or set would compare against an exam day or plan that is
    // already over.
    const QStringList events = advance(study, now, tz);
    QString decision;
    QJsonObject output;
    if (op == u"study.set") {
        auto step = set(study, args, now, tz);
        if (!step)
            return refused(step.error());
        decision = step.value().decision;
        output = step.value().output;
        study = step.value().state;
    } else if (op == u"study.cancel") {
        if (study.pending) {
            study.pending.reset();
            ++study.rev;
            decision = QStringLiteral("allow");
        } else {
            // The pending plan may have just been applied by advance, which leaves nothing to
            // cancel but a changed state to store.
            decision = events.isEmpty() ? QStringLiteral("noop") : QStringLiteral("allow");
        }
        output = {{QStringLiteral("study"), view(study, now, tz)}};
    } else if (op == u"study.advance") {
        decision = events.isEmpty() ? QStringLiteral("noop") : QStringLiteral("allow");
        output = {{QStringLiteral("changes"), QJsonArray::fromStringList(events)},
                  {QStringLiteral("study"), view(study, now, tz)}};
    } else if (op == u"study.status") {
        auto st = status(study, open, now, tz, args.value(QStringLiteral("target")));
        if (!st)
            return refused(st.error());
        decision = QStringLiteral("ok");
        output = st.value();
    } else if (op == u"study.loosen_check") {
        if (auto exam = examOn(study.plan, now, tz))
            return refused(examLocked(exam->first, exam->second));
        decision = QStringLiteral("allow");
    } else {
        return refused(refusal("bad_args", {{QStringLiteral("field"), QStringLiteral("event")}}));
    }
    // Even "noop" and "ok" answers carry the advanced study, so changes made by time alone reach
    // the new document.
    return {decision, std::nullopt, output, document(state, study.json(), std::nullopt)};
}

} // namespace nv::NVStudy
