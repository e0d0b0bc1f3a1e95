// One choice of a control that picks one value out of a few (a segmented
// control, a menu field, limit tiles): the value handed back to the caller
// and the title shown for it, already in the user's language.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace nv {

struct NVChoice {
    QVariant value;
    QString title;

    bool operator==(const NVChoice&) const = default;
};

// The position of the first choice holding `value`; -1 when none does or the value is null.
inline qsizetype nvChoiceIndex(const QList<NVChoice>& choices, const QVariant& value)
{
    if (!value.isValid())
        return -1;
    for (qsizetype i = 0; i < choices.size(); ++i)
        if (choices.at(i).value == value)
            return i;
    return -1;
}

} // namespace nv
