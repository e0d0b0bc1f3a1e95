/*
 * Building a row calls NVAccessible::install() and does nothing else.
 */
#include "gui/kit/NVLeafRow.h"

namespace nv {

NVLeafRow::NVLeafRow(QWidget* parent) : QWidget(parent)
{
    NVAccessible::install();
}

} // namespace nv
