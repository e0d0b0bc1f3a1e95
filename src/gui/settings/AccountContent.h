// The account section: sign in; or who is signed in with Sign out…, the
// e-mail to add or change, the account's data, product
// e-mails and deleting the account; or why accounts are not available here.
// It asks the page for the sign-out question and opens the page's sheets.
#pragma once

#include "gui/settings/SettingsRowsSection.h"
#include "gui/settings/SettingsSections.h"

namespace nv {

class AddEmailDesk;
class GuardState;
class NVSettingsRow;
class ProductEmailsDesk;

class AccountContent : public SettingsRowsSection {
    Q_OBJECT
public:
    // The engine the wallet's accounts need; older ones get the "Accounts" row.
    static constexpr qint64 kAccountsEngine = 43;

    AccountContent(SettingsPageParts& page, AddEmailDesk& email, ProductEmailsDesk& productEmails,
                   QWidget* parent = nullptr);

    // The product e-mails row over its desk; the account section's fourth entry.
    static NVSettingsRow* productEmailsRow(ProductEmailsDesk& desk);

protected:
    QString title() const override;
    void fill(NVSettingsSection& section) override;

private:
    GuardState& m_state;
    std::function<void(const SettingsSheet&)> m_open;
    SettingsAsks m_asks;
    AddEmailDesk& m_email;
    ProductEmailsDesk& m_productEmails;
};

} // namespace nv
