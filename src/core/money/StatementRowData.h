// One line of the wallet statement, in finished words: the day, what
// happened, its reference, the signed amount and the picture beside it.
#pragma once

#include <QString>

#include <optional>

namespace nv {

struct StatementRowData {
    QString id;
    QString date; // empty without a time
    QString entry;
    std::optional<QString> ref;
    QString amount; // empty when the amount cannot be written
    bool credit = false;
    QString icon;

    bool operator==(const StatementRowData&) const = default;
};

} // namespace nv
