// The details under the wallet statement: a disclosure button and, when
// open, the fine print (the tax line unless the top-up cards carry it, where
// the money can be spent, the refund introduction) and four links: the
// refund policy and the account's wallet page on the maker's site, the
// refunds, and the ways to pay.
#pragma once

#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class WalletDetails : public QWidget {
    Q_OBJECT
public:
    struct Lines {
        bool plusTax = false;
        QString taxLine;
        std::optional<QString> spendableOn;
    };

    WalletDetails(bool open, const Lines& lines, std::function<void()> toggle, std::function<void()> onRefunds,
                  std::function<void()> onPayments, QWidget* parent = nullptr);
};

} // namespace nv
