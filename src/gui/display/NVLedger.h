// A titled ledger of timed entries: the column heads, a double rule, one row
// per line with its dotted rule, and the closing total. Its reference column
// shows only where the width and a standard text size leave room for it.
#pragma once

#include "core/display/NVLedgerLine.h"

#include <QList>
#include <QWidget>

#include <optional>

namespace nv {

class NVFirstThatFits;

class NVLedger : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kTitleGap = 12, kHeadGap = 10, kTimeWidth = 56, kRefWidth = 92, kAmountWidth = 70,
                           kCellGap = 12, kRowPad = 12, kFootGap = 14, kRefsMinWidth = 520, kSmallSize = 12,
                           kAmountSize = 14;

    struct Fields {
        QString title;
        std::optional<QString> titleItalic;
        std::optional<QString> caption;
        QString firstColumn;
        QList<NVLedgerLine> lines;
        QString footLabel;
        QString footValue;
        bool footIsMoney = false;
        std::optional<QString> footSpoken;
        bool showRefs = false;
    };

    explicit NVLedger(Fields fields, QWidget* parent = nullptr);

    // Whether the table shown now has the reference column.
    bool refsShown() const;
    // What a screen reader hears for a row, and for the foot.
    static QString spokenRow(const NVLedgerLine& line);
    QString spokenFoot() const;

protected:
    bool event(QEvent* event) override;

private:
    void rebuild();
    QWidget* table(bool refs, QWidget* parent);
    QWidget* row(const NVLedgerLine& line, bool refs, QWidget* parent);

    Fields m_fields;
    NVFirstThatFits* m_tables = nullptr;
    bool m_firstHasRefs = false;
};

} // namespace nv
