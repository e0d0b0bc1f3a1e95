#include "gui/display/NVWalletSlotView.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVStack.h"

namespace nv {

NVWalletSlotView::NVWalletSlotView(NVWalletSlot slot, std::function<void()> onUse, std::function<void()> onSignIn,
                                   QWidget* parent)
    : QWidget(parent)
{
    auto* stack = nvVStack(0, {}, this);
    const NVButtonStyle style{NVButtonStyle::Kind::spend, NVButtonStyle::Size::regular, true};
    switch (slot.kind) {
    case NVWalletSlot::Kind::use: {
        const QString text = slot.from.isEmpty() ? slot.balance : slot.from + QStringLiteral(" \u00B7 ") + slot.balance;
        auto* button = new NVButton(text, style, this);
        connect(button, &QAbstractButton::clicked, this, [onUse] {
            if (onUse)
                onUse();
        });
        stack->addWidget(button);
        break;
    }
    case NVWalletSlot::Kind::message: {
        QLabel* note = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, this);
        note->setText(slot.text);
        stack->addWidget(note);
        break;
    }
    case NVWalletSlot::Kind::signIn: {
        auto* button = new NVButton(nv::tr(QStringLiteral("wallet.signedOut")) + QStringLiteral(" \u00B7 ")
                                        + nv::tr(QStringLiteral("wallet.neverOnly")),
                                    style, this);
        connect(button, &QAbstractButton::clicked, this, [onSignIn] {
            if (onSignIn)
                onSignIn();
        });
        stack->addWidget(button);
        break;
    }
    case NVWalletSlot::Kind::hidden:
        hide();
        break;
    }
}

} // namespace nv
