#include "gui/kit/QuobiPicture.h"

namespace nv {

QuobiPicture::QuobiPicture(const QString& name, qreal width, std::optional<QString> label, QWidget* parent)
    : V3Art(name, width, parent), m_name(name), m_label(std::move(label))
{
    NVAccessible::install();
    setObjectName(name);
    if (m_label)
        setAccessibleName(*m_label);
}

QAccessible::Role QuobiPicture::accessibleRole() const
{
    return m_label ? QAccessible::Graphic : QAccessible::NoRole;
}

void QuobiPicture::addAccessibleState(QAccessible::State& state) const
{
    if (!m_label)
        state.invisible = true;
}

} // namespace nv

// Its meta-object is compiled with it, not in the kit's shared moc unit: see NVScreen.cpp.
#include "moc_QuobiPicture.cpp"
