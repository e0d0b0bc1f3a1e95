// The wallet's offer to open a blocked target with money: one press on a
// paid-door row that names the balance. Read as one button, its title and
// line, with the notice's hint.
#pragma once

#include "gui/kit/NVButtonStyle.h"
#include "gui/kit/QuobiTapButton.h"

#include <functional>

namespace nv {

class NVPaidDoorRow;

class NVUseWalletButton : public QuobiTapButton {
    Q_OBJECT
public:
    // `from` and `size` stay with the button; neither is drawn.
    NVUseWalletButton(const QString& from, const QString& balance, NVButtonStyle::Size size,
                      std::function<void()> action, QWidget* parent = nullptr);

    const QString& from() const { return m_from; }
    NVPaidDoorRow* row() const { return m_row; }

private:
    NVUseWalletButton(NVPaidDoorRow* row, const QString& from, std::function<void()> action, QWidget* parent);

    QString m_from;
    NVPaidDoorRow* m_row;
};

} // namespace nv
