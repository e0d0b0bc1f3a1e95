#include "gui/money/WalletDetails.h"

#include "core/install/NVMakerPage.h"
#include "core/l10n/NVText.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFlowLayout.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiLink.h"
#include "gui/kit/QuobiTapButton.h"
#include "gui/kit/QuobiText.h"

namespace nv {

namespace {

namespace T = QuobiTokens::Typography;
constexpr qreal kDetailsMinTap = 44;

QuobiLink* link(QuobiLink* l, const char* name)
{
    l->setQuobiStyle(T::label);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

WalletDetails::WalletDetails(bool open, const Lines& lines, std::function<void()> toggle,
                             std::function<void()> onRefunds, std::function<void()> onPayments, QWidget* parent)
    : QWidget(parent)
{
    auto* column = nvVStack(8, {}, this);
    const QString title = nv::tr(QString::fromLatin1(open ? "wallet3.detailsHide" : "wallet3.details"));
    auto* face = new QWidget;
    auto* row = nvHStack(6, {}, face);
    // A chevron that points down while open.
    auto* chevron = new QuobiText(QString(open ? u'\u25BE' : u'\u25B8'), T::label, &QuobiColors::accentInk, face);
    chevron->setWraps(false);
    chevron->setDecorative(true);
    row->addWidget(chevron, 0, Qt::AlignVCenter);
    auto* label = new QuobiText(title, T::label, &QuobiColors::accentInk, face);
    label->setWraps(false);
    row->addWidget(label, 0, Qt::AlignVCenter);
    row->addStretch(1);
    face->setMinimumHeight(int(kDetailsMinTap));
    auto* header = new QuobiTapButton(face, 8, this);
    header->setObjectName(QStringLiteral("nv.wallet.details"));
    header->setAccessibleName(title);
    header->setCheckable(false);
    connect(header, &QAbstractButton::clicked, this, [toggle = std::move(toggle)] { toggle(); });
    column->addWidget(header);
    if (!open)
        return;

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("nv.wallet.detailsBody"));
    auto* fine = nvVStack(8, {}, body);
    if (!lines.plusTax)
        fine->addWidget(new QuobiText(lines.taxLine, T::small, &QuobiColors::ink2, body));
    if (lines.spendableOn)
        fine->addWidget(new QuobiText(*lines.spendableOn, T::small, &QuobiColors::ink2, body));
    fine->addWidget(new QuobiText(nv::tr(QStringLiteral("wallet.refundIntro")), T::small, &QuobiColors::ink2, body));
    auto* links = new QWidget(body);
    auto* flow = new NVFlowLayout(16, 6, links);
    flow->addWidget(link(new QuobiLink(nv::tr(QStringLiteral("wallet.refund")),
                                       NVMakerPage::url(QStringLiteral("/norvale/legal/refunds")), links),
                         "nv.wallet.link.refundPolicy"));
    flow->addWidget(link(new QuobiLink(nv::tr(QStringLiteral("wallet.refundsTitle")),
                                       NVMakerPage::accountPage(QStringLiteral("/wallet")), links),
                         "nv.wallet.link.account"));
    flow->addWidget(link(new QuobiLink(nv::tr(QStringLiteral("mac.refund.title")), std::move(onRefunds), {}, links),
                         "nv.wallet.link.refunds"));
    flow->addWidget(link(new QuobiLink(nv::tr(QStringLiteral("mac.pay.title")), std::move(onPayments), {}, links),
                         "nv.wallet.link.payments"));
    fine->addWidget(links);
    column->addWidget(body);
}

} // namespace nv
