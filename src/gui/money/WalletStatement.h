// The wallet statement card's content: column heads, one line per movement
// (day, picture, what happened with its reference, the signed amount),
// the empty line when there are none, and the closing balance. Every line
// keeps the same widths for the day and the amount: at least the set ones,
// and as wide as the widest day or amount at the text size in force.
#pragma once

#include "core/money/StatementRowData.h"

#include <QList>
#include <QWidget>

namespace nv {

class QuobiText;

class WalletStatement : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kDateWidth = 74, kAmountWidth = 96, kDisc = 34, kIcon = 26;

    WalletStatement(const QList<StatementRowData>& rows, const QString& noRows, const QString& closing,
                    QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    // Gives each column the width of its widest text.
    void fitColumns();

    QList<QuobiText*> m_dates;
    QList<QuobiText*> m_amounts;
    // Holds the closing line's words under the entries.
    QWidget* m_closingGap = nullptr;
};

} // namespace nv
