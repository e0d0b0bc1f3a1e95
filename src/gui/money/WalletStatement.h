// The wallet statement card's content: column heads, one line per movement
// (day, picture, what happened with its reference, the signed amount),
// the empty line when there are none, and the closing balance. Every line
// keeps the same fixed widths for the day and the amount.
#pragma once

#include "core/money/StatementRowData.h"

#include <QList>
#include <QWidget>

namespace nv {

class WalletStatement : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kDateWidth = 74, kAmountWidth = 96, kDisc = 34, kIcon = 26;

    WalletStatement(const QList<StatementRowData>& rows, const QString& noRows, const QString& closing,
                    QWidget* parent = nullptr);
};

} // namespace nv
