/*
 * Answers questions about a snapshot's contents and translates its enums to and from text. One
 * table per enum serves both directions through snapshotRaw and snapshotFromRaw, so the two cannot
 * drift apart; the public overloads only choose the table. The remaining methods read the snapshot
 * without changing it: sector finds an area, and moodArt picks a picture name from the progress
 * data.
 */
#include "core/widgets/NVWidgetSnapshot.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace nv {

namespace {

// An initializer_list only refers to its elements. The tables below are namespace-scope objects
// initialised straight from braces, so their elements last as long as they do; a list returned
// from a function would not.
template <typename E>
using RawTable = std::initializer_list<std::pair<E, const char*>>;

const RawTable<NVWidgetSnapshot::Setup> kSetupRaw{{NVWidgetSnapshot::Setup::ready, "ready"},
                                                  {NVWidgetSnapshot::Setup::notInstalled, "not-installed"},
                                                  {NVWidgetSnapshot::Setup::engineStopped, "engine-stopped"}};
const RawTable<NVWidgetSnapshot::Appearance> kAppearanceRaw{{NVWidgetSnapshot::Appearance::dark, "dark"},
                                                            {NVWidgetSnapshot::Appearance::system, "system"},
                                                            {NVWidgetSnapshot::Appearance::light, "light"}};
const RawTable<NVWidgetSnapshot::SectorKey> kSectorKeyRaw{{NVWidgetSnapshot::SectorKey::yt, "yt"},
                                                          {NVWidgetSnapshot::SectorKey::ig, "ig"},
                                                          {NVWidgetSnapshot::SectorKey::vert, "vert"}};
const RawTable<NVWidgetSnapshot::Run::Kind> kRunKindRaw{{NVWidgetSnapshot::Run::Kind::paid, "paid"},
                                                        {NVWidgetSnapshot::Run::Kind::doorNow, "door-now"},
                                                        {NVWidgetSnapshot::Run::Kind::doorLater, "door-later"}};
using SnapshotMark = NVWidgetSnapshot::Improvement::Day::Mark;
const RawTable<SnapshotMark> kMarkRaw{{SnapshotMark::on, "on"}, {SnapshotMark::off, "off"}, {SnapshotMark::today, "today"}, {SnapshotMark::none, "none"}};

// A value absent from the table gives an empty string, so a new enum value needs its row here. The
// texts are read as Latin-1, which suits plain ASCII names.
template <typename E>
QString snapshotRaw(const RawTable<E>& table, E value)
{
    for (const auto& [e, raw] : table)
        if (e == value)
            return QString::fromLatin1(raw);
    return {};
}

// The match is exact, case included: "Dark" gives none where "dark" is found.
template <typename E>
std::optional<E> snapshotFromRaw(const RawTable<E>& table, const QString& raw)
{
    for (const auto& [e, text] : table)
        if (raw == QLatin1String(text))
            return e;
    return std::nullopt;
}

} // namespace

// Days marked today or none do not count as marked, and an empty list gives true.
bool NVWidgetSnapshot::Improvement::nothingMarked() const
{
    return std::none_of(days.begin(), days.end(),
                        [](const Day& d) { return d.mark == Day::Mark::on || d.mark == Day::Mark::off; });
}

// The checks run from strongest to weakest: a stopped engine overrides a mood, and a mood
// overrides the streak. Without either, a false words.start picks by streak, so 2 gives the first
// picture and 3 the second; a true one picks by whether any day is marked yet.
QString NVWidgetSnapshot::Improvement::moodArt(bool engineStopped) const
{
    if (engineStopped)
        return QStringLiteral("quobi_20_worried_thinking");
    if (mood)
        return QStringLiteral("MoodsV3/") + mood->image;
    if (!words.start)
        return streak <= 2 ? QStringLiteral("quobi_01_happy_singing") : QStringLiteral("quobi_07_proud");
    return nothingMarked() ? QStringLiteral("quobi_17_waving_hello") : QStringLiteral("quobi_28_back_to_freedom");
}

// Returns a copy, and the first match if a key occurs twice. NVWidgetSectorState::of turns an
// absent area into an open state with nothing left.
std::optional<NVWidgetSnapshot::Sector> NVWidgetSnapshot::sector(SectorKey key) const
{
    for (const Sector& s : sectors)
        if (s.key == key)
            return s;
    return std::nullopt;
}

// The argument's enum type selects the overload, and with it the table. Reading back needs
// separately named functions, since they all take the same text.
QString NVWidgetSnapshot::rawValue(Setup setup) { return snapshotRaw(kSetupRaw, setup); }
QString NVWidgetSnapshot::rawValue(Appearance appearance) { return snapshotRaw(kAppearanceRaw, appearance); }
QString NVWidgetSnapshot::rawValue(SectorKey key) { return snapshotRaw(kSectorKeyRaw, key); }
QString NVWidgetSnapshot::rawValue(Run::Kind kind) { return snapshotRaw(kRunKindRaw, kind); }
QString NVWidgetSnapshot::rawValue(Improvement::Day::Mark mark) { return snapshotRaw(kMarkRaw, mark); }

std::optional<NVWidgetSnapshot::Setup> NVWidgetSnapshot::setupFromRaw(const QString& raw)
{
    return snapshotFromRaw(kSetupRaw, raw);
}
std::optional<NVWidgetSnapshot::Appearance> NVWidgetSnapshot::appearanceFromRaw(const QString& raw)
{
    return snapshotFromRaw(kAppearanceRaw, raw);
}
std::optional<NVWidgetSnapshot::SectorKey> NVWidgetSnapshot::sectorKeyFromRaw(const QString& raw)
{
    return snapshotFromRaw(kSectorKeyRaw, raw);
}
std::optional<NVWidgetSnapshot::Run::Kind> NVWidgetSnapshot::runKindFromRaw(const QString& raw)
{
    return snapshotFromRaw(kRunKindRaw, raw);
}
std::optional<NVWidgetSnapshot::Improvement::Day::Mark> NVWidgetSnapshot::markFromRaw(const QString& raw)
{
    return snapshotFromRaw(kMarkRaw, raw);
}

} // namespace nv
