// Runs the engine's check before an account is deleted, once when the
// deletion sheet opens, and publishes its state. One desk per sheet; it goes
// with the sheet. GUI thread only.
#pragma once

#include "core/accountdesks/GuardSnapshot.h"
#include "core/accountdesks/NVDeletionCheck.h"
#include "core/account/EngineAccount.h"

#include <QObject>

#include <functional>
#include <optional>

namespace nv {

class DeletionCheckDesk : public QObject {
    Q_OBJECT
public:
    struct Load {
        enum class Kind { answered, checking, unavailable };
        Kind kind = Kind::checking;
        std::optional<NVDeletionCheck> check; // only for answered

        static Load answered(const NVDeletionCheck& c) { return {Kind::answered, c}; }
        static Load checking() { return {}; }
        static Load unavailable() { return {Kind::unavailable, {}}; }
        bool operator==(const Load&) const = default;
    };

    using Check = std::function<AccountResult<NVDeletionCheck>()>;

    explicit DeletionCheckDesk(QObject* parent = nullptr);
    explicit DeletionCheckDesk(Check check, QObject* parent = nullptr);

    const Load& load() const { return m_load; }
    // The record to hand the notice: present only once answered.
    std::optional<NVDeletionCheck> answered() const { return m_load.check; }

    // The state is not consulted; each call starts one request and each
    // request writes its result when it arrives.
    void start(const GuardSnapshot& state);

Q_SIGNALS:
    void changed();

private:
    Check m_check;
    Load m_load;
};

} // namespace nv
