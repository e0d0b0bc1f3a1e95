// The details under the wallet statement: a disclosure button and, when
// open, the fine print (the tax line unless the top-up cards carry it, where
// the money can be spent, the refund introduction) and four links: the
// refund policy and the account's wallet page on the maker's site, the
// refunds, and the ways to pay. Opening and closing fade the fine print and
// turn the chevron by a quarter; the view stays and follows new lines.
#pragma once

#include "gui/design/Animation.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class QuobiLink;
class QuobiTapButton;
class QuobiText;

class WalletDetails : public QWidget {
    Q_OBJECT
public:
    struct Lines {
        bool plusTax = false;
        QString taxLine;
        std::optional<QString> spendableOn;
        bool operator==(const Lines&) const = default;
    };

    WalletDetails(bool open, std::function<void()> toggle, std::function<void()> onRefunds,
                  std::function<void()> onPayments, QWidget* parent = nullptr);

    void setLines(const Lines& lines);
    // Opens or closes, fading the fine print and turning the chevron over the animation.
    void setOpen(bool open, const Animation& animation);
    bool isOpen() const { return m_open; }
    // The fixed words again, in the language now chosen.
    void retitle();
    // The chevron's turn now, in degrees: 0 closed, 90 open.
    qreal chevronTurn() const;

private:
    bool m_open = false;
    Lines m_lines;
    QuobiTapButton* m_header = nullptr;
    QuobiText* m_title = nullptr;
    QWidget* m_chevron = nullptr;
    QWidget* m_body = nullptr;
    QuobiText* m_tax = nullptr;
    QuobiText* m_spendable = nullptr;
    QuobiText* m_intro = nullptr;
    QuobiLink* m_policy = nullptr;
    QuobiLink* m_account = nullptr;
    QuobiLink* m_refunds = nullptr;
    QuobiLink* m_payments = nullptr;
};

} // namespace nv
