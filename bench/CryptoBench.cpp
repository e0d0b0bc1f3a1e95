// Sealing cost per engine request: the channel seals every command.
#include "core/crypto/Crypto.h"

#include <benchmark/benchmark.h>

// Times one AES-GCM seal and one HMAC-SHA-256 per iteration; inputs are built before the loop, so
// their allocation stays out of the figure.
static void BM_SealRequest(benchmark::State& state)
{
    const QByteArray key(32, 'k');
    const QByteArray nonce(12, 'n');
    const QByteArray params(int(state.range(0)), 'p');
    for (auto _ : state)
        benchmark::DoNotOptimize(nv::crypto::aesGcmSeal(key, nonce, params, "action|host"));
}
// Two lengths let the fixed cost be told from the cost per byte.
BENCHMARK(BM_SealRequest)->Arg(64)->Arg(1024);

static void BM_HmacProof(benchmark::State& state)
{
    const QByteArray key(32, 'k');
    const QByteArray body(int(state.range(0)), 'b');
    for (auto _ : state)
        benchmark::DoNotOptimize(nv::crypto::hmacSha256(key, body));
}
BENCHMARK(BM_HmacProof)->Arg(256)->Arg(16384);
