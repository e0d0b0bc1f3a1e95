/*
 * Keeps the role for its accessor and calls the accessibility install on each construction.
 */
#include "gui/kit/NVOneElement.h"

namespace nv {

NVOneElement::NVOneElement(QAccessible::Role role, QWidget* parent) : QWidget(parent), m_role(role)
{
    NVAccessible::install();
}

} // namespace nv
