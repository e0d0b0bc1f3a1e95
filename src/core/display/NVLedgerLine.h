// One row of a ledger table (a statement of allowance or money entries),
// with every text ready to show.
#pragma once

#include <QString>
#include <QUuid>

#include <optional>

namespace nv {

struct NVLedgerLine {
    // How the table styles the row: money amounts in the money colour,
    // refused ones dimmed.
    enum class Kind { normal, money, refused, opening, new_ };

    QUuid id;
    QString time;
    std::optional<QString> timeSecond;
    QString entry;
    std::optional<QString> note;
    std::optional<QString> ref;
    QString amount;
    Kind kind = Kind::normal;
    std::optional<QString> spokenAmount;

    bool operator==(const NVLedgerLine&) const = default;
};

} // namespace nv
