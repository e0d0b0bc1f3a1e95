// The account's invitation for the settings rows, the friends page and the
// week card: loaded through the growth backend while signed in, forgotten at
// sign-out (answers to requests from before it are dropped), and built from
// the referral record while no invites reply is at hand. Holds nothing on
// disk. GUI thread only; the request runs off it.
#pragma once

#include "core/growth/GrowthBackend.h"
#include "core/growth/GrowthDeskParts.h"

#include <QObject>

#include <memory>
#include <optional>

namespace nv {

class InviteDesk : public QObject {
    Q_OBJECT
public:
    explicit InviteDesk(GrowthDeskParts parts = {}, QObject* parent = nullptr);
    static InviteDesk& shared();

    const std::shared_ptr<GrowthBackend>& backend() const { return m_backend; }
    void setBackend(std::shared_ptr<GrowthBackend> backend) { m_backend = std::move(backend); }

    const std::optional<NVInviteInfo>& info() const { return m_info; }
    bool loading() const { return m_loading; }
    const std::optional<NVGrowthIssue>& issue() const { return m_issue; }

    void refresh(bool signedIn);
    // The invitation to show: the loaded one, else the referral record's.
    std::optional<NVInviteInfo> current() const;
    // The full address on the clipboard, with a toast.
    void copyLink(const NVInviteInfo& info);

Q_SIGNALS:
    // Also when the referral record behind current() changes.
    void changed();

private:
    bool testEdition() const;

    GrowthDeskParts m_parts;
    std::shared_ptr<GrowthBackend> m_backend;
    std::optional<NVInviteInfo> m_info;
    bool m_loading = false;
    std::optional<NVGrowthIssue> m_issue;
    qint64 m_generation = 0;
};

} // namespace nv
