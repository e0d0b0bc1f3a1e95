/*
 * Builds a card of titled text blocks once, in the constructor, and keeps one slot at its end for
 * a row of links that can change later. The text comes from a static function that depends only on
 * the edition, while the links come from the support desk. Showing the widget asks the desk to
 * refresh its legal links, and the desk's change signal leads back to a rebuild of that row. The
 * row is replaced only when the computed list differs from the one on screen.
 */
#include "gui/account/SignUpNotice.h"

#include "core/accountdesks/SupportDesk.h"
#include "core/install/NVMakerPage.h"
#include "core/l10n/NVText.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVLinkRow.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"

namespace nv {

namespace {
const QString kTitle = QStringLiteral("What we keep and why");
} // namespace

QList<SignUpNotice::Block> SignUpNotice::blocks(bool testEdition)
{
    const QString deletePage = NVMakerPage::url(QStringLiteral("/norvale/delete-account"))
                                   .toString(QUrl::RemoveScheme)
                                   .mid(2);
    // The edition decides just the last line of the first block; the other text is the same for
    // both. The birth line is looked up by its key with the English given beside it, while the
    // rest are plain literals, so rewording that line means minding the key too.
    return {
        {QStringLiteral("What we keep about you"),
         {QStringLiteral("Your phone number or email, to sign you in and send receipts."),
          nv::trEn(QStringLiteral("mac.signup.birthLine"),
                   QStringLiteral("\"18 or older: yes\" and the date, and for 24 hours the age group your month and "
                                  "year of birth fall in. Never your month or year of birth.")),
          QStringLiteral("Your country, time zone and language, for prices, tax and when your free doors come back."),
          QStringLiteral("Each device you sign in on: its name, type, model and versions, and, except on iPhone and "
                         "iPad, whether protection is on."),
          QStringLiteral("Your rules: daily limits, the sites on your block list, filters and Focus Lock."),
          QStringLiteral("Your setup answers: how strict, and a level for each of six categories. Your age group, "
                         "where you live (country and state) and your name only if you gave them."),
          QStringLiteral("Minutes you use per site (YouTube, Instagram, Shorts and Reels) with when, counts of "
                         "stopped Shorts and Reels, and the free doors you use."),
          QStringLiteral("A score for each day (good, hard or neither), worked out by our server from what is listed "
                         "here, to adjust your next day's limits."),
          testEdition ? QStringLiteral("Detailed technical diagnostics, always on in Norvale Test, as the tester "
                                       "agreement says. They stop when you uninstall it.")
                      : QStringLiteral("Technical diagnostics (errors and self-checks) when we switch them on. More "
                                       "only if you say yes later.")}},
        {QStringLiteral("What we never collect"),
         {QStringLiteral("The pages you visit, video titles, searches, page content, screenshots, contacts, precise "
                         "location, or card and bank details.")}},
        {QStringLiteral("Why"),
         {QStringLiteral("One account, one daily budget and one wallet on all your devices; setting up Norvale from "
                         "your answers and suggesting settings; adjusting your limits to how your days go and keeping "
                         "that fair; payments and tax records; keeping Norvale secure.")}},
        {QStringLiteral("How long"),
         {QStringLiteral("Until you delete your account. Invoices, consent records, security logs, and wallet and door "
                         "records are kept longer where the law requires it.")}},
        {QStringLiteral("Your choices"),
         {QStringLiteral("Withdraw consent at any time by deleting your account: Settings › Account › Delete account, "
                         "or ")
              + deletePage
              + QStringLiteral(". See, export or correct your data, or complain to our grievance officer or the Data "
                               "Protection Board of India."),
          QStringLiteral("Change your setup answers, or remove your gender, your age group, where you live or your "
                         "name, at any time in Settings."),
          QStringLiteral("Switch off “Adjust my limit to how my days go” in Settings. Like every looser change, it "
                         "waits a random 3 to 4 days.")}},
    };
}

// Returns two links, or three when the board's page is known. A missing complaint form falls back
// to the contact page, so that link keeps a target, whereas a missing board page drops its link
// altogether.
QList<SignUpNotice::Link> SignUpNotice::choiceLinks(const std::optional<QUrl>& complaintForm,
                                                    const std::optional<QUrl>& board)
{
    QList<Link> links{
        {QStringLiteral("See, export or correct your data"), NVMakerPage::url(QStringLiteral("/norvale/legal/privacy#rights"))},
        {QStringLiteral("Complain to our grievance officer"),
         complaintForm.value_or(NVMakerPage::url(QStringLiteral("/norvale/legal/contact")))},
    };
    if (board)
        links.append({QStringLiteral("Data Protection Board of India"), *board});
    return links;
}

// The desk is held by reference and used again on later shows and changes, so it must outlive this
// widget.
SignUpNotice::SignUpNotice(bool testEdition, SupportDesk& support, QWidget* parent)
    : QWidget(parent), m_support(support)
{
    setObjectName(QStringLiteral("nv.signup.notice"));
    auto* outer = nvVStack(0, {}, this);
    auto* card = new NVCard(NVCardStyle::plain, kPad, QuobiTokens::Radius::card, false, this);
    card->setAccessibleName(kTitle);
    // Its lines wrap: the height follows the width, not the one-line hint.
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // An empty alignment lets the content layout fill the area it is given instead of shrinking to
    // its hint, which the wrapping lines need.
    card->content()->setAlignment(Qt::Alignment());
    card->content()->setSpacing(int(kBlockGap));
    for (const Block& block : blocks(testEdition)) {
        auto* box = new QWidget(card);
        auto* column = nvVStack(kLineGap, {}, box);
        auto* title = new NVRunsText(block.title, box);
        nvType(title, NV::Typography::label);
        title->setHeading(true);
        column->addWidget(title);
        for (const QString& text : block.lines) {
            // The dot stands apart so a wrapped line keeps under its own first word.
            auto* row = nvHStack(kDotGap);
            auto* dot = new NVRunsText(QStringLiteral("·"), box);
            dot->setDecorative(true);
            dot->setWraps(false);
            nvType(dot, NV::Typography::callout);
            dot->setColor(&NVPalette::text2);
            nvAdd(row, dot, Qt::AlignTop);
            auto* line = new NVRunsText(text, box);
            line->setObjectName(QStringLiteral("nv.signup.noticeLine"));
            nvType(line, NV::Typography::callout);
            line->setColor(&NVPalette::text2);
            // The stretch gives the text all the width the dot leaves, and that width decides
            // where it wraps.
            row->addWidget(line, 1);
            column->addLayout(row);
        }
        card->content()->addWidget(box);
    }
    // A lasting holder for the links. Only the row inside it is swapped, so the links keep their
    // indent and their place below the blocks however often they change.
    m_linkBox = new QWidget(card);
    nvHStack(0, {kLinksIndent, 0, 0, 0}, m_linkBox);
    card->content()->addWidget(m_linkBox);
    outer->addWidget(card);
    connect(&m_support, &SupportDesk::changed, this, &SignUpNotice::showLinks);
    showLinks();
}

void SignUpNotice::showLinks()
{
    // The desk's signal may come for reasons that leave these two URLs alone. Comparing the whole
    // list then keeps the existing row, and with it any keyboard focus there. On the first call
    // there is no row yet, so one is built whatever the list says.
    const QList<Link> links = choiceLinks(m_support.complaintFormURL(), m_support.boardURL());
    if (m_links && links == m_shown)
        return;
    m_shown = links;
    // Deleting the old row also takes it out of the layout, and on the first call the pointer is
    // null, which delete accepts. A pointer got earlier from linkRow() is dead after this, so
    // callers should ask again after a change.
    delete m_links;
    m_links = new NVLinkRow(links, m_linkBox);
    m_links->setObjectName(QStringLiteral("nv.signup.choiceLinks"));
    // The cast relies on nvHStack having given the holder a box layout in the constructor.
    static_cast<QBoxLayout*>(m_linkBox->layout())->addWidget(m_links, 1);
    updateGeometry();
}

void SignUpNotice::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Nothing is read back here: new links reach the row through the desk's changed signal.
    m_support.refreshLegal({});
}

} // namespace nv
