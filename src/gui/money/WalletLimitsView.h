// The spending-limits card: a row for the day and one for the month, each
// with its name, the limit in force and one button per amount on offer (the
// one in force filled), a raise that waits, then the note and the outcome of
// the last change. Every choice is handed on; nothing is decided here.
#pragma once

#include "core/money/LimitsData.h"
#include "core/wallet/WalletLimitsDesk.h"

#include <QWidget>

#include <functional>

namespace nv {

class WalletLimitsView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kChoiceHeight = 44, kChoiceRadius = 14;

    WalletLimitsView(const LimitsData& data, bool showsTitle, const QString& status, bool busy,
                     std::function<void(WalletLimitsDesk::Kind, qint64)> onChoose, QWidget* parent = nullptr);

private:
    QWidget* row(const LimitsData::Row& row, WalletLimitsDesk::Kind kind, bool busy);

    std::function<void(WalletLimitsDesk::Kind, qint64)> m_onChoose;
};

} // namespace nv
