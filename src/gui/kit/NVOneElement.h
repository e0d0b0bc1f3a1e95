// A box whose parts a screen reader reads as one element: its own role and
// name stand for what its children say, so a line of rank, name and value,
// or a picture built of texts, is not read again part by part.
#pragma once

#include "gui/kit/NVAccessible.h"

#include <QWidget>

namespace nv {

class NVOneElement : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    explicit NVOneElement(QAccessible::Role role, QWidget* parent = nullptr);

    QAccessible::Role accessibleRole() const override { return m_role; }
    bool accessibleLeaf() const override { return true; }

private:
    QAccessible::Role m_role;
};

} // namespace nv
