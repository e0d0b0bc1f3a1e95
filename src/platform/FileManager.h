// Shows a file to the person in the desktop's file manager: the file
// selected in its folder where the file manager speaks the freedesktop
// FileManager1 interface, else the folder opened. Desktops have no share
// menu, so this is how a made file is handed on.
#pragma once

#include <QString>

#include <functional>

namespace nv::platform {

class FileManager {
public:
    virtual ~FileManager() = default;
    // `done` hears false when neither the file manager nor the folder opened.
    virtual void showItem(const QString& path, std::function<void(bool shown)> done) = 0;

    static FileManager& shared();
    static void setShared(FileManager* manager); // nullptr restores the desktop's
};

class DesktopFileManager final : public FileManager {
public:
    void showItem(const QString& path, std::function<void(bool shown)> done) override;

    static constexpr int kAnswerMs = 3000;
};

} // namespace nv::platform
