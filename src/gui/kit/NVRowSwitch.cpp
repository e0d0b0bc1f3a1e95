/*
 * Names the switch and sets its state before its maker can connect to toggled().
 */
#include "gui/kit/NVRowSwitch.h"

namespace nv {

NVRowSwitch::NVRowSwitch(const QString& label, bool isOn, QWidget* parent)
    : NVSwitch(QString(), parent)
{
    setAccessibleName(label);
    setChecked(isOn);
}

} // namespace nv
