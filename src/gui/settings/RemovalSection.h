// The removal section's shield and key rows: the shield's turn-off row while
// it is on, its turn-on row while it is off, and the master key form while a
// removal request waits on an engine that knows keys. When the request ends,
// the key form starts afresh.
#pragma once

#include "core/protection/UninstallPhase.h"

#include <QWidget>

namespace nv {

class GuardState;
class RemovalKeyDesk;
class RemovalShieldDesk;
class ShieldOffDesk;

class RemovalSection : public QWidget {
    Q_OBJECT
public:
    RemovalSection(GuardState& state, ShieldOffDesk& off, RemovalShieldDesk& on, RemovalKeyDesk& keys,
                   QWidget* parent = nullptr);

private:
    void rebuild();

    GuardState& m_state;
    ShieldOffDesk& m_off;
    RemovalShieldDesk& m_on;
    RemovalKeyDesk& m_keys;
    QWidget* m_rows = nullptr;
    std::optional<bool> m_shown; // the shield state the rows were drawn for
    bool m_keyShown = false;
    UninstallPhase::Kind m_phase = UninstallPhase::Kind::none;
};

} // namespace nv
