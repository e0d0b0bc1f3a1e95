// The two buttons at the foot of a sheet: the cancel side first (secondary),
// the main one second (primary), in equal columns that stack below a width.
// Escape presses the first and Return the second, while `keysOn` allows (a
// picker open over the sheet takes those keys for itself).
#pragma once

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace nv {

class NVButton;

struct NVSheetPair {
    QWidget* widget = nullptr;
    NVButton* cancel = nullptr;
    NVButton* main = nullptr;
};

NVSheetPair nvSheetPair(QDialog* sheet, const QString& cancelTitle, const QString& mainTitle, qreal minWidth,
                        std::function<bool()> keysOn = {});

} // namespace nv
