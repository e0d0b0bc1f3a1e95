// The sheet in which the person changes the daily and monthly spending
// limits and, below them, asks for refunds of recent top-ups: the mascot
// header, the two sections in a scroll area, and a close button (Escape).
#pragma once

#include <QDialog>

#include <functional>

namespace nv {

class GuardState;
class NVButton;

class WalletLimitsSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 600, kMinHeight = 360, kMaxHeight = 612;

    // Makes the top-up refunds section, whose desk lives elsewhere; none leaves its place empty.
    using RefundsMaker = std::function<QWidget*(GuardState& state, QWidget* parent)>;
    static void setRefundsMaker(RefundsMaker maker);

    explicit WalletLimitsSheet(GuardState& state, QWidget* parent = nullptr);

    NVButton* closeButton() const { return m_close; }

private:
    NVButton* m_close = nullptr;
};

} // namespace nv
