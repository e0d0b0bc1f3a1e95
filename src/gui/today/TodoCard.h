// The Today page's to-do card: its title and the first two rows, each drawn
// by the page, with a hairline between them.
#pragma once

#include "core/todaydesks/NVTodoRow.h"

#include <QList>
#include <QWidget>

#include <functional>

namespace nv {

class TodoCard : public QWidget {
    Q_OBJECT
public:
    using RowView = std::function<QWidget*(const NVTodoRow& row, QWidget* parent)>;
    TodoCard(const QList<NVTodoRow>& rows, const RowView& row, QWidget* parent = nullptr);
};

} // namespace nv
