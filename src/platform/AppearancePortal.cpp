/*
 * Keeps a set of look settings in step with the desktop portal. The constructor subscribes to the
 * change signal and then asks for all current settings without blocking; both the reply and later
 * signals pass through applied(), one setting at a time. The result reaches m_values through
 * take(), which emits changed() only when something differs. The functions that read messages are
 * static and work on copies, so they need no bus.
 */
#include "platform/AppearancePortal.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

const QString nv::platform::AppearancePortal::kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString nv::platform::AppearancePortal::kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString nv::platform::AppearancePortal::kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString nv::platform::AppearancePortal::kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString nv::platform::AppearancePortal::kGnomeInterface = QStringLiteral("org.gnome.desktop.interface");

namespace nv::platform {

namespace {
using SettingsTable = QMap<QString, QVariantMap>;

QVariant unwrapped(QVariant value)
{
    // Values may come wrapped in one or more variants of their own.
    while (value.canConvert<QDBusVariant>() && value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

std::optional<uint> whole(const QVariant& value)
{
    // The type is checked first because toUInt would also convert strings and booleans, which are
    // not valid answers here.
    const int type = value.metaType().id();
    if (type != QMetaType::UInt && type != QMetaType::Int)
        return std::nullopt;
    bool ok = false;
    const uint v = value.toUInt(&ok);
    return ok ? std::optional<uint>(v) : std::nullopt;
}
} // namespace

AppearancePortal& AppearancePortal::shared()
{
    // Lives with the application object, so the bus is let go while Qt still runs.
    static QPointer<AppearancePortal> live;
    // The pointer clears itself when the application object deletes the portal, so a later call
    // makes a new one rather than using a dead object.
    if (!live)
        live = new AppearancePortal(QDBusConnection::sessionBus(), QCoreApplication::instance());
    return *live;
}

AppearancePortal::AppearancePortal(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus)
{
    // QtDBus must know the nested map type before it can unpack the ReadAll reply.
    qDBusRegisterMetaType<SettingsTable>();
    if (!m_bus.isConnected())
        return;
    // Only the portal itself may tell us: the signal must come from the owner of its name.
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QDBusMessage)));
    // Asked after subscribing, so a change made between the two steps still arrives as a signal.
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("ReadAll"));
    call << QStringList{kAppearance, kGnomeInterface};
    // The call gives up after 5000 ms and then finishes with an error, which leaves the values as
    // they were.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        // m_values is read when the reply arrives, not when the call was made, so a signal handled
        // meanwhile is kept for any setting the reply does not mention.
        take(afterReadAll(m_values, w->reply()));
    });
}

AppearancePortal::Values AppearancePortal::afterReadAll(Values values, const QDBusMessage& reply)
{
    // Registered here too, since this static function can run before any portal object exists;
    // repeating it does no harm.
    qDBusRegisterMetaType<SettingsTable>();
    const QDBusPendingReply<SettingsTable> read = reply;
    if (read.isError() || !read.isValid())
        return values;
    const SettingsTable table = read.value();
    for (auto group = table.cbegin(); group != table.cend(); ++group)
        for (auto setting = group->cbegin(); setting != group->cend(); ++setting)
            values = applied(values, group.key(), setting.key(), setting.value());
    return values;
}

AppearancePortal::Values AppearancePortal::afterSignal(Values values, const QDBusMessage& message)
{
    const QList<QVariant> args = message.arguments();
    // The arguments are group, key and value; the value's type is left open because applied()
    // unwraps and checks it for each setting.
    if (args.size() != 3 || args[0].metaType().id() != QMetaType::QString || args[1].metaType().id() != QMetaType::QString)
        return values;
    return applied(values, args[0].toString(), args[1].toString(), args[2]);
}

AppearancePortal::Values AppearancePortal::applied(Values values, const QString& group, const QString& key,
                                                   const QVariant& raw)
{
    const QVariant value = unwrapped(raw);
    if (group == kAppearance && key == QLatin1String("color-scheme")) {
        // 1 prefers dark, 2 prefers light, 0 (or anything else) states no preference.
        const auto scheme = whole(value);
        // A value of the wrong type gives nullopt from whole(), equals neither number and so also
        // ends as no preference, clearing an earlier one.
        values.dark = scheme == 1u ? std::optional<bool>(true)
                                   : scheme == 2u ? std::optional<bool>(false) : std::nullopt;
    } else if (group == kAppearance && key == QLatin1String("contrast")) {
        const auto contrast = whole(value);
        // Unlike the colour scheme, 0 is an answer here: 1 gives true, any other whole number
        // false, and only a wrong type leaves it unknown.
        values.highContrast = contrast ? std::optional<bool>(*contrast == 1u) : std::nullopt;
    } else if (group == kGnomeInterface && key == QLatin1String("enable-animations")) {
        // The sense is reversed: animations enabled as false gives reduceMotion true.
        values.reduceMotion = value.metaType().id() == QMetaType::Bool ? std::optional<bool>(!value.toBool())
                                                                        : std::nullopt;
    }
    return values;
}

void AppearancePortal::settingChanged(const QDBusMessage& message)
{
    take(afterSignal(m_values, message));
}

void AppearancePortal::take(const Values& values)
{
    // Different raw values can mean the same, such as a colour scheme going from 0 to 3, and
    // listeners are not woken for that.
    if (values == m_values)
        return;
    // Stored before the signal, so a slot that calls values() sees the new state.
    m_values = values;
    Q_EMIT changed();
}

} // namespace nv::platform

// Its meta-object is compiled with it, not in the shared moc unit of the
// platform layer, which holds every platform class's vtable: the widget
// program then links no tray item, notifications or power events.
#include "moc_AppearancePortal.cpp"
