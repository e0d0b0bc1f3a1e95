// One engine command, sealed, against the engine stand-in, beside a plain
// loopback GET to the same server: sealing and the proof check should add at
// most a quarter to the trip itself (the token and version files are read
// only when they change).
#include "core/base/EnginePaths.h"
#include "core/base/FileStamp.h"
#include "core/engine/Engine.h"
#include "Spread.h"
#include "tools/engine-sim/EngineSim.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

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
    // The engine wrote its files long before the application's requests.
    std::this_thread::sleep_for(std::chrono::nanoseconds(2 * nv::FileStamp::kSettleNs));
    const QString plainUrl = QStringLiteral("http://www.youtube.com/__norvale/ping?fmt=json&t=") + sim.token();

    using Clock = std::chrono::steady_clock;
    Clock::duration sealed{};
    Clock::duration plain{};
    const auto timed = [](auto&& request) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(request());
        return Clock::now() - t0;
    };
    const auto sealedOnce = [&] {
        return nv::Engine::rawProxyGET(QStringLiteral("ping"), {}, QStringLiteral("www.youtube.com"), 8);
    };
    const auto plainOnce = [&] {
        return nv::EngineChannel::get(plainUrl, QStringLiteral("www.youtube.com"), sim.port(), 8, false);
    };
    bool sealedFirst = true;
    for (auto _ : state) {
        // Whichever goes first wakes the stand-in's thread; taking turns
        // shares that cost out evenly.
        if (sealedFirst) {
            sealed += timed(sealedOnce);
            plain += timed(plainOnce);
        } else {
            plain += timed(plainOnce);
            sealed += timed(sealedOnce);
        }
        sealedFirst = !sealedFirst;
    }
    const double n = double(state.iterations());
    const double sealedUs = std::chrono::duration<double, std::micro>(sealed).count() / n;
    const double plainUs = std::chrono::duration<double, std::micro>(plain).count() / n;
    state.counters["sealed_us"] = sealedUs;
    state.counters["plain_us"] = plainUs;
    state.counters["ratio"] = plainUs > 0 ? sealedUs / plainUs : 0; // goal: at most 1.25
    nv::EnginePaths::resetCurrent();
}
BENCHMARK(BM_SealedVersusPlainRoundTrip)->Iterations(2000)->Apply(nv::bench::spread);
