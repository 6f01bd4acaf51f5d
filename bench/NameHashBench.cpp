#include <benchmark/benchmark.h>

#include <string>

#include "platform/animation/NameHash.h"

namespace {

void BM_NameHash(benchmark::State& state) {
    const std::string name = "ChasmSetFastRunToJump";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Kavu::Platform::Animation::NameHash(name));
    }
}
BENCHMARK(BM_NameHash);

}  // namespace
