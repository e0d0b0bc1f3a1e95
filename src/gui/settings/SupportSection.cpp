/*
 * Draws the support card from what SupportDesk and GuardState say at that moment, and asks for a
 * new drawing when the desk changes. The constructor and each changed signal hand drawnKey() to
 * rebuildFor, and fill() lays out the rows from top to bottom. A row's button opens a web page,
 * starts a mail or hands a SettingsSheet to the page's open callback. The complaint alone chooses
 * its way at the press, in makeComplaint().
 */
#include "gui/settings/SupportSection.h"

#include "core/accountdesks/SupportDesk.h"
#include "core/install/BuildConfig.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/NVMakerPage.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "core/settingscontent/SettingsContent.h"
#include "core/shell/NVLinks.h"
#include "gui/display/NVDisplayText.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVLinkRow.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStack.h"
#include "gui/settings/SettingsSheet.h"
#include "platform/UrlOpener.h"

#include <QLabel>
#include <QUuid>

namespace nv {

namespace {

// The style is a copy, so the size 12 holds for this label and leaves the shared callout as it is.
// Selectable text can be marked with the mouse, which the seller's lines use; the version line
// passes false.
QLabel* smallLine(const QString& text, NVRoleKey ink, bool selectable)
{
    NVTextStyle style = NV::Typography::callout;
    style.size = 12;
    QLabel* label = NVDisplayText::productLabel(style, ink, true);
    label->setText(text);
    if (selectable)
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Shared by the help row and the contact row, so both lead to the same page.
QUrl contactPage()
{
    return NVMakerPage::url(QStringLiteral("/norvale/legal/contact"));
}

} // namespace

SupportSection::SupportSection(SettingsPageParts& page, SupportDesk& support, QWidget* parent)
    : SettingsRowsSection(QStringLiteral("nv.settings.support"), parent), m_state(page.state), m_open(page.open),
      m_support(support)
{
    connect(&m_support, &SupportDesk::changed, this, [this] { rebuildFor(drawnKey()); });
    // The first build is asked for here, once the members are set: a virtual call from the base
    // constructor would not reach the title and fill of this class.
    rebuildFor(drawnKey());
}

// Puts what the desk and the complaint route give the card into one string, so two states can be
// compared. Line breaks part the fields and tabs part the seller's lines, which keeps the two
// levels apart. A missing link leaves its field empty but in place: with no Board and an audit
// link A, the key starts with an empty line and then A, while a Board link A with no audit starts
// with A. Anything new that fill() takes from the desk belongs here too.
QString SupportSection::drawnKey() const
{
    const auto url = [](const std::optional<QUrl>& u) { return u ? u->toString() : QString(); };
    return QStringList{url(m_support.boardURL()), url(m_support.darkPatternURL()), m_support.complaintFallback().toString(),
                       m_support.supportEmail(), m_support.seller() ? m_support.seller()->lines().join(u'\t') : QString(),
                       QString::number(SettingsContent::complaintInApp(m_state, SettingsContent::engineVersion()))}
        .join(u'\n');
}

QString SupportSection::title() const
{
    return QuobiLocale::trEn(QStringLiteral("nav.support_and_legal"), QStringLiteral("Support and legal"));
}

// Asks for the route at the press, since the engine's state may have changed after the row was
// drawn. In the application each press makes a new UUID, in capitals and without braces, so two
// complaint sheets do not share one. Otherwise the browser gets the desk's fallback address, also
// read at the press.
void SupportSection::makeComplaint()
{
    if (SettingsContent::complaintInApp(m_state, SettingsContent::engineVersion()))
        m_open(SettingsSheet{SettingsSheet::Kind::complaint,
                             QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), {}});
    else
        platform::openOutsideLink(m_support.complaintFallback());
}

void SupportSection::fill(NVSettingsSection& section)
{
    auto open = m_open;
    // Makes a click handler for one kind of sheet. The handler holds its own copy of the callback,
    // so it stays valid after fill() has returned.
    const auto sheet = [open](SettingsSheet::Kind kind) { return [open, kind] { open(SettingsSheet::of(kind)); }; };
    const QString openText = nv::tr(QStringLiteral("mac.set.open"));
    section.addRow(new NVSettingsRow(nv::tr(QStringLiteral("mac.set.helpSupport")), nv::tr(QStringLiteral("mac.set.helpSupportSub")),
                                     true, QStringLiteral("questionmark.circle"),
                                     linkButton(openText, QStringLiteral("nv.settings.helpSupport"), contactPage())));
    section.addRow(new NVSettingsRow(nv::tr(QStringLiteral("mac.help.write")), nv::tr(QStringLiteral("mac.help.writeSub")), true,
                                     QStringLiteral("bubble.left.and.bubble.right"),
                                     rowButton(nv::tr(QStringLiteral("mac.help.write")), QStringLiteral("nv.settings.writeToSupport"),
                                               sheet(SettingsSheet::Kind::help))));
    // The link is made once and copied into the handler. A new support address reaches the button
    // only when the card is built again, which is why drawnKey() holds the address.
    const QUrl mail = NVLinks::mail(m_support.supportEmail(), QStringLiteral("Norvale support"));
    section.addRow(new NVSettingsRow(nv::tr(QStringLiteral("mac.set.emailSupport")), m_support.supportEmail(), true,
                                     QStringLiteral("envelope"),
                                     rowButton(nv::tr(QStringLiteral("mac.set.write")), QStringLiteral("nv.settings.emailSupport"),
                                               [mail] { platform::openOutsideLink(mail); })));

    auto* seller = new QWidget;
    seller->setObjectName(QStringLiteral("nv.settings.seller"));
    auto* lines = nvVStack(2, {0, 12, 0, 12}, seller);
    // Without a seller (signed out, or not told yet) the pointer to the contact page stands in.
    const QStringList sellerLines = SettingsContent::sellerLines(m_support.seller() ? m_support.seller()->lines() : QStringList());
    // Each line is a label of its own; the accessible name below joins them with commas, so that
    // the block carries its whole text in one name.
    for (const QString& text : sellerLines)
        lines->addWidget(smallLine(text, NVRoleKey::text2, true));
    seller->setAccessibleName(nv::tr(QStringLiteral("mac.set.seller")) + sellerLines.join(QStringLiteral(", ")));
    section.addRow(seller);
    section.addRow(new NVHairline(Qt::Horizontal));

    // Picks only the hint about where the complaint will open; the press asks again in
    // makeComplaint().
    const bool inApp = SettingsContent::complaintInApp(m_state, SettingsContent::engineVersion());
    section.addRow(new NVSettingsRow(
        nv::tr(QStringLiteral("mac.set.makeComplaint")), nv::tr(QStringLiteral("mac.set.complaintSub")), true,
        QStringLiteral("text.bubble"),
        rowButton(nv::tr(QStringLiteral("mac.set.write")), QStringLiteral("nv.settings.makeComplaint"), [this] { makeComplaint(); },
                  nv::tr(inApp ? QStringLiteral("mac.set.opensComplaint") : QStringLiteral("mac.set.opensComplaintBrowser")))));
    section.addRow(new NVSettingsRow(
        nv::tr(QStringLiteral("growth.mac.about.lists")), nv::tr(QStringLiteral("growth.mac.about.listsSub")), true,
        QStringLiteral("list.bullet.rectangle"),
        linkButton(nv::tr(QStringLiteral("growth.mac.open")), QStringLiteral("nv.settings.lists"),
                   NVMakerPage::url(QStringLiteral("/norvale/lists")))));
    section.addRow(new NVSettingsRow(nv::tr(QStringLiteral("mac.set.suggestSite")), nv::tr(QStringLiteral("mac.set.suggestSiteSub")),
                                     true, std::nullopt,
                                     rowButton(nv::tr(QStringLiteral("mac.set.suggest")), QStringLiteral("nv.settings.suggest"),
                                               sheet(SettingsSheet::Kind::suggest))));
    section.addRow(new NVSettingsRow(nv::tr(QStringLiteral("mac.set.contact")), nv::tr(QStringLiteral("mac.set.contactSub")), true,
                                     std::nullopt, linkButton(openText, QStringLiteral("nv.settings.contact"), contactPage())));
    // The Board and the audit further down get a row only while the desk has a link for them.
    if (const auto board = m_support.boardURL()) {
        NVButton* button = linkButton(openText, QStringLiteral("nv.settings.board"), *board);
        button->setAccessibleDescription(nv::tr(QStringLiteral("mac.set.opensBoard")));
        section.addRow(new NVSettingsRow(nv::tr(QStringLiteral("mac.set.boardTitle")), nv::tr(QStringLiteral("mac.set.boardSub")),
                                         true, std::nullopt, button));
    }
    if (const auto audit = m_support.darkPatternURL())
        section.addRow(new NVSettingsRow(
            QuobiLocale::text(QStringLiteral("about.darkPatternAudit"), {}, QuobiLocale::current()), std::nullopt, true,
            std::nullopt,
            linkButton(QuobiLocale::text(QStringLiteral("common.open"), {}, QuobiLocale::current()),
                       QStringLiteral("nv.settings.darkPatterns"), *audit)));

    auto* foot = new QWidget;
    foot->setObjectName(QStringLiteral("nv.settings.supportFoot"));
    auto* column = nvVStack(8, {0, 12, 0, 12}, foot);
    QList<NVLinkRow::Link> links;
    for (const auto& link : SettingsContent::legalLinks())
        links << NVLinkRow::Link{link.first, link.second};
    column->addWidget(new NVLinkRow(links, foot));
    auto* notices = new NVButton(nv::tr(QStringLiteral("mac.set.openSource")),
                                 {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact, false}, foot);
    notices->setObjectName(QStringLiteral("nv.settings.openSource"));
    notices->setLabelLeading(true);
    // The clicked signal carries a bool that this handler does not take; Qt leaves it out.
    connect(notices, &QAbstractButton::clicked, this, sheet(SettingsSheet::Kind::openSource));
    column->addWidget(notices, 0, Qt::AlignLeft);
    // One line from four parts: the shown name, the application's version and build number, and
    // the engine version GuardState holds at the time of drawing.
    QLabel* version = smallLine(SettingsContent::versionLine(DemoTestBuild::shownName(), BuildConfig::appVersion(),
                                                             BuildConfig::buildNumber(), m_state.engineVersion()),
                                NVRoleKey::text3, false);
    version->setObjectName(QStringLiteral("nv.settings.version"));
    column->addWidget(version);
    section.addRow(foot);
}

} // namespace nv
