// A localised sentence whose values are marked by index (U+0001, the index
// in digits, U+0001), so translations may put them in any order; `make`
// swaps each marker for its value and says which runs are bold. Also the
// tile picture of each area.
#pragma once

#include "core/money/NVAppTile.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

namespace NVLineText {

struct Run {
    QString text;
    bool bold = false;
    bool operator==(const Run&) const = default;
};

// Marker i, to pass as an argument of a localised sentence.
QString marker(int index);

// The runs of `text` with each well-formed marker replaced by its value,
// bold unless `boldOnly` is given and lacks its index. A lone U+0001 is
// dropped; a marker that names no value is dropped and its digits stay.
QList<Run> make(const QString& text, const QStringList& values, const std::optional<QSet<int>>& boldOnly = {});

} // namespace NVLineText

} // namespace nv
