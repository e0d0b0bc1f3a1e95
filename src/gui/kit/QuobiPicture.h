// A mascot picture by name at a width, its height from the picture's
// proportions; a clear square when the picture store lacks it, so the
// layout keeps its place. With a label, screen readers read it as the
// picture's name; without one the picture is hidden from them.
#pragma once

#include "gui/kit/NVAccessible.h"
#include "gui/kit/V3Art.h"

#include <optional>

namespace nv {

class QuobiPicture : public V3Art, public NVAccessibleSource {
    Q_OBJECT
public:
    QuobiPicture(const QString& name, qreal width, std::optional<QString> label = std::nullopt,
                 QWidget* parent = nullptr);

    const QString& name() const { return m_name; }

    QAccessible::Role accessibleRole() const override;
    void addAccessibleState(QAccessible::State& state) const override;

private:
    QString m_name;
    std::optional<QString> m_label;
};

} // namespace nv
