// Where a picture the person keeps goes: a save dialog for PNG files that
// opens in their Pictures folder, or in home when they have none, and never
// in the folder the program happened to be started from.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace nv::platform {

class PictureSaveDialog {
public:
    // The Pictures folder when it exists, else home.
    static QString startFolder();
    // The file the person chose, ending in ".png"; none when they cancelled.
    static std::optional<QString> ask(QWidget* parent, const QString& title, const QString& proposedName);
};

} // namespace nv::platform
