// Setup slider geometry: which level a position along the slider stands for.
// Each of the six levels owns one sixth of the slider, in either orientation.
#pragma once

#include <QtGlobal>

namespace nv::NVSetupLayout {

enum class Axis { vertical, horizontal };

// `position` runs from 0 at the low end to 1 at the high end.
qint64 level(double position);

} // namespace nv::NVSetupLayout
