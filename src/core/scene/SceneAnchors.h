// The scene anchors file, "scene/scene-anchors.json" among the resources: the
// backgrounds with their walkable lines, the actor pictures with the points
// that matter inside them, the placement rules and every mood's cast. It is
// read once per process through the one file reader; a file that cannot be
// read or is not of this format is absent, and every placement then answers
// with nothing.
//
// Beyond the format, the numbers the placement computes with are checked
// while loading: a point with fewer than two numbers, a rectangle with fewer
// than four, a picture of no height, a foot level with its content's top. A
// mood that uses such an entry is left out of `moods`, so that mood shows no
// cast while the others are unaffected.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace nv::ScenePlacement {

using Numbers = QList<double>;

struct Anchors {
    struct BubbleRules {
        double maxShare = 0, minWidth = 0, maxWidth = 0, floor = 0, dx = 0, dy = 0, edge = 0, height = 0,
               faceGap = 0;
        bool operator==(const BubbleRules&) const = default;
    };
    struct ChipRules {
        double inset = 0;
        bool operator==(const ChipRules&) const = default;
    };
    struct Rules {
        double marginTop = 0, marginBottom = 0, mMin = 0, heroFill = 0, maxAspect = 0;
        Numbers align;
        double compact = 0, compactCentre = 0, prototypeBgHeight = 0;
        BubbleRules bubble;
        ChipRules chip;
        double creepStep = 0, round = 0;
        bool operator==(const Rules&) const = default;
    };
    struct Surface {
        std::optional<double> sink;
        QList<Numbers> points;
        bool operator==(const Surface&) const = default;
    };
    struct Background {
        Numbers px;
        QMap<QString, Surface> surfaces;
        bool operator==(const Background&) const = default;
    };
    struct Picture {
        Numbers px, content, foot;
        std::optional<Numbers> face;
        bool operator==(const Picture&) const = default;
    };
    template <class T>
    struct LightDark {
        T light{}, dark{};
        const T& pick(bool isDark) const { return isDark ? dark : light; }
        bool operator==(const LightDark&) const = default;
    };
    struct Attach {
        QString to;
        Numbers at;
        Numbers own; // "self" in the file
        bool operator==(const Attach&) const = default;
    };
    struct MoodActor {
        QString id, role, image;
        std::optional<QString> on;
        std::optional<double> u;
        double height = 0;
        std::optional<bool> key;
        std::optional<qint64> z;
        std::optional<Numbers> keep;
        std::optional<double> lift, dv;
        std::optional<Attach> attach;
        QString entrance;
        double delay = 0;
        QString idle;
        qint64 side = 0;
        Numbers head;
        std::optional<bool> tappable;
        bool operator==(const MoodActor&) const = default;
    };
    struct MoodBubble {
        QString to;
        qint64 side = 1;
        bool operator==(const MoodBubble&) const = default;
    };
    struct Mood {
        LightDark<QString> background;
        LightDark<bool> dim;
        std::optional<bool> glow;
        double unit = 0;
        QList<MoodActor> actors;
        MoodBubble bubble;
        std::optional<QString> chip;
        std::optional<Numbers> align;
        bool operator==(const Mood&) const = default;
    };

    qint64 version = 0;
    Rules rules;
    QMap<QString, Background> backgrounds;
    QMap<QString, Picture> actors;
    QMap<QString, Mood> moods;

    bool operator==(const Anchors&) const = default;
};

// The file's text decoded key by key (unknown keys ignored, a missing
// required key or a wrong type fails the whole file), then every mood
// checked as the header says.
std::optional<Anchors> decodeAnchors(const QByteArray& json);

// Whether one mood can be placed from these anchors without reading past an
// array or dividing by nothing, in either appearance.
bool moodIsSound(const Anchors& anchors, const Anchors::Mood& mood);

inline constexpr qint64 kAnchorsMaxBytes = 1 << 20;
inline constexpr const char* kAnchorsFile = "scene/scene-anchors.json";

// The shipped file, loaded on first use.
const std::optional<Anchors>& anchors();

} // namespace nv::ScenePlacement
