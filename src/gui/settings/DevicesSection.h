// The account's devices: each with its status line, a state tag and a menu
// (rename; remove from the account for the others), this computer marked,
// and a warning about the first other device whose protection is off. Not
// signed in, the one row says how this computer stands. The card's title
// counts the devices; it redraws when the list or the state it shows changes.
#pragma once

#include "core/settingscontent/SettingsContent.h"
#include "gui/settings/SettingsRowsSection.h"
#include "gui/settings/SettingsSections.h"

#include <QMenu>

class QTimer;

namespace nv {

class AccountStore;
class BuyingGuardDesk;
class GuardState;

class DevicesSection : public SettingsRowsSection {
    Q_OBJECT
public:
    DevicesSection(SettingsPageParts& page, AccountStore& store, BuyingGuardDesk& buying, QWidget* parent = nullptr);

    const QList<SettingsContent::DeviceRow>& rows() const { return m_rows; }
    // The open row menu, while one is.
    QMenu* menu() const { return m_menu; }

    static QWidget* offWarning(const NVDevice& device, const QDateTime& now);

protected:
    QString title() const override;
    void fill(NVSettingsSection& section) override;

private:
    void follow();
    QWidget* menuButton(const NVDevice& device);

    GuardState& m_state;
    SettingsActions& m_actions;
    std::function<void(const SettingsSheet&)> m_open;
    SettingsAsks m_asks;
    AccountStore& m_store;
    BuyingGuardDesk& m_buying;
    QList<SettingsContent::DeviceRow> m_rows;
    QString m_drawn; // what the card was drawn from
    QPointer<QMenu> m_menu;
    QTimer* m_staleAt = nullptr; // when the health report turns stale
};

} // namespace nv
