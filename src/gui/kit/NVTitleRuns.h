// A title of two runs joined with nothing between them, the second in the
// accent ink (upright), set in a product text style at the user's size.
// Callers put any space between the runs themselves.
#pragma once

#include "gui/design/NVTextStyle.h"
#include "gui/kit/NVRunsText.h"

namespace nv {

class NVTitleRuns : public NVRunsText {
    Q_OBJECT
public:
    NVTitleRuns(const QString& lead, const QString& italic, const NVTextStyle& style, QWidget* parent = nullptr);

    static NVTextRuns runs(const QString& lead, const QString& italic);
};

} // namespace nv
