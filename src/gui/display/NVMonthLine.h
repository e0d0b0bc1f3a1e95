// One sentence about the month's spending, in the desktop body text, wrapping
// as it must.
#pragma once

#include "gui/kit/NVRunsText.h"

namespace nv {

class NVMonthLine : public NVRunsText {
    Q_OBJECT
public:
    explicit NVMonthLine(const QString& text, QWidget* parent = nullptr);
};

} // namespace nv
