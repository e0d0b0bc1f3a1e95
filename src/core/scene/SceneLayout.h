// One mood's composition of the Today scene: the background and its look,
// the cast with their pictures, entrances and idle motions, the status chip,
// the speech line and the ambient motes. Data only; where each actor stands
// comes from the anchors file through `placement`.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "core/scene/SceneInputs.h"
#include "core/scene/ScenePlacement.h"
#include "core/scene/SceneVocabulary.h"

#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct SceneActor {
    QString id;
    ActorRole role = ActorRole::quobi;
    QString image;
    SceneEntrance entrance = SceneEntrance::pop;
    double delay = 0;
    IdleMotion idle = IdleMotion::none;
    // -1 left, 1 right, 0 neither; the owner's shoo is measured against it.
    int side = 0;
    QList<double> head;
    bool tappable = true;

    bool operator==(const SceneActor&) const = default;
};

struct SceneLayout {
    SceneMood mood = SceneMood::free;
    bool dark = false;
    QString background;
    bool dim = false;
    bool glow = false;
    SceneTone tone = SceneTone::dark;
    std::optional<AmbientKind> ambient;
    QuobiWords chip;
    SceneChipTone chipTone = SceneChipTone::ok;
    QuobiWords say;
    BubbleTone sayTone = BubbleTone::plain;
    bool sayOpensFocus = false;
    QList<SceneActor> actors;

    static SceneLayout make(SceneMood mood, const SceneInputs& inputs, bool dark);

    const SceneActor* actor(const QString& id) const;

    // The view's size in points; nothing without anchors or a size that is not above 0.
    std::optional<ScenePlacement::Result> placement(double width, double height,
                                                    const ScenePlacement::Insets& insets) const;
    std::optional<ScenePlacement::Result> placement(double width, double height, const ScenePlacement::Insets& insets,
                                                    const ScenePlacement::Anchors& anchors) const;

    bool operator==(const SceneLayout&) const = default;
};

} // namespace nv
