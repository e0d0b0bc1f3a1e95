// A row of several texts that a screen reader reads as one element: its
// accessible name stands for what its children say, and the children are
// not reachable one by one.
#pragma once

#include "gui/kit/NVAccessible.h"

#include <QWidget>

namespace nv {

class NVLeafRow : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    explicit NVLeafRow(QWidget* parent = nullptr);

    QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }
    bool accessibleLeaf() const override { return true; }
};

} // namespace nv
