/*
 * Turns a wallet slot into at most one child widget, chosen by the slot's kind when the view is
 * built. The view keeps no copy of the slot, so another state needs a new view. Presses travel
 * from the child's click to the callback given for that kind.
 */
#include "gui/display/NVWalletSlotView.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/display/NVUseWalletButton.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVIcon.h"
#include "gui/kit/NVPalette.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"

#include <QBoxLayout>
#include <QLabel>

namespace nv {

namespace {

constexpr qreal kIconGap = 8, kIcon = 15, kLineGap = 1, kSecondLine = 12;

// The sign-in key: "signed out" over the never-only line, in one button.
class SignInButton : public NVButton {
public:
    // The base button gets an empty label, and two text widgets in a layout on top of it form the
    // face. The size methods below therefore have to take that layout into account.
    explicit SignInButton(QWidget* parent) : NVButton(QString(), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true}, parent)
    {
        setObjectName(QStringLiteral("nv.wallet.slotSignIn"));
        const QString first = nv::tr(QStringLiteral("wallet.signedOut"));
        const QString second = nv::tr(QStringLiteral("wallet.neverOnly"));
        setAccessibleName(first + QStringLiteral(". ") + second);
        auto* lines = nvVStack(kLineGap, {NVButtonStyle::kPadV, 8, NVButtonStyle::kPadV, 8 + NVButtonStyle::kMaxPress}, this);
        m_first = new NVRunsText(first, this);
        nvType(m_first, NV::Typography::bodyDesktop);
        m_first->setCentered(true);
        m_second = new NVRunsText(second, this);
        NVTextStyle small = NV::Typography::figure;
        small.size = kSecondLine;
        nvType(m_second, small);
        m_second->setColor(&NVPalette::text2);
        m_second->setCentered(true);
        for (NVRunsText* t : {m_first, m_second}) {
            // Presses on the words must pass through to the button beneath, or it would react just
            // around them.
            t->setAttribute(Qt::WA_TransparentForMouseEvents);
            // The button's accessible name already holds both lines.
            t->setDecorative(true);
            lines->addWidget(t);
        }
    }

    QSize sizeHint() const override
    {
        const QSize base = NVButton::sizeHint();
        // The base hint knows nothing of the two lines, so the taller of the base and the layout
        // decides.
        return {base.width(), std::max(base.height(), layout()->sizeHint().height())};
    }
    // Uses the full hinted height as the minimum, so that a tight layout cannot squeeze the two
    // lines together.
    QSize minimumSizeHint() const override { return {NVButton::minimumSizeHint().width(), sizeHint().height()}; }
    int heightForWidth(int width) const override
    {
        // A layout whose height does not depend on its width answers -1, and the larger value is
        // then the base button's.
        return std::max(NVButton::heightForWidth(width), layout()->heightForWidth(width));
    }

private:
    NVRunsText* m_first;
    NVRunsText* m_second;
};

} // namespace

NVWalletSlotView::NVWalletSlotView(NVWalletSlot slot, std::function<void()> onUse, std::function<void()> onSignIn,
                                   QWidget* parent)
    : QWidget(parent)
{
    auto* stack = nvVStack(0, {}, this);
    switch (slot.kind) {
    case NVWalletSlot::Kind::use:
        // The button appears even when onUse is empty; the check inside makes such a press do
        // nothing.
        stack->addWidget(new NVUseWalletButton(slot.from, slot.balance, NVButtonStyle::Size::regular, [onUse] {
            if (onUse)
                onUse();
        }, this));
        break;
    case NVWalletSlot::Kind::message: {
        auto* line = new QWidget(this);
        line->setObjectName(QStringLiteral("nv.wallet.slotMessage"));
        auto* row = nvHStack(kIconGap, {}, line);
        auto* icon = new NVIcon(NVIconKind::wallet, kIcon, false, true, line);
        row->addWidget(icon, 0, Qt::AlignVCenter);
        QLabel* note = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, line);
        note->setText(slot.text);
        // The stretch gives the note the width left beside the icon.
        row->addWidget(note, 1, Qt::AlignVCenter);
        line->setAccessibleName(slot.text);
        stack->addWidget(line);
        break;
    }
    case NVWalletSlot::Kind::signIn: {
        auto* button = new SignInButton(this);
        connect(button, &QAbstractButton::clicked, this, [onSignIn] {
            if (onSignIn)
                onSignIn();
        });
        stack->addWidget(button);
        break;
    }
    case NVWalletSlot::Kind::hidden:
        // Takes no room at all.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // The zero size holds even if a host makes the view visible again. The explicit hide()
        // also keeps it hidden when its parent is shown.
        setFixedSize(0, 0);
        hide();
        break;
    }
}

} // namespace nv
