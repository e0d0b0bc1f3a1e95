// The text catalogue's parse, which every start-up pays before its first text.
#include "Spread.h"

#include "core/base/FileRead.h"
#include "core/l10n/StringCatalog.h"

namespace {

void BM_MainCatalogParse(benchmark::State& state)
{
    const auto bytes = nv::FileRead::capped(QStringLiteral(NV_SOURCE_DIR "/resources/Localizable_v3.xcstrings"),
                                            64 * 1024 * 1024);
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

} // namespace
