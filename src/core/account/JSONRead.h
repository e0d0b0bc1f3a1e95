// The lenient JSON readers live in core/base, below every area that reads
// outside data; this name stays so existing includes keep working.
#pragma once

#include "core/base/JSONRead.h"
