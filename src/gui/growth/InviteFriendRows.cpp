/*
 * Fills one settings section with either of two faces: a single row with a waiting line, or the
 * invitation's row, its link and two buttons. The desk, the sign-in state and the language all
 * lead to follow(), which takes a Shown value and lets GrowthRebuild compare it with the last one
 * before build() runs. Showing the widget asks the desk to refresh, and the desk's changed signal
 * leads back to follow().
 */
#include "gui/growth/InviteFriendRows.h"

#include "core/growth/InviteDesk.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/shell/NVLinks.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/growth/GrowthLayout.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVStack.h"
#include "platform/UrlOpener.h"

#include <QLabel>

namespace nv {

namespace {

NVButton* inviteButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new NVButton(text, {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true}, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

InviteFriendRows::InviteFriendRows(bool signedIn, InviteDesk& desk, QWidget* parent)
    : QWidget(parent), m_signedIn(signedIn), m_desk(desk)
{
    setObjectName(QStringLiteral("nv.settings.invite"));
    m_rows = GrowthLayout::sectionRows(this, QuobiLocale::trEn(QStringLiteral("settings.invite"), QStringLiteral("Invite")), true);
    connect(&m_desk, &InviteDesk::changed, this, [this] { follow(); });
    // Forced, because the same invitation compares equal in both languages although its texts
    // differ.
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, [this] { follow(true); });
    follow();
}

// Redraws with the new state but does not ask the desk; showEvent() passes the state on.
void InviteFriendRows::setSignedIn(bool signedIn)
{
    if (m_signedIn == signedIn)
        return;
    m_signedIn = signedIn;
    follow();
}

// Can return null, like the two lookups below: these widgets are built only with an invitation.
NVButton* InviteFriendRows::shareButton() const
{
    return findChild<NVButton*>(QStringLiteral("nv.settings.inviteShare"));
}

NVButton* InviteFriendRows::copyButton() const
{
    return findChild<NVButton*>(QStringLiteral("nv.settings.inviteCopy"));
}

QLabel* InviteFriendRows::linkLabel() const
{
    return findChild<QLabel*>(QStringLiteral("nv.settings.inviteLink"));
}

// Being signed out is tested first, so an issue held by the desk does not hide the request to sign
// in. While the desk is loading, an earlier issue gives way to the asking line, which also stands
// when there is neither a request nor an issue.
QString InviteFriendRows::waitingLine() const
{
    if (!m_signedIn)
        return nv::tr(QStringLiteral("growth.mac.invite.signIn"));
    if (!m_desk.loading() && m_desk.issue())
        return nv::tr(m_desk.issue()->key());
    return nv::tr(QStringLiteral("growth.mac.invite.asking"));
}

void InviteFriendRows::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_desk.refresh(m_signedIn);
}

// Fills only one half of the value. With an invitation the waiting text stays empty, so a change
// in the desk's loading state or issue does not rebuild the link and buttons.
InviteFriendRows::Shown InviteFriendRows::shownNow() const
{
    if (std::optional<NVInviteInfo> info = m_desk.current())
        return {std::move(info), QString()};
    return {std::nullopt, waitingLine()};
}

void InviteFriendRows::follow(bool force)
{
    const Shown now = shownNow();
    // Capturing `now` by reference works because GrowthRebuild runs the builder before it returns
    // and does not keep it.
    m_rebuild.follow(this, m_rows, now, [this, &now] { build(now); }, force);
}

void InviteFriendRows::build(const Shown& shown)
{
    const QString title = nv::tr(QStringLiteral("growth.mac.invite.title"));
    const QString icon = QStringLiteral("person.2");
    if (!shown.info) {
        m_rows->addWidget(new NVSettingsRow(title, shown.waiting, false, icon));
        return;
    }
    const NVInviteInfo info = *shown.info;
    const QString language = NVLanguage::current();
    // If the desk sent no lines, the built-in subtitle stands in; if it sent several, only the
    // first is shown.
    const QString line = info.lines.isEmpty() ? nv::tr(QStringLiteral("growth.mac.invite.sub"))
                                              : info.lines.first().text(language);
    m_rows->addWidget(new NVSettingsRow(title, line, false, icon));

    NVTextStyle linkStyle = NV::Typography::ref;
    linkStyle.size = kLinkSize;
    // Made without a parent: adding it to the column, which already belongs to a widget, gives it
    // one. The button holder below works the same way.
    QLabel* link = NVDisplayText::productLabel(linkStyle, NVRoleKey::text, true);
    link->setObjectName(QStringLiteral("nv.settings.inviteLink"));
    // The bare form is for reading and for screen readers; Share and Copy work from the whole
    // invitation.
    const QString bare = NVInviteInfo::bareLink(info.link);
    link->setText(bare);
    link->setTextInteractionFlags(Qt::TextSelectableByMouse);
    link->setAccessibleName(nv::tr(QStringLiteral("growth.mac.invite.linkSpoken"), bare));
    m_rows->addWidget(link);

    auto* buttons = new QWidget;
    auto* row = nvHStack(kButtonsGap, {0, kButtonsPad, 0, kButtonsPad}, buttons);
    NVButton* share = inviteButton(nv::tr(QStringLiteral("growth.mac.invite.share")),
                                   QStringLiteral("nv.settings.inviteShare"), buttons);
    NVButton* copy = inviteButton(nv::tr(QStringLiteral("growth.mac.invite.copy")),
                                  QStringLiteral("nv.settings.inviteCopy"), buttons);
    row->addWidget(share, 1);
    row->addWidget(copy, 1);
    // Desktops have no share menu: the mail program opens with the message written.
    connect(share, &QAbstractButton::clicked, this, [info, language] {
        platform::openOutsideLink(NVLinks::mail(QString(), QString(), info.shareText(language)));
    });
    // Like Share, this holds a copy of the invitation that was drawn, so it stays valid whatever
    // the desk holds by the time of the press.
    connect(copy, &QAbstractButton::clicked, this, [this, info] { m_desk.copyLink(info); });
    nvAddCapped(m_rows, buttons, kButtonsMax, true);
}

} // namespace nv
