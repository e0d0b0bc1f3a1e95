// The product's token namespace `NV`: colours, metrics, motion, shadows and
// the type scale, in one include.
#pragma once

#include "gui/design/NVColors.h"
#include "gui/design/NVMetrics.h"
#include "gui/design/NVTypography.h"
