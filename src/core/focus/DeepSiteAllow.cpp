/*
 * Normalises typed text through the engine and works out what adding it would come to, returning a
 * new list and leaving the caller's unchanged.
 */
#include "core/focus/DeepSiteAllow.h"

#include "core/engine/EngineCustomList.h"

namespace nv::DeepSiteAllow {

std::optional<QString> normalize(const QString& typed)
{
    return Engine::normalizeDomain(typed);
}

Adding adding(const QString& typed, const QStringList& list)
{
    const std::optional<QString> domain = normalize(typed);
    if (!domain)
        return {Adding::Kind::invalid, {}};
    if (list.contains(*domain))
        return {Adding::Kind::listed, {}};
    // Nineteen sites leave room for one more; at twenty a new domain gets full, while a repeated
    // one was already answered as listed.
    if (list.size() < kMaxSites)
        return {Adding::Kind::added, list + QStringList{*domain}};
    return {Adding::Kind::full, {}};
}

} // namespace nv::DeepSiteAllow
