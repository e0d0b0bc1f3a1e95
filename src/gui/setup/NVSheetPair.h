// The two buttons at the foot of a sheet: the cancel side first (secondary),
// the main one second (primary), in equal columns that stack below a width.
// Escape presses the first and Return the second, while `keysOn` allows (a
// picker open over the sheet takes those keys for itself).
#pragma once

#include <QString>

#include <QList>

#include <functional>

class QDialog;
class QShortcut;
class QWidget;

namespace nv {

class NVButton;

struct NVSheetPair {
    QWidget* widget = nullptr;
    NVButton* cancel = nullptr;
    NVButton* main = nullptr;
    // Escape, Return and Enter; a sheet that shows other buttons in turn switches them off.
    QList<QShortcut*> keys;
    void setKeysEnabled(bool on) const;
};

// Return and Enter press `button` while it is enabled and shown.
QList<QShortcut*> nvDefaultKeys(QDialog* sheet, NVButton* button, std::function<bool()> keysOn = {});

NVSheetPair nvSheetPair(QDialog* sheet, const QString& cancelTitle, const QString& mainTitle, qreal minWidth,
                        std::function<bool()> keysOn = {});

} // namespace nv
