/*
 * Puts an item in the desktop's tray over D-Bus: it exports an object under a service name of its
 * own and tells the watcher that name. A caller can first ask hostAnswers() whether a tray host is
 * there, then show() claims the name and announces it, again whenever a new watcher appears. The
 * setters keep the current state and emit a signal only when a value differs from the last one.
 */
#include "platform/StatusNotifierItem.h"

#include "platform/StatusNotifierItemAdaptor.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

const QString nv::platform::StatusNotifierItem::kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString nv::platform::StatusNotifierItem::kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString nv::platform::StatusNotifierItem::kInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString nv::platform::StatusNotifierItem::kPath = QStringLiteral("/StatusNotifierItem");

namespace nv::platform {

namespace {

// Counts from 1 within the process, so two items of process 4242 get names ending in -4242-1 and
// -4242-2 and do not collide.
int nextItemNumber()
{
    static int n = 0;
    return ++n;
}

} // namespace

StatusNotifierItem::StatusNotifierItem(const QDBusConnection& bus, const QString& id, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
    , m_id(id)
    , m_service(QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(QCoreApplication::applicationPid()).arg(nextItemNumber()))
{
    registerSniTypes();
    // ExportAdaptors in show() publishes the adaptors that are children of this object, so this
    // one must exist before then; the parent also deletes it.
    new StatusNotifierItemAdaptor(this);
}

StatusNotifierItem::~StatusNotifierItem()
{
    if (m_shown) {
        m_bus.unregisterObject(kPath);
        m_bus.unregisterService(m_service);
    }
}

bool StatusNotifierItem::hostAnswers(const QDBusConnection& bus)
{
    if (!bus.isConnected() || !bus.interface())
        return false;
    // One round trip to the local bus, as the desktop's own tray check makes.
    if (!bus.interface()->isServiceRegistered(kWatcher).value())
        return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(kWatcher, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    ask << kWatcher << QStringLiteral("IsStatusNotifierHostRegistered");
    // Blocks for up to a second; a timeout comes back as an error message, which hostRegistered()
    // reads as false.
    return hostRegistered(bus.call(ask, QDBus::Block, 1000));
}

bool StatusNotifierItem::hostRegistered(const QDBusMessage& reply)
{
    const QDBusReply<QDBusVariant> read = reply;
    return read.isValid() && read.value().variant().toBool();
}

bool StatusNotifierItem::show()
{
    if (m_shown)
        return true;
    // The object goes first, so whoever sees the service name can already call it. If the name is
    // refused the object is withdrawn, and a later show() starts afresh.
    if (!m_bus.registerObject(kPath, this, QDBusConnection::ExportAdaptors))
        return false;
    if (!m_bus.registerService(m_service)) {
        m_bus.unregisterObject(kPath);
        return false;
    }
    m_shown = true;
    // A failed menu export does not fail show(); menuPath() then gives the placeholder path.
    m_menuExported = m_menu.exportOn(m_bus);
    // A panel that restarts brings a new watcher, which knows nothing of us.
    m_watcher = new QDBusServiceWatcher(kWatcher, m_bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this, &StatusNotifierItem::registerWithWatcher);
    // The signal tells only of later registrations, so a watcher already running has to be told
    // here.
    registerWithWatcher();
    return true;
}

void StatusNotifierItem::registerWithWatcher()
{
    QDBusMessage call = QDBusMessage::createMethodCall(kWatcher, kWatcherPath, kWatcher,
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << m_service;
    m_bus.asyncCall(call);
}

QString StatusNotifierItem::menuPath() const
{
    return m_menuExported ? DBusMenu::kPath : QStringLiteral("/NO_DBUSMENU");
}

void StatusNotifierItem::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

void StatusNotifierItem::setIcon(const QImage& image)
{
    const SniPictures icon{SniPicture::of(image)};
    if (icon == m_icon)
        return;
    m_icon = icon;
    Q_EMIT iconChanged();
}

void StatusNotifierItem::setLabel(const QString& label, const QString& guide)
{
    // Either text changing sends both, since the signal carries the pair.
    if (label == m_label && guide == m_guide)
        return;
    m_label = label;
    m_guide = guide;
    Q_EMIT labelChanged(label, guide);
}

void StatusNotifierItem::setToolTip(const QString& title, const QString& text)
{
    const SniToolTip tip{{}, {}, title, text};
    if (tip == m_toolTip)
        return;
    m_toolTip = tip;
    Q_EMIT toolTipChanged();
}

} // namespace nv::platform
