// A level's rule sentence prepared to wrap only after its commas: every space
// inside a comma-separated piece becomes a no-break space.
#pragma once

#include <QString>

namespace nv::NVSetupRuleText {

QString breaking(const QString& text);

} // namespace nv::NVSetupRuleText
