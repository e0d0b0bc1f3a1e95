// The desktop's notification service as the protection notices need it: show
// a notice now (a later one under the same identifier replaces it), or keep a
// notice pending that repeats every day at a local clock time. Refused or
// failed notices are dropped silently. A click on any of our notices is
// reported as `activated`; which one is not told, since every click leads
// to the same place.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace nv::platform {

class DailyTrigger;

class NotificationCenter : public QObject {
    Q_OBJECT
public:
    struct Request {
        QString id;
        QString title;
        QString body;
        bool sound = true;
        bool operator==(const Request&) const = default;
    };

    explicit NotificationCenter(QObject* parent = nullptr);
    ~NotificationCenter() override;

    // Shows the notice at once.
    virtual void show(const Request& request) = 0;
    // This desktop asks no permission; kept for callers that offer it.
    virtual void requestPermission() {}

    // Keeps the request pending: it shows every day at hour:minute local time
    // until removed. A pending request with the same identifier is replaced.
    void addDaily(const Request& request, int hour, int minute);
    // Pending requests only; notices already shown stay.
    void removePending(const QString& id);
    QStringList pendingIds() const;
    // The pending request with that identifier and its trigger, or none.
    std::optional<Request> pendingRequest(const QString& id) const;
    const DailyTrigger* pendingTrigger(const QString& id) const;

    // The centre the application uses; tests may replace it (nullptr restores it).
    static NotificationCenter& shared();
    static void setShared(NotificationCenter* centre);
    // The live centre the application installs at start-up.
    static void setLive(std::unique_ptr<NotificationCenter> centre);

Q_SIGNALS:
    // The person clicked one of the notices this centre showed.
    void activated();

private:
    struct Pending {
        Request request;
        std::unique_ptr<DailyTrigger> trigger;
    };
    std::map<QString, Pending> m_pending;
};

} // namespace nv::platform
