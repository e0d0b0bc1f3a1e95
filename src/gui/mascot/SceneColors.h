// The fixed colours of the mascot scenes' speech bubbles, by tone.
#pragma once

#include "core/scene/SceneVocabulary.h"

#include <QColor>

#include <utility>

namespace nv::SceneColors {

// Fill, then ink.
std::pair<QColor, QColor> bubble(BubbleTone tone);

} // namespace nv::SceneColors
