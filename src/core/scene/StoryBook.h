// The mascot's picture story: ten chapters that open one after another as
// the streak of good days grows (chapter 1 from day 0, chapter 10 from day
// 100), and the interlude outside their count. Each chapter is a few panels:
// a background, actors placed on it back to front, a caption, motes, the
// mood whose music plays and at most one sound. Fixed tables, built once.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "core/scene/QuobiSfx.h"
#include "core/scene/SceneInputs.h"
#include "core/scene/SceneVocabulary.h"
#include "core/scene/StoryPlace.h"

#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct StoryPanel {
    QString background;
    QList<StoryActor> actors;
    std::optional<AmbientKind> ambient;
    QuobiWords text;
    SceneMood mood = SceneMood::free;
    std::optional<QuobiSfx> sound;
    bool operator==(const StoryPanel&) const = default;
};

struct StoryChapter {
    int day = 0; // the streak day it opens on
    QuobiWords title;
    QList<StoryPanel> panels;
    bool operator==(const StoryChapter&) const = default;
};

namespace StoryBook {

// Which story to play: a chapter by its index (0 for chapter 1), or the interlude.
struct Pick {
    bool interlude = false;
    int chapter = 0;
    static Pick of(int index) { return {false, index}; }
    static Pick interludePick() { return {true, 0}; }
    bool operator==(const Pick&) const = default;
};

const QList<StoryChapter>& chapters();
const StoryChapter& interlude();
// How many chapters are open for the larger of the streak and the best run.
int openCount(qint64 streak, qint64 best);

} // namespace StoryBook

} // namespace nv
