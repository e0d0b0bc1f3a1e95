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

bool DesktopFileManager::showItem(const QString& path)
{
    const QString service = QStringLiteral("org.freedesktop.FileManager1");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(service).value()) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/FileManager1"),
                                                           service, QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
        if (bus.call(call, QDBus::Block, 3000).type() == QDBusMessage::ReplyMessage)
            return true;
    }
    // Our own folder, not an address from outside: the desktop opens it.
    return UrlOpener::shared().open(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

} // namespace nv::platform
