// The pictures the build drew, as the resources beside a test program hold
// them: the manifest and the widget mood table.
#pragma once

#include "gui/design/QuobiImages.h"

#include <QJsonArray>

#include <optional>

namespace nv::test {

// The decoded ImagesV3/manifest.json; nothing when it is missing or bad.
std::optional<QuobiImages::Manifest> builtManifest();
// The "moods" of MoodsV3/widget-moods.json; empty when it cannot be read.
QJsonArray builtMoods();

} // namespace nv::test
