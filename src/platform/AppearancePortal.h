// The desktop's look settings, read through the XDG desktop portal's
// Settings interface over D-Bus: the colour scheme (dark or light), high
// contrast and whether animations are on. Read once without waiting, then
// followed through the portal's change signal. A desktop without the portal
// leaves every value unknown, and callers fall back to their own.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QVariant>

#include <optional>

namespace nv::platform {

class AppearancePortal : public QObject {
    Q_OBJECT
public:
    static const QString kService;
    static const QString kPath;
    static const QString kInterface;
    static const QString kAppearance;
    static const QString kGnomeInterface;

    struct Values {
        std::optional<bool> dark;
        std::optional<bool> highContrast;
        std::optional<bool> reduceMotion;
        bool operator==(const Values&) const = default;
    };

    // The portal on the session bus, made on first use.
    static AppearancePortal& shared();
    explicit AppearancePortal(const QDBusConnection& bus, QObject* parent = nullptr);

    const Values& values() const { return m_values; }

    // One setting applied to values; settings it does not know change nothing.
    static Values applied(Values values, const QString& group, const QString& key, const QVariant& value);
    // The values after the portal's answer to ReadAll, and after its SettingChanged signal.
    static Values afterReadAll(Values values, const QDBusMessage& reply);
    static Values afterSignal(Values values, const QDBusMessage& message);

Q_SIGNALS:
    void changed();

private Q_SLOTS:
    void settingChanged(const QDBusMessage& message);

private:
    void take(const Values& values);

    QDBusConnection m_bus;
    Values m_values;
};

} // namespace nv::platform
