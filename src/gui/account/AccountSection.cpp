/*
 * Builds the two account sections of the settings from shared state and keeps them in step with
 * it. Both draw their rows in rebuild(), which empties one layout and fills it again from what
 * GuardState or AccountStore holds at that moment, so no row is updated in place. Row buttons
 * carry object names, by which button() and renameButton() find them. The delete and rename sheets
 * go through present(), which keeps one open sheet per section. The device list is asked for when
 * the devices section is first shown with a linked account.
 */
#include "gui/account/AccountSection.h"

#include "core/account/AccountStore.h"
#include "core/accountdesks/AddEmailDesk.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "gui/account/DeleteAccountSheet.h"
#include "gui/account/RenameDeviceSheet.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStack.h"

#include <QEvent>
#include <QHBoxLayout>

namespace nv {

namespace {
constexpr qreal kAcctGap = 12;

NVButton* small(const QString& title, const QString& name)
{
    auto* b = new NVButton(title, {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact});
    b->setObjectName(name);
    return b;
}

QWidget* trailing(std::initializer_list<QWidget*> items)
{
    auto* box = new QWidget;
    auto* row = nvHStack(kAcctGap, {}, box);
    for (QWidget* w : items)
        row->addWidget(w, 0, Qt::AlignVCenter);
    return box;
}

// Takes each item out of the layout before deleting it, until takeAt(0) returns null. The widgets
// go through deleteLater() because a rebuild may be running inside a signal from one of their own
// buttons; the layout items are plain objects and can go at once.
void clear(QVBoxLayout* rows)
{
    while (QLayoutItem* item = rows->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
}

// Opens a sheet in place of the one the slot still holds. The slot is a QPointer, so it turns null
// by itself when WA_DeleteOnClose destroys the sheet, and the test here can't meet a dangling
// pointer. open() returns at once, so callers must not expect an answer from it.
void present(QPointer<QDialog>& slot, QDialog* sheet)
{
    if (slot)
        slot->close();
    slot = sheet;
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

QVBoxLayout* sectionRows(QWidget* owner, const QString& eyebrow)
{
    auto* column = nvVStack(0, {}, owner);
    auto* section = new NVSettingsSection(eyebrow, true, owner);
    column->addWidget(section);
    // The rows get a host widget of their own inside the section, so clear() can empty their
    // layout without touching the section or its title.
    auto* host = new QWidget(section);
    auto* rows = nvVStack(0, {}, host);
    section->addRow(host);
    return rows;
}
} // namespace

AccountSection::AccountSection(GuardState& state, AddEmailDesk& email, QWidget* parent)
    : QWidget(parent), m_state(state), m_email(email)
{
    setObjectName(QStringLiteral("nv.acct.section"));
    m_rows = sectionRows(this, trEn(QStringLiteral("acct.section.title"), QStringLiteral("Your account")));
    // Only a change of the account itself rebuilds the rows, so the focus stays put.
    connect(&m_state, &GuardState::changed, this, [this] {
        if (m_state.account().linked != m_linked || !m_built)
            rebuild();
    });
    rebuild();
}

NVButton* AccountSection::button(const QString& name) const { return findChild<NVButton*>(name); }

void AccountSection::rebuild()
{
    clear(m_rows);
    m_built = true;
    const auto& account = m_state.account();
    // Kept for the changed handler, which compares it with the new state to decide whether to
    // rebuild.
    m_linked = account.linked;
    if (!account.linked) {
        m_rows->addWidget(new NVSettingsRow(
            trEn(QStringLiteral("acct.section.signedOut"),
                 QStringLiteral("Not signed in. Sign in from the Today page to keep your setup with an account."))));
        return;
    }
    const bool hasEmail = account.emailMasked.has_value();
    NVButton* change = small(hasEmail ? trEn(QStringLiteral("acct.section.changeEmail"), QStringLiteral("Change e-mail"))
                                      : trEn(QStringLiteral("acct.section.addEmail"), QStringLiteral("Add an e-mail")),
                             QStringLiteral("nv.acct.changeEmail"));
    // This only opens the flow on the desk; the sheet itself is made by AddEmailPresenter. It
    // therefore never lands in m_sheet, and openSheet() reports the delete sheet alone.
    connect(change, &QAbstractButton::clicked, this, [this] { m_email.open(); });
    NVButton* remove = small(trEn(QStringLiteral("acct.section.delete"), QStringLiteral("Delete account")),
                             QStringLiteral("nv.acct.delete"));
    connect(remove, &QAbstractButton::clicked, this, &AccountSection::openDelete);
    m_rows->addWidget(new NVSettingsRow(account.identityLine(), std::nullopt, false, std::nullopt,
                                        trailing({change, remove})));
}

void AccountSection::openDelete() { present(m_sheet, new DeleteAccountSheet(m_state, window())); }

AccountDevicesSection::AccountDevicesSection(GuardState& state, AccountStore& store, NVToastCenter& toasts,
                                             QWidget* parent)
    : QWidget(parent), m_state(state), m_store(store), m_toasts(toasts)
{
    setObjectName(QStringLiteral("nv.acct.devices"));
    m_rows = sectionRows(this, trEn(QStringLiteral("acct.devices.title"), QStringLiteral("Devices of this account")));
    connect(&m_store, &AccountStore::changed, this, &AccountDevicesSection::rebuild);
    rebuild();
}

// Loads the devices at most once per section, on the first Show that finds the account linked. A
// Show while signed out leaves m_loaded false, so a later one tries again. The answer arrives
// through the store's changed signal, which runs rebuild().
bool AccountDevicesSection::event(QEvent* event)
{
    if (event->type() == QEvent::Show && !m_loaded && m_state.account().linked) {
        m_loaded = true;
        m_store.loadDevices();
    }
    return QWidget::event(event);
}

NVButton* AccountDevicesSection::renameButton(const QString& deviceId) const
{
    return findChild<NVButton*>(QStringLiteral("nv.acct.rename.") + deviceId);
}

void AccountDevicesSection::rebuild()
{
    clear(m_rows);
    const QList<DeviceInfo>& devices = m_store.devices();
    // An empty list has two readings: with an error text the row shows that error, without one it
    // says there are no devices yet.
    if (devices.isEmpty()) {
        m_rows->addWidget(new NVSettingsRow(m_store.devicesError().isEmpty()
                                                ? trEn(QStringLiteral("acct.devices.none"), QStringLiteral("No devices to show yet."))
                                                : m_store.devicesError()));
        return;
    }
    for (qsizetype i = 0; i < devices.size(); ++i) {
        const DeviceInfo& d = devices[i];
        NVButton* rename = small(trEn(QStringLiteral("acct.devices.rename"), QStringLiteral("Rename")),
                                 QStringLiteral("nv.acct.rename.") + d.id);
        // The visible caption is the same on every row, so the spoken name adds the device's name
        // to tell them apart.
        rename->setAccessibleName(trEn(QStringLiteral("acct.devices.renameSpoken"), QStringLiteral("Rename %1$@"), d.name));
        // The id is captured by value: d refers into the store's list, which may have changed by
        // the time of the click.
        connect(rename, &QAbstractButton::clicked, this, [this, id = d.id] { openRename(id); });
        const std::optional<QString> sub =
            d.thisDevice ? std::optional<QString>(trEn(QStringLiteral("acct.devices.thisOne"), QStringLiteral("This computer")))
                         : std::nullopt;
        // The third argument is true for every row but the last: with 3 devices it is true, true,
        // false.
        m_rows->addWidget(new NVSettingsRow(d.name, sub, i + 1 < devices.size(), std::nullopt, trailing({rename})));
    }
}

// Looks the device up again at the time of the click, so the sheet starts from the current name.
// An id no longer in the list opens nothing.
void AccountDevicesSection::openRename(const QString& deviceId)
{
    for (const DeviceInfo& d : m_store.devices()) {
        if (d.id == deviceId) {
            NVDevice device;
            device.id = d.id;
            device.name = d.name;
            device.isThisDevice = d.thisDevice;
            present(m_sheet, new RenameDeviceSheet(device, m_store, m_toasts, window()));
            return;
        }
    }
}

} // namespace nv
