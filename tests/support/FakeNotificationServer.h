// A desktop notification service for tests: answers Notify and
// GetCapabilities on a bus connection and records every notice.
#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace nv::test {

class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notice {
        QString app;
        uint replaces = 0;
        QString title;
        QString body;
        QVariantMap hints;
        uint id = 0;
        QStringList actions;
    };

    // Registers the service's name and object on the connection.
    bool serveOn(QDBusConnection bus);

    // Tells every listener that the person clicked the notice with that number.
    void click(uint id);

    QStringList capabilities{QStringLiteral("body")};
    QList<Notice> notices;

public Q_SLOTS:
    QStringList GetCapabilities();
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int timeout);

Q_SIGNALS:
    void ActionInvoked(uint id, const QString& action_key);

private:
    uint m_next = 1;
};

} // namespace nv::test
