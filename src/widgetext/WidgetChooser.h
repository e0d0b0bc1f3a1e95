// The widget program's "Add widget" chooser: the gallery's name and text,
// and each size drawn from the gallery sample with a button that places it.
#pragma once

#include "core/widgets/NVWidgetFamily.h"

#include <QDialog>

#include <functional>

namespace nv {

class WidgetChooser : public QDialog {
    Q_OBJECT
public:
    WidgetChooser(const QString& language, std::function<void(NVWidgetFamily)> add, QWidget* parent = nullptr);
};

} // namespace nv
