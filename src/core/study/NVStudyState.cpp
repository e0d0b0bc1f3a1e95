/*
 * Reads and writes the stored study state, the payload and the device record as JSON, and decides
 * whether a payload replaces the one a device holds. The state and device readers take absent or
 * null input as a fresh value and answer malformed input with a refusal that names the field; the
 * payload reader just returns nothing. The readers build on each other: a device's current payload
 * goes through readPayload, whose plan and pending parts go through readStudy. accept changes
 * nothing itself: the caller has to keep the Device it returns.
 */
#include "core/study/NVStudyState.h"

namespace nv::NVStudy {

namespace {

// Writes an explicit null when no plan waits, because readPayload insists on the key being there
// and takes null as "none".
QJsonValue pendingJson(const std::optional<Pending>& pending)
{
    if (!pending)
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("plan"), pending->plan.json()}, {QStringLiteral("at"), pending->at}};
}

Refusal badState(const char* field)
{
    return {QStringLiteral("bad_state"), {{QStringLiteral("field"), QString::fromLatin1(field)}}};
}

} // namespace

const State& State::empty()
{
    static const State state;
    return state;
}

QJsonObject State::json() const
{
    return {{QStringLiteral("plan"), plan.json()}, {QStringLiteral("pending"), pendingJson(pending)},
            {QStringLiteral("rev"), rev}};
}

QJsonObject Payload::json() const
{
    // readPayload takes only v equal to 1, so the two must change together.
    return {{QStringLiteral("v"), 1},
            {QStringLiteral("uid"), uid},
            {QStringLiteral("rev"), rev},
            {QStringLiteral("iat"), iat},
            {QStringLiteral("tz"), tz},
            {QStringLiteral("plan"), plan.json()},
            {QStringLiteral("pending"), pendingJson(pending)}};
}

QJsonObject Device::json() const
{
    return {{QStringLiteral("uid"), uid ? QJsonValue(*uid) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("rev"), rev},
            {QStringLiteral("current"), current ? QJsonValue(current->json()) : QJsonValue(QJsonValue::Null)}};
}

Refused<State> readStudy(const QJsonValue& value)
{
    // Nothing stored yet is a valid state, not an error: default plan, nothing pending, rev 0.
    if (value.isUndefined() || value.isNull())
        return State::empty();
    if (!value.isObject())
        return err(badState("study"));
    const QJsonObject o = value.toObject();
    State state;
    if (o.contains(QStringLiteral("plan"))) {
        auto plan = readPlanShape(o.value(QStringLiteral("plan")));
        if (!plan)
            return err(badState("study.plan"));
        state.plan = plan.value();
    }
    const QJsonValue pending = o.value(QStringLiteral("pending"));
    if (!pending.isUndefined() && !pending.isNull()) {
        // toObject() gives an empty object for a value of another type, so this lookup is harmless
        // before the isObject test below.
        const auto at = int_(pending.toObject().value(QStringLiteral("at")));
        if (!pending.isObject() || !at)
            return err(badState("study.pending"));
        auto plan = readPlanShape(pending.toObject().value(QStringLiteral("plan")));
        if (!plan)
            return err(badState("study.pending"));
        state.pending = Pending{plan.value(), *at};
    }
    if (o.contains(QStringLiteral("rev"))) {
        const auto rev = int_(o.value(QStringLiteral("rev")));
        // A missing rev keeps 0; one that is present must be a whole number from 0 up.
        if (!rev || *rev < 0)
            return err(badState("study.rev"));
        state.rev = *rev;
    }
    return state;
}

std::optional<Payload> readPayload(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    // An empty optional never equals 1, so a missing or unreadable v is turned away here too.
    if (int_(o.value(QStringLiteral("v"))) != 1)
        return std::nullopt;
    const QJsonValue uid = o.value(QStringLiteral("uid"));
    if (!uid.isString() || uid.toString().isEmpty())
        return std::nullopt;
    const auto rev = int_(o.value(QStringLiteral("rev")));
    if (!rev || *rev < 0)
        return std::nullopt;
    const auto iat = int_(o.value(QStringLiteral("iat")));
    if (!iat)
        return std::nullopt;
    const QJsonValue tz = o.value(QStringLiteral("tz"));
    if (!tz.isString() || !o.contains(QStringLiteral("plan")) || !o.contains(QStringLiteral("pending")))
        return std::nullopt;
    // Reuses the checks of the stored state; which field failed is dropped, since callers only
    // learn that the shape is wrong.
    auto state = readStudy(QJsonObject{{QStringLiteral("plan"), o.value(QStringLiteral("plan"))},
                                       {QStringLiteral("pending"), o.value(QStringLiteral("pending"))},
                                       {QStringLiteral("rev"), *rev}});
    if (!state)
        return std::nullopt;
    return Payload{uid.toString(), *rev, *iat, tz.toString(), state.value().plan, state.value().pending};
}

Refused<Device> readDevice(const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull())
        return Device{};
    if (!value.isObject())
        return err(badState("study_device"));
    const QJsonObject o = value.toObject();
    Device device;
    const QJsonValue uid = o.value(QStringLiteral("uid"));
    if (!uid.isUndefined() && !uid.isNull()) {
        if (!uid.isString())
            return err(badState("study_device"));
        device.uid = uid.toString();
    }
    if (o.contains(QStringLiteral("rev"))) {
        const auto rev = int_(o.value(QStringLiteral("rev")));
        // The bound is one lower than for a state: -1 means no payload taken yet, so that a first
        // payload with rev 0 still counts as newer.
        if (!rev || *rev < -1)
            return err(badState("study_device"));
        device.rev = *rev;
    }
    const QJsonValue current = o.value(QStringLiteral("current"));
    if (!current.isUndefined() && !current.isNull()) {
        device.current = readPayload(current);
        if (!device.current)
            return err(badState("study_device.current"));
    }
    return device;
}

// The first failing check gives the reason, and a refused or stale payload returns the device as
// it was.
Acceptance accept(const Device& device, const QJsonValue& payload, const QJsonValue& sigOK, qint64 now)
{
    auto refuse = [&device](const char* reason) {
        return Acceptance{QStringLiteral("refuse"), device, QStringLiteral("bad_jws"),
                          {{QStringLiteral("reason"), QString::fromLatin1(reason)}}};
    };
    if (bool_(sigOK) != true)
        return refuse("signature");
    const auto p = readPayload(payload);
    if (!p)
        return refuse("shape");
    // A device without a uid refuses every payload, so the uid has to be set before the first one
    // arrives.
    if (!device.uid || *device.uid != p->uid)
        return refuse("uid");
    // Tolerates an issue time slightly ahead of this clock: with now 1000, iat 1300 passes and
    // 1301 is refused.
    if (p->iat > now + 300)
        return refuse("future");
    // Only a strictly higher rev is applied. With the device at 4, rev 5 is allowed, 4 is stale as
    // equal_rev and 3 as lower_rev.
    if (device.rev < p->rev)
        return {QStringLiteral("allow"), Device{device.uid, p->rev, *p}, std::nullopt,
                {{QStringLiteral("applied"), QStringLiteral("update")}}};
    return {QStringLiteral("stale"), device, std::nullopt,
            {{QStringLiteral("ignored"), device.rev == p->rev ? QStringLiteral("equal_rev") : QStringLiteral("lower_rev")}}};
}

} // namespace nv::NVStudy
