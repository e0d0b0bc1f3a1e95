// The stop-friend notice for the settings: the state the engine reports, the
// form's two fields, and naming and removing the friend. Loading, naming and
// removing share one busy flag, so one runs at a time and a second is
// dropped; answers to requests from before the last sign-out are dropped.
// The typed fields outlive a sign-out; nothing is kept on disk. GUI thread
// only; the requests run off it.
#pragma once

#include "core/growth/GrowthBackend.h"
#include "core/growth/GrowthDeskParts.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace nv {

class StopFriendDesk : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kMaxName = 40;

    explicit StopFriendDesk(GrowthDeskParts parts = {}, QObject* parent = nullptr);
    static StopFriendDesk& shared();

    const std::shared_ptr<GrowthBackend>& backend() const { return m_backend; }
    void setBackend(std::shared_ptr<GrowthBackend> backend) { m_backend = std::move(backend); }

    const std::optional<NVStopFriend>& info() const { return m_info; }
    bool busy() const { return m_busy; }
    const std::optional<NVGrowthIssue>& issue() const { return m_issue; }
    const QString& email() const { return m_email; }
    const QString& name() const { return m_name; }
    void setEmail(const QString& email);
    void setName(const QString& name);

    void refresh(bool signedIn);
    bool canSend() const;
    void add(const QString& language);
    void end();

Q_SIGNALS:
    void changed();

private:
    using Operation = std::function<GrowthResult<NVStopFriend>(GrowthBackend&)>;
    void run(Operation operation, std::function<void()> done = {});

    GrowthDeskParts m_parts;
    std::shared_ptr<GrowthBackend> m_backend;
    std::optional<NVStopFriend> m_info;
    bool m_busy = false;
    std::optional<NVGrowthIssue> m_issue;
    QString m_email;
    QString m_name;
    qint64 m_generation = 0;
};

} // namespace nv
