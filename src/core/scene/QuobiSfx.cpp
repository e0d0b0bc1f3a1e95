/*
 * Maps three enums to their stored names and back through plain name tables, and rules which
 * effects may sound in which place. An enumerator's number is its index in the table, so rawValue
 * indexes, from searches, and all counts through the same array.
 */
#include "core/scene/QuobiSfx.h"

#include <iterator>

namespace nv {

namespace {

// The order must follow the enum: a name out of place gives two effects each other's text and clip
// file.
const char* const kSfx[] = {"tap",   "pop",     "chirp",   "chirp2",  "giggle", "love",    "trill", "scared",
                            "wake",  "grumpy",  "sigh",    "sad",     "whoosh", "boing",   "thud",  "hmm",
                            "chuckle", "rattle", "clink",  "sparkle", "ping",   "chime",   "happy", "danger",
                            "sadsting", "fanfare", "buzz", "tick",    "swish",  "net",     "hearts"};
const char* const kPlaces[] = {"today", "story", "page", "purchase", "notice"};
const char* const kModes[] = {"off", "short", "always"};

template <typename E, size_t N>
std::optional<E> find(const char* const (&names)[N], const QString& raw)
{
    // Exact, case-sensitive match; unknown or empty text falls through to none.
    for (size_t i = 0; i < N; ++i)
        if (raw == QLatin1String(names[i]))
            return E(i);
    return std::nullopt;
}

// The array is unnamed because only its length N, deduced from the argument, is used.
template <typename E, size_t N>
QList<E> every(const char* const (&)[N])
{
    QList<E> out;
    for (size_t i = 0; i < N; ++i)
        out.append(E(i));
    return out;
}

} // namespace

// These catch a missing or surplus name, but not two swapped ones. Each names the last enumerator,
// so one added after it must take its place here.
static_assert(std::size(kSfx) == size_t(QuobiSfx::hearts) + 1);
static_assert(std::size(kPlaces) == size_t(QuobiSoundPlace::notice) + 1);
static_assert(std::size(kModes) == size_t(QuobiMusicMode::always) + 1);

QString QuobiSfxs::rawValue(QuobiSfx sfx)
{
    return QLatin1String(kSfx[int(sfx)]);
}

std::optional<QuobiSfx> QuobiSfxs::from(const QString& raw)
{
    return find<QuobiSfx>(kSfx, raw);
}

const QList<QuobiSfx>& QuobiSfxs::all()
{
    static const QList<QuobiSfx> list = every<QuobiSfx>(kSfx);
    return list;
}

QString QuobiSfxs::clipFile(QuobiSfx sfx)
{
    // The file name follows the raw name, so `tap` gives "sfx_tap.wav"; renaming a table entry
    // also changes the file looked for.
    return QStringLiteral("sfx_") + rawValue(sfx) + QStringLiteral(".wav");
}

QString QuobiSoundPlaces::rawValue(QuobiSoundPlace place)
{
    return QLatin1String(kPlaces[int(place)]);
}

std::optional<QuobiSoundPlace> QuobiSoundPlaces::from(const QString& raw)
{
    return find<QuobiSoundPlace>(kPlaces, raw);
}

const QList<QuobiSoundPlace>& QuobiSoundPlaces::all()
{
    static const QList<QuobiSoundPlace> list = every<QuobiSoundPlace>(kPlaces);
    return list;
}

// Purchase places stay silent, notices allow only `tick`, and the other places allow every effect.
bool QuobiSoundPlaces::allowsEffect(QuobiSoundPlace place, QuobiSfx sfx)
{
    if (place == QuobiSoundPlace::purchase)
        return false;
    return place != QuobiSoundPlace::notice || sfx == QuobiSfx::tick;
}

QString QuobiMusicModes::rawValue(QuobiMusicMode mode)
{
    return QLatin1String(kModes[int(mode)]);
}

std::optional<QuobiMusicMode> QuobiMusicModes::from(const QString& raw)
{
    return find<QuobiMusicMode>(kModes, raw);
}

const QList<QuobiMusicMode>& QuobiMusicModes::all()
{
    static const QList<QuobiMusicMode> list = every<QuobiMusicMode>(kModes);
    return list;
}

} // namespace nv
