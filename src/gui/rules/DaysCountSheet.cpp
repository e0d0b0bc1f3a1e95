/*
 * Builds a sheet that explains how days are counted, from the numbers the caller passes and
 * whether the wallet runs. `make` stacks a card of picture rows, a card of headed sections ending
 * in a link to the privacy notice, and a close button, and returns the sheet without showing it.
 * The picture rows come from catalog text in markdown, turned into HTML for the labels. Once
 * closed, the sheet deletes itself and tells the caller through a callback.
 */
#include "gui/rules/DaysCountSheet.h"

#include "core/account/LegalInfo.h"
#include "core/l10n/NVText.h"
#include "gui/design/NV.h"
#include "gui/design/NVTypeExtra.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVFitSheet.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVTextLink.h"
#include "gui/kit/QuobiArt.h"
#include "gui/kit/QuobiSheetHead.h"
#include "platform/UrlOpener.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace nv {

namespace {

// Our own catalog text in markdown, shown with its emphasis and no live
// links; text that does not read as markdown stays as written.
QString markdownHtml(const QString& text)
{
    QTextDocument doc;
    doc.setMarkdown(text, QTextDocument::MarkdownDialectCommonMark);
    // The caller shows the result as rich text, so text returned unconverted has to be escaped, or
    // a plain "<" in it could be read as the start of a tag.
    if (doc.isEmpty())
        return text.toHtmlEscaped();
    QString html = doc.toHtml();
    return html;
}

// Derived from the built-in legal page by adding to its path: a path of /legal becomes
// /legal/privacy, with daily-score as the fragment.
QUrl privacyNotice()
{
    QUrl url = LegalInfo::builtInPage();
    url.setPath(url.path() + QStringLiteral("/privacy"));
    url.setFragment(QStringLiteral("daily-score"));
    return url;
}

} // namespace

// Gives the rows in display order: three of them, or four when the wallet runs and the paid row
// comes second.
QList<DaysCountRows::Row> DaysCountRows::rows(const NVAdjustNumbers& n, bool walletRuns)
{
    QList<Row> out;
    out << Row{QStringLiteral("prop_05_golden_feather_streak"), nv::tr(QStringLiteral("days.free"))};
    if (walletRuns)
        out << Row{QStringLiteral("prop_10_gold_coin"), nv::tr(QStringLiteral("days.paid"))};
    // The fixed sentence is given no numbers, so it is used just for 3 days and 10 minutes
    // together. With 4 days and 10 minutes, both numbers go into the other text. The hard row
    // below works the same way with 2 and 5.
    out << Row{QStringLiteral("quobi_19_victory_dance"),
               n.goodDays == 3 && n.rewardMinutes == 10
                   ? nv::tr(QStringLiteral("days.good"))
                   : nv::tr(QStringLiteral("mac.days.goodN"), QString::number(n.goodDays), QString::number(n.rewardMinutes))};
    out << Row{QStringLiteral("quobi_02_sad_tear"),
               n.hardDays == 2 && n.tightenMinutes == 5
                   ? nv::tr(QStringLiteral("days.hard"))
                   : nv::tr(QStringLiteral("mac.days.hardN"), QString::number(n.hardDays), QString::number(n.tightenMinutes))};
    return out;
}

DaysCountRows::DaysCountRows(const NVAdjustNumbers& numbers, bool walletRuns, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.days.rows"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    for (const Row& row : rows(numbers, walletRuns)) {
        auto* line = new QWidget(this);
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(12);
        h->addWidget(new QuobiArt(row.picture, 40, 40, false, line), 0, Qt::AlignVCenter);
        QLabel* text = NVDisplayText::productLabel(NV::Typography::bodyDesktop, NVRoleKey::text, true, line);
        text->setTextFormat(Qt::RichText);
        // Emphasis is kept but links stay dead: the label reacts to neither mouse nor keys,
        // whatever the converted text holds.
        text->setOpenExternalLinks(false);
        text->setTextInteractionFlags(Qt::NoTextInteraction);
        text->setText(markdownHtml(row.text));
        h->addWidget(text, 1);
        // Turned back from HTML to plain words, so that a screen reader does not get the tags.
        line->setAccessibleName(QTextDocumentFragment::fromHtml(text->text()).toPlainText());
        column->addWidget(line);
    }
}

// The caller has to show the sheet and must not use the pointer after it closes, because the sheet
// is deleted then. `closed` may be empty.
NVFitSheet* DaysCountSheet::make(const NVAdjustNumbers& numbers, bool walletRuns, bool whole,
                                 std::function<void()> closed, QWidget* parent)
{
    auto* head = new QWidget;
    auto* headColumn = new QVBoxLayout(head);
    headColumn->setContentsMargins(32, 24, 32, 12);
    headColumn->addWidget(new QuobiSheetHead(QStringLiteral("quobi_07_proud"), nv::tr(QStringLiteral("days.title")),
                                             std::nullopt, std::nullopt, 64));

    auto* body = new QWidget;
    auto* content = new QVBoxLayout(body);
    content->setContentsMargins(32, 0, 32, 8);
    content->setSpacing(16);
    auto* rowsCard = new NVCard(NVCardStyle::plain, 16, 14);
    rowsCard->content()->addWidget(new DaysCountRows(numbers, walletRuns));
    content->addWidget(rowsCard);
    auto* rule = new NVCard(NVCardStyle::plain, 16, 14);
    rule->content()->setSpacing(12);
    QLabel* lead = NVDisplayText::productLabel(NV::Typography::bodyDesktop, NVRoleKey::text2, true);
    lead->setText(nv::tr(QStringLiteral("daysCount.lead")));
    rule->content()->addWidget(lead);
    for (const auto& [heading, text] : NVAdjustCopy::sections(numbers, walletRuns)) {
        auto* pair = new QVBoxLayout;
        pair->setSpacing(4);
        QLabel* h = NVDisplayText::productLabel(NV::TypeExtra::strong, NVRoleKey::text, true);
        h->setText(heading);
        NVAccessible::markHeading(h);
        QLabel* b = NVDisplayText::productLabel(NV::Typography::bodyDesktop, NVRoleKey::text2, true);
        b->setText(text);
        pair->addWidget(h);
        pair->addWidget(b);
        rule->content()->addLayout(pair);
    }
    // A copy, so the shared callout style keeps its own size.
    NVTextStyle small = NV::Typography::callout;
    small.size = 12;
    // The link gets an empty URL and a callback instead, so the notice's URL is put together on
    // the click.
    rule->content()->addWidget(new NVTextLink(nv::tr(QStringLiteral("link.privacy_notice_title")), QUrl(),
                                              NVInk(NV::Role::text2), small,
                                              [] { platform::openOutsideLink(privacyNotice()); },
                                              QStringLiteral("Opens in your browser")),
                               0, Qt::AlignLeft);
    content->addWidget(rule);

    auto* foot = new QWidget;
    auto* footColumn = new QVBoxLayout(foot);
    footColumn->setContentsMargins(32, 16, 32, 16);
    auto* close = new NVButton(nv::tr(QStringLiteral("common.close")),
                               {NVButtonStyle::Kind::primary, NVButtonStyle::Size::regular, true});
    footColumn->addWidget(close);

    auto* sheet = new NVFitSheet(600, 0, 0, whole, {}, head, body, foot, parent);
    nvFill(sheet, NVRoleKey::canvas);
    // Its window and a screen reader name it after its heading, not after the program.
    sheet->setAccessibleName(nv::tr(QStringLiteral("days.title")));
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(close, &QAbstractButton::clicked, sheet, &QDialog::reject);
    // Tied to finished and not to the close button, because the dialog can also end in other ways.
    // Calling an empty std::function throws, hence the test. The callback is moved into the
    // lambda, so it lives as long as this connection.
    QObject::connect(sheet, &QDialog::finished, sheet, [closed = std::move(closed)] {
        if (closed)
            closed();
    });
    return sheet;
}

} // namespace nv
