// The spending-limits card: a row for the day and one for the month, each
// with its name, the limit in force and one button per amount on offer (the
// one in force filled), a raise that waits, then the note and the outcome of
// the last change. Every choice is handed on; nothing is decided here.
#pragma once

#include "core/money/LimitsData.h"
#include "core/wallet/WalletLimitsDesk.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace nv {

class LimitChoice;
class QuobiText;

class WalletLimitsView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kChoiceHeight = 44, kChoiceRadius = 14;

    WalletLimitsView(const LimitsData& data, bool showsTitle, const QString& status, bool busy,
                     std::function<void(WalletLimitsDesk::Kind, qint64)> onChoose, QWidget* parent = nullptr);

    // Shows new figures in the same card: the buttons stay, so the one with
    // the keyboard focus keeps it; only a changed set of amounts makes its row's buttons again.
    void setInputs(const LimitsData& data, const QString& status, bool busy);

private:
    struct RowParts {
        WalletLimitsDesk::Kind kind;
        QWidget* head = nullptr;
        QuobiText* title = nullptr;
        QuobiText* current = nullptr;
        QWidget* choices = nullptr;
        QList<LimitChoice*> buttons = {};
        QuobiText* pending = nullptr;
    };

    QWidget* row(RowParts& parts, QWidget* parent);
    void showRow(RowParts& parts, const LimitsData::Row& row, bool busy);

    std::function<void(WalletLimitsDesk::Kind, qint64)> m_onChoose;
    RowParts m_day{WalletLimitsDesk::Kind::day};
    RowParts m_month{WalletLimitsDesk::Kind::month};
    QuobiText* m_title = nullptr;
    QuobiText* m_note = nullptr;
    QuobiText* m_status = nullptr;
    bool m_busy = false;
    // The choice that held the keys when a change disabled it, and where Qt sent them then.
    QPointer<QWidget> m_keysBack, m_keysWentTo;
    bool m_keysByKeyboard = false;
};

} // namespace nv
