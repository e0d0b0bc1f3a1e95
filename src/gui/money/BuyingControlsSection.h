// The settings section "Buying on this computer": one row turns buying off, the
// other asks for the hardware key before every payment. Each row shows its
// switch, or, while the server holds a relaxing change back, the date it
// takes effect and a button that keeps the stricter setting. Drawn from the
// buying guard desk's record; nothing shows until a record was read, and the
// whole section waits while a change is on its way.
#pragma once

#include "core/wallet/WalletGuardInfo.h"

#include <QWidget>

#include <optional>

namespace nv {

class BuyingGuardDesk;
class NVSettingsSection;

class BuyingControlsSection : public QWidget {
    Q_OBJECT
public:
    explicit BuyingControlsSection(BuyingGuardDesk& desk, QWidget* parent = nullptr);

    NVSettingsSection* section() const { return m_section; }

private:
    void follow();
    void rebuild();

    BuyingGuardDesk& m_desk;
    std::optional<WalletGuardInfo> m_shown;
    NVSettingsSection* m_section = nullptr; // a child, made afresh per record
};

} // namespace nv
