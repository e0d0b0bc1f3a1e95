// Every figure is given as min, median and max over 15 repetitions in one
// run: the machine is shared, so single timings mean little and ratios taken
// in the same run are what counts.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace nv::bench {

// BENCHMARK(BM_Something)->Apply(nv::bench::spread);
inline void spread(benchmark::internal::Benchmark* b)
{
    b->Repetitions(15)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

} // namespace nv::bench
