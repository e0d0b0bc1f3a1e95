/*
 * Runs three replaceable yes-or-no checks and gives back the first that fails, so tests can pass
 * their own functions in place of the live ones.
 */
#include "core/selftest/NVProtectionTest.h"

#include "core/engine/BlockPageProbe.h"
#include "core/engine/Engine.h"
#include "core/install/EngineCertificate.h"

namespace nv::NVProtectionTest {

namespace {

constexpr int kPingTimeout = 8;

} // namespace

QString name(Check check)
{
    switch (check) {
    case Check::blockPage: return QStringLiteral("block_page");
    case Check::engine: return QStringLiteral("engine");
    case Check::certificate: return QStringLiteral("certificate");
    }
    return {};
}

Checks Checks::live()
{
    // Filled by position in the order engine, certificate, blockPage. All three have the same
    // type, so a swap would still compile.
    return {
        [] { return Engine::control(QStringLiteral("ping"), {}, QStringLiteral("yt"), kPingTimeout).ok; },
        [] { return Engine::certificateTrusted(); },
        [] { return Engine::blockPageShows(); },
    };
}

std::optional<Check> run(const Checks& checks)
{
    const std::pair<Check, const std::function<bool()>*> order[] = {
        {Check::engine, &checks.engine}, {Check::certificate, &checks.certificate}, {Check::blockPage, &checks.blockPage}};
    for (const auto& [check, passes] : order) {
        // An empty function counts as a failed check; calling it would throw.
        if (!*passes || !(*passes)())
            return check;
    }
    return std::nullopt;
}

} // namespace nv::NVProtectionTest
