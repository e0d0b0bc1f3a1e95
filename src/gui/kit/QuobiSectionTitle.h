// The heading above a group of rows, in the skin's section style; it wraps
// and is never cut off.
#pragma once

#include "gui/kit/NVRunsText.h"

namespace nv {

class QuobiSectionTitle : public NVRunsText {
    Q_OBJECT
public:
    explicit QuobiSectionTitle(const QString& text, QWidget* parent = nullptr);
};

} // namespace nv
