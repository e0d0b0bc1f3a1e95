/*
 * Stacks a head, a scroll area that takes the spare height and a foot whose button rejects the
 * dialog. The refunds part comes from a maker kept in one slot for the whole process, read once
 * while a sheet is built, so the maker must be set before the sheet is made.
 */
#include "gui/money/WalletLimitsSheet.h"

#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/wallet/MoneyStore.h"
#include "core/wallet/WalletLimitsDesk.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScrollArea.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiSheetHead.h"
#include "gui/money/WalletLimitsSection.h"

#include <QScrollArea>

namespace nv {

namespace {

WalletLimitsSheet::RefundsMaker& refundsMaker()
{
    // Built at the first call, so setting the maker does not depend on the order in which other
    // files' statics start.
    static WalletLimitsSheet::RefundsMaker maker;
    return maker;
}

} // namespace

void WalletLimitsSheet::setRefundsMaker(RefundsMaker maker)
{
    refundsMaker() = std::move(maker);
}

WalletLimitsSheet::WalletLimitsSheet(GuardState& state, QWidget* parent) : QDialog(parent)
{
    setModal(true);
    setObjectName(QStringLiteral("nv.limitsSheet"));
    const QString title = nv::tr(QStringLiteral("settings.spendLimits"));
    setWindowTitle(title);
    setAccessibleName(title);
    setFixedWidth(kWidth);
    setMinimumHeight(kMinHeight);
    setMaximumHeight(kMaxHeight);
    // Opens at the greatest height, 612; it can be made as low as 360, while the width stays at
    // 600.
    resize(kWidth, kMaxHeight);
    nvFill(this, NVRoleKey::canvas);
    nvRoot(this);

    auto* outer = nvVStack(0, {}, this);
    auto* head = new QWidget(this);
    nvVStack(0, {20, 20, 20, 20}, head)
        ->addWidget(new QuobiSheetHead(QStringLiteral("quobi_18_perched_singing"), title, std::nullopt, std::nullopt, 64, head));
    outer->addWidget(head);

    auto* scroll = new QScrollArea(this);
    auto* body = new QWidget(scroll);
    auto* column = nvVStack(24, {20, 0, 20, 16}, body);
    // No title here, as the sheet's head already shows one.
    column->addWidget(new WalletLimitsSection(state, false, MoneyStore::shared(), WalletLimitsDesk::shared(), body));
    if (refundsMaker()) {
        // The maker must return a widget: it is named and added without a null test.
        QWidget* refunds = refundsMaker()(state, body);
        refunds->setObjectName(QStringLiteral("topup-refunds"));
        column->addWidget(refunds);
    }
    // Keeps the sections at the top when they are shorter than the scroll area.
    column->addStretch(1);
    nvPlainScroll(scroll, body, NVScrollFill::content);
    outer->addWidget(scroll, 1);

    // In the language picked, else the automatic one.
    const QString language = QuobiLocale::picked().value_or(QuobiLocale::automatic());
    // Made without a parent; addLayout below hands it to the outer column.
    auto* foot = nvVStack(0, {20, 16, 20, 16});
    m_close = new NVButton(QuobiLocale::text(QStringLiteral("common.close"), {}, language),
                           {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true}, this);
    m_close->setObjectName(QStringLiteral("nv.limitsSheet.close"));
    connect(m_close, &QAbstractButton::clicked, this, &QDialog::reject);
    foot->addWidget(m_close);
    outer->addLayout(foot);
}

} // namespace nv
