// The words of the Today scene: what kind of figure an actor is, how it
// enters, how it idles, the ambient motes, the tones of texts, chips and
// bubbles, and the hidden interactions. Their raw names are the case names;
// they are the words of the anchors file, the sound files and the text keys,
// so they are part of those formats as well as of the code.
#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace nv {

enum class ActorRole { quobi, girl, owner, prop, cage, card };
enum class SceneEntrance { pop, drop, slideL, slideR, fade, rise };
// `float` is a keyword here, hence the underscore; its raw name is "float".
enum class IdleMotion { breath, breath2, sleep, shiver, lurk, run, flap, swing, float_, float2, sway, none };
enum class AmbientKind { petals, leaves, fireflies, dust, streaks };
// Colour of texts drawn over the background: `dark` text on light pictures.
enum class SceneTone { light, dark };
enum class SceneChipTone { ok, warn, bad };
// `owner` marks a line the owner speaks.
enum class BubbleTone { plain, warn, bad, owner };
enum class SecretID {
    tickle, loop, kiss, pet, duet, jumpy, hide, shoo, dodge, rattle, waiting, annoy, snap, wake, grumpy, shiny,
    glimpse, flip, lovebirds, peekaboo
};

// The raw names of one enumeration, in case order.
template <class E>
struct SceneNames;

#define NV_SCENE_NAMES(E, ...)                                                                                         \
    template <>                                                                                                        \
    struct SceneNames<E> {                                                                                             \
        static constexpr auto names = std::to_array<const char*>({__VA_ARGS__});                                      \
    }

NV_SCENE_NAMES(ActorRole, "quobi", "girl", "owner", "prop", "cage", "card");
NV_SCENE_NAMES(SceneEntrance, "pop", "drop", "slideL", "slideR", "fade", "rise");
NV_SCENE_NAMES(IdleMotion, "breath", "breath2", "sleep", "shiver", "lurk", "run", "flap", "swing", "float", "float2",
               "sway", "none");
NV_SCENE_NAMES(AmbientKind, "petals", "leaves", "fireflies", "dust", "streaks");
NV_SCENE_NAMES(SceneTone, "light", "dark");
NV_SCENE_NAMES(SceneChipTone, "ok", "warn", "bad");
NV_SCENE_NAMES(BubbleTone, "plain", "warn", "bad", "owner");
NV_SCENE_NAMES(SecretID, "tickle", "loop", "kiss", "pet", "duet", "jumpy", "hide", "shoo", "dodge", "rattle",
               "waiting", "annoy", "snap", "wake", "grumpy", "shiny", "glimpse", "flip", "lovebirds", "peekaboo");

template <class E>
QString sceneRaw(E value)
{
    return QLatin1String(SceneNames<E>::names[size_t(value)]);
}

// Exact, case-sensitive; an unknown word gives nothing.
template <class E>
std::optional<E> sceneWord(const QString& raw)
{
    const auto& names = SceneNames<E>::names;
    for (size_t i = 0; i < names.size(); ++i)
        if (raw == QLatin1String(names[i]))
            return E(i);
    return std::nullopt;
}

template <class E>
QList<E> sceneCases()
{
    QList<E> all;
    for (size_t i = 0; i < SceneNames<E>::names.size(); ++i)
        all.append(E(i));
    return all;
}

} // namespace nv
