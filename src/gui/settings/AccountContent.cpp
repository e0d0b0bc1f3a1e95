/*
 * Fills the account card with one of three bodies: accounts unavailable, not signed in, or signed
 * in. The constructor and each GuardState change pass a key of the drawn values to rebuildFor(),
 * and fill() writes the rows from the state of that moment. Most buttons only hand over to the
 * page's callbacks, the e-mail desk or a link. The product e-mails row is different: once built,
 * it follows its own desk in place.
 */
#include "gui/settings/AccountContent.h"

#include "core/accountdesks/AddEmailDesk.h"
#include "core/accountdesks/ProductEmailsDesk.h"
#include "core/install/NVMakerPage.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "core/settingscontent/SettingsContent.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/settings/SettingsSheet.h"

namespace nv {

namespace {

// What the section draws from: a change elsewhere in the state leaves it be,
// and a new address redraws it as surely as signing in does.
QString shownKey(const GuardState& state)
{
    // One field per line: a linked account with the server in reach has 1 and 1 on the second and
    // third lines, and losing the server turns the third into 0. An account value newly drawn by
    // fill() needs a field here too, or its change would leave the key as it was.
    const AccountInfo& a = state.account();
    return QStringList{QString::number(int(state.walletAvailability().kind)), QString::number(a.linked),
                       QString::number(a.serverReachable), a.identityLine(), a.emailMasked.value_or(QString())}
        .join(u'\n');
}

} // namespace

AccountContent::AccountContent(SettingsPageParts& page, AddEmailDesk& email, ProductEmailsDesk& productEmails,
                               QWidget* parent)
    : SettingsRowsSection(QStringLiteral("nv.settings.account"), parent), m_state(page.state), m_open(page.open),
      m_asks(page.asks), m_email(email), m_productEmails(productEmails)
{
    connect(&m_state, &GuardState::changed, this, [this] { rebuildFor(shownKey(m_state)); });
    // The first build waits for this constructor's body, because the base constructor could not
    // reach this class's fill().
    rebuildFor(shownKey(m_state));
}

QString AccountContent::title() const
{
    return QuobiLocale::trEn(QStringLiteral("settings.account"), QStringLiteral("Account"));
}

NVSettingsRow* AccountContent::productEmailsRow(ProductEmailsDesk& desk)
{
    const QString title = nv::tr(QStringLiteral("mac.set.productEmails"));
    auto* toggle = new NVRowSwitch(title, desk.optIn().value_or(false));
    toggle->setObjectName(QStringLiteral("nv.settings.productEmailsSwitch"));
    auto* row = new NVSettingsRow(title, nv::tr(QStringLiteral("mac.set.productEmailsSub")), true,
                                  QStringLiteral("envelope"), toggle);
    row->setObjectName(QStringLiteral("nv.settings.productEmails"));
    // Off and not known are different answers: while the choice is unknown there is no row.
    const auto follow = [row, toggle, &desk] {
        // Without the blocker, showing the desk's value could fire toggled and send that same
        // value back through desk.set().
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(desk.optIn().value_or(false));
        toggle->setEnabled(!desk.saving());
        // The first call comes before the row is in a section, and show() on a widget without a
        // parent would open it as a window of its own. Later calls bring back a row that was
        // hidden while the answer was unknown.
        if (!desk.optIn())
            row->hide();
        else if (row->parentWidget())
            row->show();
    };
    // The row is the context object, so the connection ends with it and follow never runs on a
    // deleted row.
    QObject::connect(&desk, &ProductEmailsDesk::changed, row, follow);
    QObject::connect(toggle, &QAbstractButton::toggled, &desk, [&desk](bool on) { desk.set(on); });
    follow();
    return row;
}

void AccountContent::fill(NVSettingsSection& section)
{
    const AccountInfo& account = m_state.account();
    const auto wallet = m_state.walletAvailability().kind;
    // Availability comes before sign-in: in these two cases even a linked account gets just this
    // one row.
    if (wallet == WalletAvailability::Kind::NotInBuild || wallet == WalletAvailability::Kind::EngineOutdated) {
        const QString sub = wallet == WalletAvailability::Kind::EngineOutdated
            ? nv::tr(QStringLiteral("mac.set.accountsNeed"), QString::number(kAccountsEngine))
            : nv::tr(QStringLiteral("mac.set.signInNA"));
        section.addRow(new NVSettingsRow(nv::tr(QStringLiteral("mac.set.accounts")), sub));
        return;
    }
    // The buttons' lambdas keep their own copy of the callback and need no pointer to the section.
    auto open = m_open;
    if (!account.linked) {
        section.addRow(new NVSettingsRow(
            nv::tr(QStringLiteral("mac.set.notSignedIn")), nv::tr(QStringLiteral("mac.set.notSignedInSub")), false, std::nullopt,
            rowButton(nv::tr(QStringLiteral("mac.set.signIn")), QStringLiteral("nv.settings.signIn"),
                      [open] { open(SettingsSheet::of(SettingsSheet::Kind::signIn)); })));
        return;
    }
    auto signOut = m_asks.signOut;
    section.addRow(new NVSettingsRow(
        account.identityLine(),
        nv::tr(account.serverReachable ? QStringLiteral("mac.set.signedInHere") : QStringLiteral("mac.set.offlineShowing")),
        true, QStringLiteral("person.crop.circle"),
        rowButton(nv::tr(QStringLiteral("mac.set.signOutDots")), QStringLiteral("nv.settings.signOut"), signOut,
                  nv::tr(QStringLiteral("mac.set.protStaysOn")))));
    // Engine 35 gets a link to the account page, engine 36 the button that opens the e-mail desk.
    const bool old = SettingsContent::engineVersion() < 36;
    AddEmailDesk* email = &m_email;
    // An account that already has an address gets no e-mail row.
    if (!account.emailMasked) {
        NVButton* button = old ? linkButton(nv::tr(QStringLiteral("mac.set.openAccountPage")),
                                            QStringLiteral("nv.settings.accountPage"), NVMakerPage::accountPage())
                               : rowButton(nv::tr(QStringLiteral("mac.set.addEmail")), QStringLiteral("nv.settings.addEmail"),
                                           [email] { email->open(); });
        section.addRow(new NVSettingsRow(nv::tr(QStringLiteral("mac.set.email")),
                                         old ? std::optional(nv::tr(QStringLiteral("mac.set.emailNoneOld"))) : std::nullopt,
                                         true, std::nullopt, button));
    }
    section.addRow(new NVSettingsRow(
        nv::tr(QStringLiteral("mac.set.download")), nv::tr(QStringLiteral("mac.set.downloadSub")), true, std::nullopt,
        linkButton(nv::tr(QStringLiteral("mac.set.open")), QStringLiteral("nv.settings.download"), NVMakerPage::accountPage("/data"))));
    section.addRow(productEmailsRow(m_productEmails));
    section.addRow(new NVSettingsRow(
        nv::tr(QStringLiteral("mac.set.deleteAccount")), nv::tr(QStringLiteral("mac.set.deleteSub")), false, std::nullopt,
        rowButton(nv::tr(QStringLiteral("mac.set.deleteDots")), QStringLiteral("nv.settings.delete"),
                  [open] { open(SettingsSheet::of(SettingsSheet::Kind::delete_)); })));
}

} // namespace nv
