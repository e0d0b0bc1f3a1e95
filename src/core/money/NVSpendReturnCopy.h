// The two texts that tell a returned spend: what came back and where to.
#pragma once

#include "core/money/NVSpendReturn.h"

#include <optional>

namespace nv::NVSpendReturnCopy {

QString title(const NVSpendReturn& spend, const std::optional<QString>& language = std::nullopt);
QString body(const NVSpendReturn& spend, const std::optional<QString>& language = std::nullopt);

} // namespace nv::NVSpendReturnCopy
