#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "bench/Counted.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Managed.h"

namespace {

namespace Bench = Kavu::Bench;
namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;

template <int N>
struct Dependency : public virtual Eng::Managed {};

struct IThreeDependencies {
    virtual ~IThreeDependencies() = default;
};

struct ThreeDependencies : public virtual IThreeDependencies, public virtual Eng::Managed {
    using Interfaces = DI::List<IThreeDependencies>;
    using Inject =
        DI::Args<std::shared_ptr<Dependency<1>>, std::shared_ptr<Dependency<2>>, std::shared_ptr<Dependency<3>>>;
    ThreeDependencies(std::shared_ptr<Dependency<1>> a, std::shared_ptr<Dependency<2>> b,
                      std::shared_ptr<Dependency<3>> c)
        : a(std::move(a)), b(std::move(b)), c(std::move(c)) {}
    std::shared_ptr<Dependency<1>> a;
    std::shared_ptr<Dependency<2>> b;
    std::shared_ptr<Dependency<3>> c;
};

// The dependencies are singletons of a parent container, so a scoped or transient resolution from the child walks
// one level up for each of them, as a scene's services do.
void Resolve(benchmark::State& state, DI::Lifetime lifetime) {
    DI::ContainerBuilder parentBuilder;
    parentBuilder.Register<Dependency<1>>(DI::Lifetime::Singleton);
    parentBuilder.Register<Dependency<2>>(DI::Lifetime::Singleton);
    parentBuilder.Register<Dependency<3>>(DI::Lifetime::Singleton);
    const auto parent = parentBuilder.Build();
    DI::ContainerBuilder builder;
    builder.SetParent(parent);
    builder.Register<ThreeDependencies>(lifetime).AsInterfaces();
    const auto container = builder.Build();
    for (auto _ : Bench::Counted(state)) {
        benchmark::DoNotOptimize(container->Resolve<IThreeDependencies>());
    }
    container->Dispose();
    parent->Dispose();
}

// The bare operations a singleton resolution is measured against: reading a held pointer through a call the
// compiler cannot inline, once as the shared pointer a resolution returns and once as a raw pointer.
struct Holder {
    std::shared_ptr<IThreeDependencies> held = std::make_shared<ThreeDependencies>(
        std::make_shared<Dependency<1>>(), std::make_shared<Dependency<2>>(), std::make_shared<Dependency<3>>());
};

[[gnu::noinline]] std::shared_ptr<IThreeDependencies> ReadShared(const Holder& holder) {
    return holder.held;
}

[[gnu::noinline]] IThreeDependencies* ReadRaw(const Holder& holder) {
    return holder.held.get();
}

void BM_ReadHeldSharedPointer(benchmark::State& state) {
    const Holder holder;
    for (auto _ : Bench::Counted(state)) {
        benchmark::DoNotOptimize(ReadShared(holder));
    }
}
void BM_ReadHeldRawPointer(benchmark::State& state) {
    const Holder holder;
    for (auto _ : Bench::Counted(state)) {
        benchmark::DoNotOptimize(ReadRaw(holder));
    }
}
BENCHMARK(BM_ReadHeldSharedPointer);
BENCHMARK(BM_ReadHeldRawPointer);

void BM_ResolveSingleton(benchmark::State& state) {
    Resolve(state, DI::Lifetime::Singleton);
}
void BM_ResolveScoped(benchmark::State& state) {
    Resolve(state, DI::Lifetime::Scoped);
}
void BM_ResolveTransient(benchmark::State& state) {
    Resolve(state, DI::Lifetime::Transient);
}
// A singleton of the parent, resolved from the child: one lookup more.
void BM_ResolveParentSingleton(benchmark::State& state) {
    DI::ContainerBuilder parentBuilder;
    parentBuilder.Register<Dependency<1>>(DI::Lifetime::Singleton);
    const auto parent = parentBuilder.Build();
    DI::ContainerBuilder builder;
    builder.SetParent(parent);
    const auto container = builder.Build();
    for (auto _ : Bench::Counted(state)) {
        benchmark::DoNotOptimize(container->Resolve<Dependency<1>>());
    }
    container->Dispose();
    parent->Dispose();
}
BENCHMARK(BM_ResolveSingleton);
BENCHMARK(BM_ResolveParentSingleton);
BENCHMARK(BM_ResolveScoped);
BENCHMARK(BM_ResolveTransient);

template <int... N>
void RegisterFifty(DI::ContainerBuilder& builder, std::integer_sequence<int, N...>) {
    (builder.Register<Dependency<100 + N>>(DI::Lifetime::Singleton).AsSelf(), ...);
}

// What a scope's wake does with its container: register, build, and later dispose.
void BM_BuildScopeWithFiftyRegistrations(benchmark::State& state) {
    for (auto _ : Bench::Counted(state)) {
        DI::ContainerBuilder builder;
        RegisterFifty(builder, std::make_integer_sequence<int, 50>{});
        const auto container = builder.Build();
        benchmark::DoNotOptimize(container.get());
        container->Dispose();
    }
}
BENCHMARK(BM_BuildScopeWithFiftyRegistrations);

}  // namespace
