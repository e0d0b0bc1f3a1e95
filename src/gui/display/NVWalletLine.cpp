/*
 * Lays out the wallet's words on the left and an optional open button on the right, all in the
 * constructor. The texts are fixed from then on, so a changed balance needs a new widget.
 */
#include "gui/display/NVWalletLine.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEyebrow.h"
#include "gui/kit/NVPalette.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"

#include <QBoxLayout>

namespace nv {

NVWalletLine::NVWalletLine(const QString& balance, std::function<void()> onOpen, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.walletLine"));
    const QString title = nv::tr(QStringLiteral("wallet.title"));
    const QString neverOnly = nv::tr(QStringLiteral("wallet.neverOnly"));
    // Holds the full texts, so nothing is lost to a listener when the eyebrow is shortened on
    // screen.
    setAccessibleName(title + QStringLiteral(". ") + balance + QStringLiteral(". ") + neverOnly);
    auto* row = nvHStack(kSpacing, {}, this);
    auto* words = new QWidget(this);
    auto* column = nvVStack(kStackGap, {}, words);
    auto* eyebrow = new NVEyebrow(title + QStringLiteral(" \u00B7 ") + neverOnly, words);
    // Where the button leaves too little room, the eyebrow ends in an ellipsis.
    eyebrow->setShrinks(1);
    column->addWidget(eyebrow, 0, Qt::AlignLeft);
    auto* amount = new NVRunsText(balance, words);
    amount->setObjectName(QStringLiteral("nv.walletLine.balance"));
    nvType(amount, NV::Typography::numeralM);
    amount->setColor(&NVPalette::money);
    // The amount stays on one line; the eyebrow is the part that gives way.
    amount->setWraps(false);
    column->addWidget(amount, 0, Qt::AlignLeft);
    // The words take the room the button leaves; the button keeps the trailing end.
    row->addWidget(words, 1, Qt::AlignVCenter);
    // Without an action no button is made and openButton() returns null, so callers must check it.
    if (onOpen) {
        m_open = new NVButton(nv::tr(QStringLiteral("mac.panel.openWallet")),
                              {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::regular, false}, this);
        m_open->setTrailingSymbol(QStringLiteral("chevron.right"), kChevron, kChevronGap, NVSymbols::Weight::semibold);
        m_open->setObjectName(QStringLiteral("nv.walletLine.open"));
        // The action was tested above before being moved in, so the call needs no check of its
        // own.
        connect(m_open, &QAbstractButton::clicked, this, [onOpen = std::move(onOpen)] { onOpen(); });
        row->addWidget(m_open, 0, Qt::AlignVCenter);
    }
}

} // namespace nv
