// The account's own invitation code and link for the screens that share it:
// loaded while the account is signed in, forgotten when it is not, with the
// state of the load for views that show waiting, failure or switched off.
// GUI thread only; the request runs off it.
#pragma once

#include "core/accountdesks/GuardSnapshot.h"
#include "core/accountdesks/NVReferral.h"
#include "core/account/EngineAccount.h"

#include <QObject>

#include <functional>
#include <optional>

namespace nv {

class ReferralDesk : public QObject {
    Q_OBJECT
public:
    struct Load {
        enum class Kind { idle, loading, loaded, failed, closed };
        Kind kind = Kind::idle;
        std::optional<NVReferral> record; // only for loaded
        QString text;                     // only for failed

        static Load idle() { return {}; }
        static Load loading() { return {Kind::loading, {}, {}}; }
        static Load loaded(const NVReferral& r) { return {Kind::loaded, r, {}}; }
        static Load failed(const QString& text) { return {Kind::failed, {}, text}; }
        static Load closed() { return {Kind::closed, {}, {}}; }
        bool operator==(const Load&) const = default;
    };

    struct Backend {
        std::function<AccountResult<std::optional<NVReferral>>()> referrals;
        std::function<bool()> silenced; // test edition or demonstration
    };

    static const QString kAfterUpdate;

    explicit ReferralDesk(QObject* parent = nullptr);
    explicit ReferralDesk(Backend backend, QObject* parent = nullptr);
    static ReferralDesk& shared();

    const Load& load() const { return m_load; }
    bool asking() const { return m_asking; }
    qint64 generation() const { return m_generation; }
    std::optional<NVReferral> current() const;

    void refresh(const GuardSnapshot& state);

Q_SIGNALS:
    void changed();

private:
    Backend m_backend;
    Load m_load;
    bool m_asking = false;
    qint64 m_generation = 0;
};

} // namespace nv
