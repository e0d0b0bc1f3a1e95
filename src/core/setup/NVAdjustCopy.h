// Texts of the automatic limit adjustment. The short summary lines are plain
// English built in code, as the engine's own lines are.
#pragma once

#include <QString>

namespace nv::NVAdjustCopy {

// "2 good days", "1 hard day".
QString days(qint64 count, const QString& word);
// "+10 minutes today: 3 good days in a row".
QString rewardLine(qint64 seconds, qint64 days);

} // namespace nv::NVAdjustCopy
