// The text catalogue's read, which every start-up pays before its first text:
// the JSON parse, and the packed copy the build keeps beside it.
#include "Spread.h"

#include "core/base/FileRead.h"
#include "core/l10n/L10nTables.h"
#include "core/l10n/StringCatalog.h"

namespace {

std::optional<QByteArray> mainCatalog()
{
    return nv::FileRead::capped(QStringLiteral(NV_SOURCE_DIR "/resources/") + QLatin1String(nv::L10nTables::kMainCatalog),
                                nv::L10nTables::kMaxFileBytes);
}

void BM_MainCatalogParse(benchmark::State& state)
{
    const auto bytes = mainCatalog();
    if (!bytes) {
        state.SkipWithError("the catalogue cannot be read");
        return;
    }
    for (auto _ : state) {
        auto catalog = nv::QuobiStrings::parseCatalog(*bytes);
        benchmark::DoNotOptimize(catalog);
    }
}
BENCHMARK(BM_MainCatalogParse)->Apply(nv::bench::spread)->Unit(benchmark::kMillisecond);

// The source is hashed each time, as a start checks the packed copy against it.
void BM_MainCatalogUnpack(benchmark::State& state)
{
    const auto bytes = mainCatalog();
    const QByteArray packed = bytes ? nv::L10nTables::packCatalog(*bytes) : QByteArray();
    if (packed.isEmpty()) {
        state.SkipWithError("the catalogue cannot be read");
        return;
    }
    for (auto _ : state) {
        auto catalog = nv::L10nTables::unpackCatalog(packed, *bytes);
        benchmark::DoNotOptimize(catalog);
    }
}
BENCHMARK(BM_MainCatalogUnpack)->Apply(nv::bench::spread)->Unit(benchmark::kMillisecond);

} // namespace
