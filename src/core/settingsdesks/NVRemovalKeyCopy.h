// The sentences for a refused master key, by the failure code.
#pragma once

#include <QString>

#include <optional>

namespace nv::NVRemovalKeyCopy {

// `engineWords` is the engine's own message, shown for the codes whose
// wording the engine owns.
QString refused(const QString& code, const std::optional<QString>& engineWords);

} // namespace nv::NVRemovalKeyCopy
