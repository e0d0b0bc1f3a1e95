// The removal section: ask to remove Norvale (through the page's
// before-you-go sheet), follow the wait with its master key form, confirm or
// keep Norvale inside the window after it, and the removal shield's row by
// the engine's version. In the test edition it is a preview: nothing asked,
// the shield drawn off, and each button only says so. When a request ends,
// the key form starts afresh.
#pragma once

#include "core/install/EngineInstall.h"
#include "gui/settings/SettingsRowsSection.h"

#include <functional>

class QTimer;

namespace nv {

class GuardState;
class NVToastCenter;
class RemovalKeyDesk;
class RemovalShieldDesk;
class SettingsActions;
class ShieldOffDesk;

class RemovalSection : public SettingsRowsSection {
    Q_OBJECT
public:
    struct Parts {
        GuardState& state;
        SettingsActions& actions;
        std::function<void(Engine::UninstallAction)> ask;
        bool preview = false;
        ShieldOffDesk& off;
        RemovalShieldDesk& on;
        RemovalKeyDesk& keys;
        std::function<qint64()> engineVersion;
        NVToastCenter* toasts = nullptr; // the shared centre when none
    };

    // Engines from these versions show the shield's line, then its turn-off row.
    static constexpr qint64 kShieldLine = 54, kShieldOffRow = 56;

    explicit RemovalSection(Parts parts, QWidget* parent = nullptr);

protected:
    QString title() const override;
    void fill(NVSettingsSection& section) override;

private:
    void follow();
    QString drawnKey() const;
    void preview();

    Parts m_parts;
    bool m_wasAsked = false;
    QTimer* m_tick;
};

} // namespace nv
