// One engine command, sealed, against the engine stand-in, beside a plain
// loopback GET to the same server: sealing, the proof check and reading the
// token and version files should cost at most as much again as the trip itself.
#include "core/base/EnginePaths.h"
#include "core/engine/Engine.h"
#include "tools/engine-sim/EngineSim.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

static void BM_SealedVersusPlainRoundTrip(benchmark::State& state)
{
    QTemporaryDir dir;
    nv::sim::EngineSim::Options options;
    options.dir = dir.path();
    options.version = 45;
    nv::sim::EngineSim sim(options);
    if (!sim.start()) {
        state.SkipWithError("the engine stand-in did not start");
        return;
    }
    nv::EnginePaths paths;
    paths.engineDir = dir.path();
    paths.port = sim.port();
    nv::EnginePaths::setCurrent(paths);
    const QString plainUrl = QStringLiteral("http://www.youtube.com/__norvale/ping?fmt=json&t=") + sim.token();

    using Clock = std::chrono::steady_clock;
    Clock::duration sealed{};
    Clock::duration plain{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(nv::Engine::rawProxyGET(QStringLiteral("ping"), {}, QStringLiteral("www.youtube.com"), 8));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(nv::EngineChannel::get(plainUrl, QStringLiteral("www.youtube.com"), sim.port(), 8, false));
        const auto t2 = Clock::now();
        sealed += t1 - t0;
        plain += t2 - t1;
    }
    const double n = double(state.iterations());
    const double sealedUs = std::chrono::duration<double, std::micro>(sealed).count() / n;
    const double plainUs = std::chrono::duration<double, std::micro>(plain).count() / n;
    state.counters["sealed_us"] = sealedUs;
    state.counters["plain_us"] = plainUs;
    state.counters["ratio"] = plainUs > 0 ? sealedUs / plainUs : 0; // goal: at most 2
    nv::EnginePaths::resetCurrent();
}
BENCHMARK(BM_SealedVersusPlainRoundTrip)->Iterations(2000);
