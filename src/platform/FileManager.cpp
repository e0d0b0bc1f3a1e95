/*
 * Asks the file manager over D-Bus to select a file and opens the file's folder through UrlOpener
 * when that cannot be done. `done` is handed along whichever path is taken, so the result comes
 * either from the D-Bus answer or from the opener. The instance in use sits in a replaceable slot
 * that is never null.
 */
#include "platform/FileManager.h"

#include "platform/UrlOpener.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QUrl>

namespace nv::platform {

namespace {

DesktopFileManager& desktopFileManager()
{
    static DesktopFileManager desktop;
    return desktop;
}

FileManager*& fileManagerSlot()
{
    static FileManager* current = &desktopFileManager();
    return current;
}

} // namespace

FileManager& FileManager::shared()
{
    return *fileManagerSlot();
}

// The manager is not owned and must outlive its use here.
void FileManager::setShared(FileManager* manager)
{
    fileManagerSlot() = manager ? manager : &desktopFileManager();
}

void DesktopFileManager::showItem(const QString& path, std::function<void(bool shown)> done)
{
    // Our own folder, not an address from outside: the desktop opens it.
    const auto openFolder = [path](std::function<void(bool)> then) {
        UrlOpener::shared().open(QUrl::fromLocalFile(QFileInfo(path).absolutePath()), std::move(then));
    };
    const QString service = QStringLiteral("org.freedesktop.FileManager1");
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Only a file manager already running under this name counts; otherwise the folder is opened
    // straight away.
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(service).value()) {
        openFolder(std::move(done));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/FileManager1"), service,
                                                       QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    // Answered on the GUI thread's loop, which never waits for the file manager.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kAnswerMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [openFolder, done = std::move(done)](QDBusPendingCallWatcher* w) mutable {
                         w->deleteLater();
                         // An answer that does not come within kAnswerMs is an error too, and
                         // leads to the folder.
                         if (!w->isError())
                             done(true);
                         else
                             openFolder(std::move(done));
                     });
}

} // namespace nv::platform
