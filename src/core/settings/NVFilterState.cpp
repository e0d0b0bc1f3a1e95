/*
 * Decodes the filter state from an engine reply and words it for the screens. offAt is the one
 * place that decides whether a turn-off is waiting, and both waitingLine and outcome go through
 * it. The caller passes in the current time, which is handed on to the wording of the day.
 */
#include "core/settings/NVFilterState.h"

#include "core/engine/EFDay.h"
#include "core/engine/EFRead.h"
#include "core/engine/EFValue.h"

namespace nv {

namespace {

std::optional<QDateTime> offDate(const QJsonValue& value)
{
    const auto seconds = EFRead::number(value);
    // Zero, a negative number and NaN all fail this test and mean that no turn-off is waiting.
    if (!seconds || !(*seconds > 0))
        return std::nullopt;
    return EFValue::epochDate(*seconds);
}

} // namespace

std::optional<NVFilterState> NVFilterState::fromJson(const QJsonObject& reply)
{
    const QJsonValue filters = reply.value(QStringLiteral("filters"));
    if (!filters.isObject())
        return std::nullopt;
    const QJsonObject f = filters.toObject();
    const auto adult = EFRead::bool_(f.value(QStringLiteral("adult")));
    const auto strict = EFRead::bool_(f.value(QStringLiteral("strict")));
    // Both switches must be readable: with a default of false, an unreadable one would show its
    // filter as off.
    if (!adult || !strict)
        return std::nullopt;
    NVFilterState state;
    state.adult = *adult;
    state.strict = *strict;
    state.adultOffAt = offDate(f.value(QStringLiteral("adult_off_at")));
    state.strictOffAt = offDate(f.value(QStringLiteral("strict_off_at")));
    state.source = EFRead::string(reply.value(QStringLiteral("source")));
    state.change = EFRead::string(reply.value(QStringLiteral("change")));
    state.message = EFRead::string(reply.value(QStringLiteral("message")));
    return state;
}

bool NVFilterState::isOn(NVFilter filter) const
{
    return filter == NVFilter::adult ? adult : strict;
}

std::optional<QDateTime> NVFilterState::offAt(NVFilter filter) const
{
    // Hides a date that came with a filter already off, so no text announces a turn-off that has
    // no effect any more.
    if (!isOn(filter))
        return std::nullopt;
    return filter == NVFilter::adult ? adultOffAt : strictOffAt;
}

std::optional<QString> NVFilterState::waitingLine(NVFilter filter, const QDateTime& now) const
{
    const auto date = offAt(filter);
    if (!date)
        return std::nullopt;
    return QStringLiteral("Turns off on ") + EFDay::dayOnly(*date, now) + QStringLiteral(". You can keep it on until then.");
}

// Goes by the returned state before the request: a filter that is off is reported as off, even
// after a request to keep it on. After a keep, only the change "kept" says that a turn-off was
// cancelled; any other or missing value says none was waiting.
NVFilterOutcome NVFilterState::outcome(NVFilter filter, bool kept, const QDateTime& now) const
{
    const QString name = NVFilters::sentenceName(filter);
    if (!isOn(filter))
        return {name + QStringLiteral(" is off."), QString()};
    if (kept) {
        if (change == u"kept")
            return {name + QStringLiteral(" stays on."), QStringLiteral("The turn-off was cancelled.")};
        return {name + QStringLiteral(" stays on."), QStringLiteral("No turn-off was waiting.")};
    }
    const auto date = offAt(filter);
    // Without a date there is nothing to announce, so the filter is said to stay on, whatever the
    // change says.
    if (!date)
        return {name + QStringLiteral(" stays on."), QString()};
    // "unchanged" together with a date means the turn-off had been set before this request; the
    // day is shown either way.
    const QString lead = change == u"unchanged" ? QStringLiteral("The turn-off was already set.")
                                                : QStringLiteral("The turn-off is set.");
    return {lead, turnsOffLine(filter, *date, now)};
}

QString NVFilterState::turnsOffLine(NVFilter filter, const QDateTime& day, const QDateTime& now)
{
    return NVFilters::sentenceName(filter) + QStringLiteral(" turns off on ") + EFDay::dayOnly(day, now)
        + QStringLiteral(". You can keep it on until then.");
}

} // namespace nv
