// What the system and its services answer: a process's stat line read to see
// whether the copy in the way has ended, another copy's answer to the placed
// ask, the look portal's values, the tray watcher's and the notification
// service's replies, and the bytes of an update download. The first byte
// chooses the answer; each reads as a value or as nothing.
#include "FuzzInput.h"
#include "core/install/RelocateDesk.h"
#include "core/install/UpdateDownload.h"
#include "platform/AppearancePortal.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/SingleInstance.h"
#include "platform/StatusNotifierItem.h"

#include <QCryptographicHash>
#include <QDBusMessage>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using nv::platform::AppearancePortal;

// A reply of the bus to a call, carrying `values`; an error reply for a first value of "!".
QDBusMessage replyOf(const QVariantList& values)
{
    const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.example.Peer"),
                                                             QStringLiteral("/peer"), QStringLiteral("org.example.Peer"),
                                                             QStringLiteral("Ask"));
    if (!values.isEmpty() && values.front().toString() == u"!")
        return call.createErrorReply(QStringLiteral("org.example.Error"), values.value(1).toString());
    return call.createReply(values);
}

// The download of the input's bytes, from a data address, against a size and
// digest the input's first bytes choose.
void download(const QByteArray& body)
{
    static QTemporaryDir dir;
    static QNetworkAccessManager net;
    nv::UpdateManifest manifest;
    manifest.url = QUrl(QStringLiteral("data:application/octet-stream;base64,") + QString::fromLatin1(body.toBase64()));
    manifest.size = body.isEmpty() ? 0 : qint64(uchar(body.front())) * 4;
    manifest.sha256 = body.size() % 2 ? QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex())
                                      : QString::fromLatin1(body.toHex().left(64));
    nv::UpdateDownload fetch(&net);
    QEventLoop loop;
    QObject::connect(&fetch, &nv::UpdateDownload::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    fetch.start(manifest, dir.filePath(QStringLiteral("update.tar.gz")), QStringLiteral("fuzz"), 5000);
    loop.exec();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nv::fuzz::application<QCoreApplication>();
    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    const QByteArray rest = bytes.mid(1);
    const QVariantList values = nv::fuzz::variantsOf(rest);
    switch (nv::fuzz::choiceOf(bytes, 6)) {
    case 0: (void)nv::RelocateDesk::endedByStat(rest); break;
    case 1: (void)nv::platform::SingleInstance::placedAnswer(rest); break;
    case 2: {
        AppearancePortal::Values look;
        for (qsizetype i = 0; i + 2 < values.size(); i += 3)
            look = AppearancePortal::applied(look, values[i].toString(), values[i + 1].toString(), values[i + 2]);
        QDBusMessage signal = QDBusMessage::createSignal(AppearancePortal::kPath, AppearancePortal::kInterface,
                                                         QStringLiteral("SettingChanged"));
        signal.setArguments(values);
        look = AppearancePortal::afterSignal(look, signal);
        (void)AppearancePortal::afterReadAll(look, replyOf(values));
        // The portal's own shape: groups of settings by name.
        QMap<QString, QVariantMap> table;
        for (qsizetype i = 0; i + 2 < values.size(); i += 3)
            table[values[i].toString()].insert(values[i + 1].toString(), values[i + 2]);
        (void)AppearancePortal::afterReadAll(look, replyOf({QVariant::fromValue(table)}));
        break;
    }
    case 3: (void)nv::platform::StatusNotifierItem::hostRegistered(replyOf(values)); break;
    case 4:
        (void)nv::platform::DesktopNotificationCenter::readsMarkup(replyOf(values));
        (void)nv::platform::DesktopNotificationCenter::shownAs(replyOf(values));
        break;
    default: download(rest); break;
    }
    return 0;
}
