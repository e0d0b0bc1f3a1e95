#include "app/AccountWiring.h"

#include "app/AppParts.h"
#include "app/MainWindow.h"
#include "core/account/AccountStore.h"
#include "core/accountdesks/AddEmailDesk.h"
#include "core/base/Clock.h"
#include "core/kit/NVToastCenter.h"
#include "core/protection/GuardState.h"
#include "core/settingscontent/SettingsContent.h"
#include "core/setupdesks/OtherAppsDesk.h"
#include "core/setupdesks/SetupDesk.h"
#include "core/accountdesks/ProductEmailsDesk.h"
#include "core/wallet/BuyingGuardDesk.h"
#include "gui/settings/AccountContent.h"
#include "gui/settings/DevicesSection.h"
#include "gui/account/AddEmailSheet.h"
#include "gui/account/DeleteAccountSheet.h"
#include "gui/account/RenameDeviceSheet.h"
#include "gui/design/NVAnnounce.h"
#include "gui/settings/SettingsSections.h"
#include "gui/settings/SettingsSheet.h"

#include <QEvent>

namespace nv::AccountWiring {

namespace {

// Each time the window comes on screen: pending setup answers, then a pending switch.
class OnShow : public QObject {
public:
    OnShow(GuardState& guard, QObject* parent) : QObject(parent), m_guard(guard) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            SetupDesk::shared().handOverIfPending(m_guard.installed() && m_guard.engineRunning());
            OtherAppsDesk::shared().flush(m_guard.account().linked);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    GuardState& m_guard;
};

} // namespace

void registerSections()
{
    SettingsSections::setWithPage(QStringLiteral("account"), [](SettingsPageParts& page) {
        return new AccountContent(page, AddEmailDesk::shared(), ProductEmailsDesk::shared());
    });
    SettingsSections::setWithPage(QStringLiteral("devices"), [](SettingsPageParts& page) {
        return new DevicesSection(page, AccountStore::shared(), BuyingGuardDesk::shared());
    });
    // The settings page opens these sheets by their case.
    using K = SettingsSheet::Kind;
    SettingsSheets::set(K::delete_, [](const SettingsSheet&, GuardState& s, QWidget* w) { return new DeleteAccountSheet(s, w); });
    // The device of the row that asked: the rows come from the account file
    // before the store's own list, so both are looked in alike.
    SettingsSheets::set(K::rename, [](const SettingsSheet& sheet, GuardState& s, QWidget* w) -> QDialog* {
        for (const SettingsContent::DeviceRow& row : SettingsContent::deviceRows(s, AccountStore::shared(), Clock::now()))
            if (row.device.id == sheet.payload)
                return new RenameDeviceSheet(row.device, AccountStore::shared(), NVToastCenter::shared(), w);
        return nullptr; // a device no longer on the list
    });
}

void wire(AppParts& parts)
{
    GuardState& guard = parts.guard;
    registerSections();
    AddEmailDesk& email = AddEmailDesk::shared();
    email.setAnnouncer([](const QString& text) { NVAnnounce::polite(text); });
    new AddEmailPresenter(email, guard, parts.window);
    parts.window->installEventFilter(new OnShow(guard, parts.window));
}

} // namespace nv::AccountWiring
