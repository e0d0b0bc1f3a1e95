// The wallet offer of a sector card: the use-wallet button with the first
// price and the balance, a one-line note, a sign-in button, or nothing.
#pragma once

#include "core/display/NVWalletSlot.h"

#include <QWidget>

#include <functional>

namespace nv {

class NVWalletSlotView : public QWidget {
    Q_OBJECT
public:
    NVWalletSlotView(NVWalletSlot slot, std::function<void()> onUse, std::function<void()> onSignIn,
                     QWidget* parent = nullptr);
};

} // namespace nv
