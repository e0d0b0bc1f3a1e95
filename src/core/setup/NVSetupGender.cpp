/*
 * Maps the gender answer to its short text and back; reading compares against rawValue() itself,
 * so both directions agree, and an unknown text gives nothing, not notSaid.
 */
#include "core/setup/NVSetupGender.h"

namespace nv::NVSetupGenders {

QString rawValue(NVSetupGender gender)
{
    switch (gender) {
    case NVSetupGender::m: return QStringLiteral("m");
    case NVSetupGender::f: return QStringLiteral("f");
    case NVSetupGender::x: return QStringLiteral("x");
    case NVSetupGender::notSaid: break;
    }
    return QStringLiteral("none");
}

std::optional<NVSetupGender> fromRawValue(const QString& raw)
{
    for (NVSetupGender g : all) {
        if (rawValue(g) == raw)
            return g;
    }
    return std::nullopt;
}

} // namespace nv::NVSetupGenders
