/*
 * Turns a sector's key and state into what a view shows: a raw code, a name, an icon, a tag and
 * the seconds left. The key picks the code, name and icon, while the state kind picks the tag and
 * the countdown. Nothing is cached, and the clock comes in from the caller, so the same record
 * gives a new countdown for a later `now`.
 */
#include "core/display/NVSector.h"

#include "core/display/NVSeconds.h"
#include "core/l10n/NVText.h"

namespace nv {

QString NVSector::rawValue(Key key)
{
    switch (key) {
    case Key::yt:
        return QStringLiteral("yt");
    case Key::ig:
        return QStringLiteral("ig");
    case Key::vert:
        return QStringLiteral("vert");
    }
    return {};
}

// Searches allKeys through rawValue, so both directions share one table; a key left out of allKeys
// would not be found here.
std::optional<NVSector::Key> NVSector::keyFromRaw(const QString& raw)
{
    for (Key key : allKeys)
        if (rawValue(key) == raw)
            return key;
    return std::nullopt;
}

// An end 90 s after `now` gives 90, one 10 s before it gives 0. Pending, focusLock and closed give
// 0 even when `at` is set.
double NVSector::secondsLeft(const QDateTime& now) const
{
    double left = 0;
    switch (state.kind) {
    case State::Kind::open:
        left = state.secondsLeft;
        break;
    case State::Kind::paid:
    case State::Kind::door:
        left = state.at ? NVSeconds::between(now, *state.at) : 0;
        break;
    default:
        break;
    }
    return left >= 0 ? left : 0; // NaN fails the comparison too
}

QString NVSector::name() const
{
    switch (key) {
    case Key::yt:
        return QStringLiteral("YouTube");
    case Key::ig:
        return QStringLiteral("Instagram");
    case Key::vert:
        break;
    }
    return tr(QStringLiteral("today.shorts"));
}

NVIconKind NVSector::glyph() const
{
    switch (key) {
    case Key::yt:
        return NVIconKind::youtube;
    case Key::ig:
        return NVIconKind::instagram;
    case Key::vert:
        break;
    }
    return NVIconKind::verticals;
}

NVTagState NVSector::tag() const
{
    using K = NVTagState::Kind;
    switch (state.kind) {
    case State::Kind::open:
        return NVTagState::of(K::open);
    case State::Kind::paid:
        return NVTagState::of(K::paid);
    case State::Kind::door:
        return NVTagState::of(K::door);
    case State::Kind::pending:
        return NVTagState::pending(state.at.value_or(QDateTime()));
    case State::Kind::focusLock:
        return NVTagState::of(K::focusLock);
    case State::Kind::closed:
        break;
    }
    return NVTagState::of(K::closed);
}

} // namespace nv
