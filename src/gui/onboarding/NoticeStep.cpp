/*
 * Builds the notice page in one pass from the Facts it is given: either the administrator hand-off
 * alone, or a column of heading, cards, warnings and a closing line. The class has no way to take
 * new facts later, so a change in them needs a new NoticeStep. The small functions at the top make
 * the labels and cards, and the constructor decides which of them appear and in what order. The
 * test edition gets a shorter page with its own title.
 */
#include "gui/onboarding/NoticeStep.h"

#include "core/install/NVInstallNotice.h"
#include "core/install/NVMakerPage.h"
#include "core/l10n/NVText.h"
#include "core/onboarding/OnboardingModel.h"
#include "core/setup/NVSetupCopy.h"
#include "core/shell/NVLinks.h"
#include "gui/design/NVColors.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVAlertBanner.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVLinkRow.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSymbols.h"
#include "gui/kit/NVTextLink.h"
#include "gui/onboarding/AdminHandoffView.h"
#include "gui/onboarding/OnboardingText.h"

#include <QLabel>

namespace nv {

namespace {
// The label is only given a parent here; placing it in a layout is left to the caller.
QLabel* text(const NVTextStyle& style, NVRoleKey ink, const QString& words, QWidget* parent)
{
    QLabel* label = NVDisplayText::productLabel(style, ink, true, parent);
    label->setText(words);
    return label;
}

// The shared frame of the notice's cards; read as one element with its parts inside.
QVBoxLayout* card(QVBoxLayout* column, QWidget* parent, const QString& name)
{
    // The card itself has no padding; the body inside carries the 16 point margins and the
    // spacing. The card is already in the column when this returns, and the returned layout is the
    // inner one, for the caller to fill.
    auto* c = new NVCard(NVCardStyle::plain, 0, NoticeStep::kCardRadius, false, parent);
    c->setObjectName(name);
    auto* body = new QWidget(c);
    auto* stack = nvVStack(NoticeStep::kCardSpacing,
                           {NoticeStep::kCardPadding, NoticeStep::kCardPadding, NoticeStep::kCardPadding,
                            NoticeStep::kCardPadding},
                           body);
    c->content()->addWidget(body);
    column->addWidget(c);
    return stack;
}

QLabel* heading(const QString& words, QWidget* parent)
{
    QLabel* label = text(NV::Typography::label, NVRoleKey::text, words, parent);
    // Marks the label for assistive technology, which cannot tell a heading from its type style.
    NVAccessible::markHeading(label);
    return label;
}

// One line of what installing means, after an accent check mark.
QWidget* meaningRow(const QString& line, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* h = nvHStack(NoticeStep::kCardSpacing, {}, row);
    auto* mark = new QLabel(row);
    const NVViewEnv env = NVViewEnv::of(parent);
    const int side = int(NoticeStep::kCheckSize);
    // Drawn at twice the size and then declared as 2x, so a 30 pixel image fills the 15 point
    // label and stays sharp on dense screens. The accent colour is fixed in the image when the row
    // is made.
    QImage image = NVSymbols::image(QStringLiteral("checkmark.circle.fill"), side * 2, env.resolve(env.palette.accent));
    image.setDevicePixelRatio(2);
    mark->setPixmap(QPixmap::fromImage(image));
    mark->setFixedSize(side, side);
    // Aligned to the top, the mark stays beside the first line when the text wraps; the stretch of
    // 1 gives the text the remaining width.
    h->addWidget(mark, 0, Qt::AlignTop);
    h->addWidget(text(NV::Typography::callout, NVRoleKey::text, line, row), 1);
    return row;
}
} // namespace

NoticeStep::NoticeStep(OnboardingModel& model, const Facts& facts, const Block& recommended, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.setup.notice"));
    auto* column = nvVStack(kSpacing, {}, this);
    // The hand-off replaces the page, so this returns before the recommended block is asked for.
    // The stretch keeps the hand-off at the top.
    if (!showsNotice(facts)) {
        column->addWidget(new AdminHandoffView(this));
        column->addStretch(1);
        return;
    }
    const QString language = OnboardingText::language();
    // Looks a key up in the language read once above. It holds that string by reference, so it
    // must not outlive this constructor.
    const auto tl = [&language](const char* key) { return nv::tr(QString::fromLatin1(key), inLanguage(language)); };

    // The maker may be empty and may also return null; either way the page goes on without the
    // block.
    if (recommended)
        if (QWidget* block = recommended(model, this))
            column->addWidget(block);

    // The heading group.
    auto* head = new QWidget(this);
    auto* headColumn = nvVStack(kHeadSpacing, {}, head);
    // The test edition uses the certificate's title for the whole page, which is why its
    // certificate card below has no heading of its own.
    const QString title = facts.testEdition
        ? NVSetupCopy::certificateTitle(OnboardingModel::productName(true))
        : NVInstallNotice::shown(NVInstallNotice::kTitle, language);
    QLabel* titleLabel = text(NV::Typography::displayM, NVRoleKey::text, title, head);
    titleLabel->setObjectName(QStringLiteral("nv.setup.noticeTitle"));
    NVAccessible::markHeading(titleLabel);
    headColumn->addWidget(titleLabel);
    // A copy of the body style, so that the size of 16 applies to this line alone.
    NVTextStyle sub = NV::Typography::body;
    sub.size = kSubSize;
    headColumn->addWidget(text(sub, NVRoleKey::text2, tl("mac.install.sub.adultVpnOk"), head));
    column->addWidget(head);

    // The test edition skips both cards: what installing means, and the removal terms with the
    // help, consent and privacy lines and their links.
    if (!facts.testEdition) {
        QVBoxLayout* means = card(column, this, QStringLiteral("nv.setup.whatThisMeans"));
        means->addWidget(heading(tl("mac.install.means.title"), this));
        for (const QString& line : NVInstallNotice::meaning(language))
            means->addWidget(meaningRow(line, this));

        QVBoxLayout* before = card(column, this, QStringLiteral("nv.setup.beforeYouInstall"));
        before->addWidget(text(NV::Typography::callout, NVRoleKey::text2,
                               NVInstallNotice::shown(NVInstallNotice::kRemoval, language), this));
        QLabel* help = text(NV::Typography::callout, NVRoleKey::text2,
                            nv::tr(QStringLiteral("mac.install.help"), NVLinks::supportAddress(), inLanguage(language)),
                            this);
        // Selectable by mouse and keyboard, so the support address can be copied out of the
        // sentence.
        help->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        before->addWidget(help);
        NVTextStyle consent = NV::Typography::callout;
        consent.face = NV::FontFace::sansMedium;
        before->addWidget(text(consent, NVRoleKey::text, NVInstallNotice::shown(NVInstallNotice::kConsent, language), this));
        before->addWidget(text(NV::Typography::callout, NVRoleKey::text2, tl("mac.install.privacyLine"), this));
        // The privacy link comes first, followed by the notice's own links in the order it gives
        // them.
        QList<NVLinkRow::Link> links{{tl("mac.signup.privacy"), NVMakerPage::url(QStringLiteral("/norvale/legal/privacy"))}};
        for (const auto& [title, url] : NVInstallNotice::links())
            links << NVLinkRow::Link{NVInstallNotice::shown(title, language), url};
        before->addWidget(new NVLinkRow(links, this));
    }

    // The certificate card.
    QVBoxLayout* cert = card(column, this, QStringLiteral("nv.setup.certificate"));
    // Left out in the test edition, where the page title above already says the same words.
    if (!facts.testEdition)
        cert->addWidget(heading(NVSetupCopy::certificateTitle(OnboardingModel::productName(false)), this));
    cert->addWidget(text(NV::Typography::callout, NVRoleKey::text2,
                         NVSetupCopy::certificateBody(OnboardingModel::productName(facts.testEdition)), this));
    cert->addWidget(text(NV::Typography::callout, NVRoleKey::text2, nv::tr(QStringLiteral("mac.cert.never")), this));
    NVTextStyle linkStyle = NV::Typography::callout;
    linkStyle.size = kCertLinkSize;
    auto* how = new NVTextLink(nv::tr(QStringLiteral("link.how_norvale_works")),
                               NVMakerPage::url(QStringLiteral("/norvale/how-it-works#permission-computer-certificate")),
                               NVInk(NV::Role::text2), linkStyle, {}, nv::tr(QStringLiteral("mac.link.opensBrowser")), this);
    how->setObjectName(QStringLiteral("nv.setup.certLink"));
    // In a row of its own: an aligned item would keep the card from fitting its wrapped lines.
    auto* linkRow = nvHStack(0);
    linkRow->addWidget(how);
    // Takes the spare width, so the link keeps to the left at its own size.
    linkRow->addStretch(1);
    cert->addLayout(linkRow);

    // This warning and the next are independent and can both show. OnboardingFooter disables its
    // Install button while the screen reports the same condition, and this banner tells the person
    // what to do about it.
    if (facts.translocated) {
        auto* move = new NVAlertBanner(tl("mac.setup.moveLead"), tl("mac.setup.moveText"), {}, {}, this);
        move->setObjectName(QStringLiteral("nv.setup.moveBanner"));
        column->addWidget(move);
    }
    // Reached without admin only when adminHere is set, since showsNotice let the page through.
    // The warning is thus for someone who said an administrator is at the machine.
    if (!facts.admin) {
        auto* notAdmin = new NVAlertBanner(tl("mac.setup.notAdminLead"), tl("mac.setup.notAdminText"), {}, {}, this);
        notAdmin->setObjectName(QStringLiteral("nv.setup.notAdminBanner"));
        column->addWidget(notAdmin);
    }
    column->addWidget(text(NV::Typography::bodyDesktop, NVRoleKey::text2, tl("mac.setup.passwords2"), this));
    // Keeps the page at the top when the window is taller than its content.
    column->addStretch(1);
}

} // namespace nv
