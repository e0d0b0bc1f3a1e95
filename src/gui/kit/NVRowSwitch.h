// The bare switch at the end of a settings row: the track alone, no visible
// words (the row's title says what it switches), named for assistive
// technologies. Its value is the checked state; toggled() reports changes.
#pragma once

#include "gui/kit/NVSwitch.h"

namespace nv {

class NVRowSwitch : public NVSwitch {
    Q_OBJECT
public:
    NVRowSwitch(const QString& label, bool isOn, QWidget* parent = nullptr);
};

} // namespace nv
