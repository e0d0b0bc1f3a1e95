// Shows a file to the person in the desktop's file manager: the file
// selected in its folder where the file manager speaks the freedesktop
// FileManager1 interface, else the folder opened. Desktops have no share
// menu, so this is how a made file is handed on.
#pragma once

#include <QString>

namespace nv::platform {

class FileManager {
public:
    virtual ~FileManager() = default;
    // False when neither the file manager nor the folder could be reached.
    virtual bool showItem(const QString& path) = 0;

    static FileManager& shared();
    static void setShared(FileManager* manager); // nullptr restores the desktop's
};

class DesktopFileManager final : public FileManager {
public:
    bool showItem(const QString& path) override;
};

} // namespace nv::platform
