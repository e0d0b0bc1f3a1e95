/*
 * Draws the devices card from three sources: the guard state, the account store and the settings
 * actions. A change in one of them, or the timer that marks the health report's end of validity,
 * runs follow(), which recomputes the rows and compares a text key with the one last drawn. A
 * different key leads to rebuild(), for which title() and fill() supply the content from m_rows.
 * Rename and remove are not done here: the row menus pass them on through the callbacks taken from
 * the page.
 */
#include "gui/settings/DevicesSection.h"

#include "core/account/AccountStore.h"
#include "core/base/Clock.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/l10n/PlatformNames.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "core/protection/Health.h"
#include "core/protection/NVOffReason.h"
#include "core/settingsdesks/ProtectionRows.h"
#include "core/settingsdesks/SettingsActions.h"
#include "core/wallet/BuyingGuardDesk.h"
#include "gui/display/NVDisplayText.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVMenuPlace.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateTag.h"
#include "gui/kit/QuobiArt.h"
#include "gui/kit/QuobiWait.h"
#include "gui/settings/ProtectionSection.h"
#include "gui/settings/SettingsSheet.h"

#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace nv {

namespace {

constexpr qreal kMoreIcon = 16;


QLabel* line(const QString& text, const NVTextStyle& style, NVRoleKey ink)
{
    QLabel* label = NVDisplayText::productLabel(style, ink, true);
    label->setText(text);
    return label;
}

// Gives no tag when the protection state is unknown, or when another device is asleep and its last
// word may be out of date. This computer's own asleep flag is ignored.
std::optional<NVTagState> tagOf(const NVDevice& d)
{
    if (!d.protectionOn || (d.asleep && !d.isThisDevice))
        return std::nullopt;
    if (*d.protectionOn)
        return NVTagState::of(NVTagState::Kind::on);
    // Off is shown unless the device explicitly says it is unconfirmed: a missing offConfirmed
    // counts as confirmed. So protectionOn false with offConfirmed false gives no tag, while false
    // with no offConfirmed gives the off tag.
    if (d.offConfirmed.value_or(true))
        return NVTagState::of(NVTagState::Kind::off);
    return std::nullopt;
}

} // namespace

DevicesSection::DevicesSection(SettingsPageParts& page, AccountStore& store, BuyingGuardDesk& buying, QWidget* parent)
    : SettingsRowsSection(QStringLiteral("nv.settings.devices"), parent), m_state(page.state), m_actions(page.actions),
      m_open(page.open), m_asks(page.asks), m_store(store), m_buying(buying)
{
    connect(&m_state, &GuardState::changed, this, &DevicesSection::follow);
    connect(&m_store, &AccountStore::changed, this, &DevicesSection::follow);
    connect(&m_actions, &SettingsActions::changed, this, &DevicesSection::follow);
    // This computer's protection needs a fresh report, which ages without any store changing.
    m_staleAt = new QTimer(this);
    // One shot is enough, because follow() sets the timer again whenever a report still has time
    // left.
    m_staleAt->setSingleShot(true);
    connect(m_staleAt, &QTimer::timeout, this, &DevicesSection::follow);
    // The first draw comes after the timer exists, so that it can already schedule the moment the
    // present report goes stale.
    follow();
}

void DevicesSection::follow()
{
    // One reading of the clock serves the rows, the timer and the key, so they cannot disagree
    // about whether the report is still fresh.
    const QDateTime now = Clock::now();
    m_rows = SettingsContent::deviceRows(m_state, m_store, now);
    if (const std::optional<Health>& h = m_state.health(); h && m_staleAt) {
        // Seconds until the report goes stale. A report checked 10 seconds ago leaves
        // kStaleSeconds minus 10; one that is already too old gives zero or less and sets no
        // timer.
        const double left = Health::kStaleSeconds - double(h->checked.msecsTo(now)) / 1000.0;
        // The cap covers a check time ahead of the clock, which would otherwise give a wait longer
        // than the limit. The extra 50 ms let follow() run just after the limit instead of just
        // before it, when the report would still count as fresh.
        if (left > 0)
            m_staleAt->start(int(std::min(left, Health::kStaleSeconds) * 1000.0) + 50);
    }
    // The card is drawn again only when something it shows changed.
    QStringList drawn{QString::number(m_state.account().linked), QString::number(m_store.devicesLoading()),
                      m_store.devicesError(),
                      QString::number(SettingsContent::protectedNow(m_state, now))};
    for (const auto& row : m_rows)
        drawn << row.device.id << row.device.name << row.sub << QString::number(int(row.device.protectionOn.value_or(2)));
    // A control character separates the fields, so that neighbours cannot run together: "ab", "c"
    // and "a", "bc" give different keys.
    const QString key = drawn.join(u'\x1f');
    // An equal key is not enough on its own: while there is no section yet, the card must still be
    // built.
    if (key == m_drawn && section())
        return;
    m_drawn = key;
    // m_rows is already up to date here, which matters because title() and fill() read it.
    rebuild();
}

QString DevicesSection::title() const
{
    const QString base = QuobiLocale::trEn(QStringLiteral("settings.devices"), QStringLiteral("Devices"));
    // The count appears only for a linked account with rows. With three rows the title carries a
    // 3; while the list is empty it is the bare word, not a count of zero.
    if (m_rows.isEmpty() || !m_state.account().linked)
        return base;
    return nv::tr(QStringLiteral("mac.set.devicesOf"), base, QString::number(m_rows.size()));
}

QWidget* DevicesSection::menuButton(const NVDevice& device)
{
    // A borderless key with the ellipsis alone; its name says whose menu it is.
    auto* button = new NVButton(QString(), {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact, false});
    button->setLeadingSymbol(QStringLiteral("ellipsis"), kMoreIcon, 0);
    button->setObjectName(QStringLiteral("nv.settings.device.more.") + device.id);
    button->setAccessibleName(nv::tr(QStringLiteral("mac.set.moreFor"), device.name));
    button->setMinimumSize(44, 36);
    // The device is captured by value, since follow() replaces m_rows and a reference into it
    // would not last.
    connect(button, &QAbstractButton::clicked, this, [this, button, device] {
        // The button owns the menu, so a redraw that deletes the button takes an open menu with
        // it.
        auto* menu = new QMenu(button);
        menu->setObjectName(QStringLiteral("nv.settings.device.menu"));
        // The menu deletes itself on closing, and m_menu, a QPointer, then turns null by itself.
        // That is how menu() reports that none is open.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        auto open = m_open;
        menu->addAction(nv::tr(QStringLiteral("mac.set.rename")), this, [open, device] {
            open(SettingsSheet{SettingsSheet::Kind::rename, device.id, {}});
        });
        // This computer cannot be taken off the account from its own row; its menu holds rename
        // alone.
        if (!device.isThisDevice) {
            auto ask = m_asks.removeDevice;
            menu->addAction(nv::tr(QStringLiteral("mac.set.removeFromAccount")), this, [ask, device] { ask(device); });
        }
        m_menu = menu;
        NVMenuPlace::popup(menu, button);
        // With the first action active, the keyboard can start from it at once.
        if (!menu->actions().isEmpty())
            menu->setActiveAction(menu->actions().first());
    });
    return button;
}

// Builds the block from its arguments alone, so it can be made without a section. It is returned
// without a parent, and the caller has to place it; fill() adds it as the last row.
QWidget* DevicesSection::offWarning(const NVDevice& device, const QDateTime& now)
{
    const QString language = QuobiLocale::current();
    // A device without a reason went quiet; one the table does not know is unknown.
    const NVOffReason reason = device.reason ? OffReason::of(device.reason) : NVOffReason::silent;
    // The heading names a time only if the device has one; otherwise a wording without it is used.
    const QString heading = device.offSince
        ? nv::tr(QStringLiteral("mac.alert.deviceOffSince"), device.name, NVFormat::since(*device.offSince, now), inLanguage(language))
        : nv::tr(QStringLiteral("mac.alert.deviceOff"), device.name, inLanguage(language));
    // Two sentences joined by a space: the first depends on the reason, the second is the same for
    // every reason.
    const QString body = nv::tr(OffReason::key(reason), inLanguage(language)) + u' '
        + nv::tr(QStringLiteral("mac.alert.deviceText"), inLanguage(language));
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("nv.settings.deviceOff"));
    auto* row = nvHStack(12, {0, 12, 0, 12}, block);
    auto* art = new QuobiArt(QStringLiteral("quobi_04_scared"), 64.0, std::nullopt, false, block);
    row->addWidget(art, 0, Qt::AlignVCenter);
    auto* words = nvVStack(2);
    NVTextStyle headStyle = NV::Typography::bodyDesktop;
    headStyle.face = NV::FontFace::sansMedium;
    headStyle.weight = 500;
    QLabel* head = line(heading, headStyle, NVRoleKey::text);
    head->setObjectName(QStringLiteral("heading"));
    words->addWidget(head);
    words->addWidget(line(body, NV::Typography::callout, NVRoleKey::text2));
    row->addLayout(words, 1);
    // The whole block gets one accessible name, heading and body together.
    block->setAccessibleName(heading + u' ' + body);
    return block;
}

// Handles the cases from least to most known: not linked, linked with no rows, then the list
// itself. The first two return early, so the code below them can count on at least one row.
void DevicesSection::fill(NVSettingsSection& section)
{
    if (!m_state.account().linked) {
        const bool safe = SettingsContent::protectedNow(m_state, Clock::now());
        section.addRow(new NVSettingsRow(
            nv::tr(QStringLiteral("mac.set.thisMac")),
            // Without the server's keys there is no signing in to share a budget or a wallet by.
            nv::tr(m_state.walletRuns() ? QStringLiteral("mac.set.thisMacSub") : QStringLiteral("mac.set.thisMacSub.noWallet")),
            false,
            QStringLiteral("laptopcomputer"),
            new NVStateTag(NVTagState::of(safe ? NVTagState::Kind::on : NVTagState::Kind::off))));
        return;
    }
    if (m_rows.isEmpty()) {
        if (m_store.devicesLoading()) {
            // The retry captures the store, not this section, because the store is all it needs.
            AccountStore* store = &m_store;
            QuobiWaitOptions options;
            options.compact = true;
            options.onRetry = [store] { store->retryDevices(); };
            auto* wait = new QuobiWait(nv::tr(QStringLiteral("wait.mac.sync"), inLanguage(NVLanguage::current())), options);
            wait->setContentsMargins(0, 12, 0, 12);
            section.addRow(wait);
        } else {
            const QString error = m_store.devicesError();
            // A load error becomes the row's second line; without one, the row states just that
            // there are no devices.
            section.addRow(new NVSettingsRow(nv::tr(QStringLiteral("mac.set.noDevices")),
                                             error.isEmpty() ? std::nullopt : std::optional(error)));
        }
        return;
    }
    // A build without the server's keys has no shared budget to speak of.
    if (m_state.walletRuns()) {
        QLabel* lead = line(QuobiLocale::trEn(QStringLiteral("devices.sub"), QStringLiteral("One budget, shared by all of them.")),
                            NV::Typography::callout, NVRoleKey::text2);
        lead->setContentsMargins(0, 12, 0, 0);
        section.addRow(lead);
    }
    const QDateTime now = Clock::now();
    const std::optional<NVDevice> off = SettingsContent::offDevice(m_rows);
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const NVDevice& d = m_rows[i].device;
        auto* trailing = new QWidget;
        auto* side = nvHStack(8, {}, trailing);
        if (const auto tag = tagOf(d))
            side->addWidget(new NVStateTag(*tag, std::nullopt, true), 0, Qt::AlignVCenter);
        side->addWidget(menuButton(d), 0, Qt::AlignVCenter);
        // The last row gets a divider only if the warning follows it. With two devices and no
        // warning, the first has a divider and the second has none; with a warning both do.
        const bool divider = i + 1 < m_rows.size() || off.has_value();
        // A phone is drawn as a phone, every other device as a computer.
        const bool phone = d.platform && PlatformNames::isPhone(*d.platform);
        // Both forms carry the device's name; this computer's is set inside a phrase that marks
        // it.
        auto* row = new NVSettingsRow(d.isThisDevice ? nv::tr(QStringLiteral("mac.set.nameThisMac"), d.name) : d.name,
                                      m_rows[i].sub, divider,
                                      phone ? QStringLiteral("iphone") : QStringLiteral("laptopcomputer"), trailing);
        row->setObjectName(QStringLiteral("nv.settings.device.") + d.id);
        section.addRow(row);
    }
    if (off)
        section.addRow(offWarning(*off, now));
}

} // namespace nv
