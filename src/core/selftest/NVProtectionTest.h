// The protection self-test's three checks, in the order they run: the engine
// answers a ping, its certificate is trusted, and a probe through the proxy
// meets the engine's block page. The first check that fails ends the test.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace nv::NVProtectionTest {

enum class Check { blockPage, engine, certificate };

// The check's name in diagnostics reports: "block_page", "engine", "certificate".
QString name(Check check);

// Each answers whether its check passed; each blocks, so they run off the GUI thread.
struct Checks {
    std::function<bool()> engine;
    std::function<bool()> certificate;
    std::function<bool()> blockPage;

    // The real checks against this computer's engine.
    static Checks live();
};

// The first check that failed, none when all three passed.
std::optional<Check> run(const Checks& checks);

} // namespace nv::NVProtectionTest
