/*
 * Converts an age band to its text and back, with rawValue() as the one place that holds the
 * labels.
 */
#include "core/setup/NVSetupAge.h"

#include <array>

namespace nv::NVSetupAges {

QString rawValue(NVSetupAge age)
{
    switch (age) {
    case NVSetupAge::a18to24: return QStringLiteral("18-24");
    case NVSetupAge::a25to34: return QStringLiteral("25-34");
    case NVSetupAge::a35to44: return QStringLiteral("35-44");
    case NVSetupAge::a45plus: return QStringLiteral("45+");
    // Goes on to the return below, which also serves a value outside the enum.
    case NVSetupAge::notSaid: break;
    }
    return QStringLiteral("none");
}

std::optional<NVSetupAge> fromRawValue(const QString& raw)
{
    // A new band must be added to this array too, or its text will not be read back.
    for (NVSetupAge a : std::array{NVSetupAge::a18to24, NVSetupAge::a25to34, NVSetupAge::a35to44,
                                   NVSetupAge::a45plus, NVSetupAge::notSaid}) {
        if (rawValue(a) == raw)
            return a;
    }
    return std::nullopt;
}

std::optional<QString> group(NVSetupAge age)
{
    if (age == NVSetupAge::notSaid)
        return std::nullopt;
    return rawValue(age);
}

} // namespace nv::NVSetupAges
