/*
 * Times the hash of one fixed name; the string is built before the loop, so its construction stays
 * out of the figure.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/Counted.h"
#include "platform/animation/NameHash.h"

namespace {

namespace Bench = Kavu::Bench;

void BM_NameHash(benchmark::State& state) {
    const std::string name = "ChasmSetFastRunToJump";
    for (auto _ : Bench::Counted(state)) {
        benchmark::DoNotOptimize(Kavu::Platform::Animation::NameHash(name));
    }
}
BENCHMARK(BM_NameHash);

}  // namespace
