#include "platform/FileManager.h"

#include "platform/UrlOpener.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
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

void FileManager::setShared(FileManager* manager)
{
    fileManagerSlot() = manager ? manager : &desktopFileManager();
}

void DesktopFileManager::showItem(const QString& path, std::function<void(bool shown)> done)
{
    const QString service = QStringLiteral("org.freedesktop.FileManager1");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(service).value()) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/FileManager1"),
                                                           service, QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
        if (bus.call(call, QDBus::Block, 3000).type() == QDBusMessage::ReplyMessage) {
            done(true);
            return;
        }
    }
    // Our own folder, not an address from outside: the desktop opens it.
    UrlOpener::shared().open(QUrl::fromLocalFile(QFileInfo(path).absolutePath()), std::move(done));
}

} // namespace nv::platform
