// Places one mood's scene from the anchors file: the background scaled to
// cover the stage and shifted within the range that keeps it covering, the
// cast standing on the background's lines or hanging on one another at an
// actor scale found by bisection against the key actors' room, then the
// speech bubble's tip and room and the chip's corner. Pure: it reads the
// anchors and its arguments only.
#pragma once

#include "core/scene/SceneAnchors.h"

#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <optional>

namespace nv::ScenePlacement {

struct Insets {
    double top = 0, right = 0, bottom = 0, left = 0;
    bool operator==(const Insets&) const = default;
};

struct Actor {
    QString id;
    QString role;
    QString image;
    qint64 z = 1;
    QRectF rect;   // the whole picture, stage points
    QPointF foot;  // stage points
    QString entrance;
    double delay = 0;
    QString idle;
    qint64 side = 0;
    Numbers head;  // fractions of the picture, unchanged
    bool tappable = true;
    bool operator==(const Actor&) const = default;
};

struct Bubble {
    QString to;
    QPointF tip;
    int side = 1;
    double maxWidth = 0;
    QRectF bounds;
    bool operator==(const Bubble&) const = default;
};

struct Chip {
    QString corner;
    double x = 0, y = 0;
    bool operator==(const Chip&) const = default;
};

struct Result {
    QString mood;
    bool dark = false;
    QSizeF size;
    Insets insets;
    QRectF stage;
    bool backdrop = false;
    QString background;
    QRectF backgroundRect;
    bool dim = false;
    bool glow = false;
    double m = 0;
    double unit = 0;
    double k = 0;
    double creepStep = 0;
    QRectF safe;
    QList<Actor> actors;
    Bubble bubble;
    Chip chip;
    QStringList cut;

    const Actor* actor(const QString& id) const;
    bool operator==(const Result&) const = default;
};

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};
struct Edges {
    double l = 0, t = 0, r = 0, b = 0;
};

// The y fraction of a walkable line at x.
double surfaceV(const QList<Numbers>& points, double x);

// Every cast member's picture frame at actor scale `m`, in background coordinates.
QMap<QString, Box> placeBoxes(const Anchors::Mood& mood, const Anchors::Background& bg, const Anchors& data, double dw,
                              double dh, double m);

// `width` and `height` are finite and above 0; nothing when the mood cannot be placed.
std::optional<Result> core(const QString& mood, bool dark, double width, double height, const Insets& insets,
                           const Anchors& data);

inline constexpr double kHolds = 1e-9;

} // namespace nv::ScenePlacement
