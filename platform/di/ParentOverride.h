#pragma once

#include <cstdint>
#include <memory>

namespace Kavu::Platform::DI {

class ContainerScope;

// While alive, makes `scope` the parent of every scope that builds its container. Overrides nest (the latest
// alive one wins); destroying a guard removes its own entry whatever was pushed since, so a guard may live
// across a co_await and is popped on exceptions too.
class ParentOverride {
public:
    explicit ParentOverride(const std::shared_ptr<ContainerScope>& scope);
    explicit ParentOverride(ContainerScope& scope);
    ~ParentOverride();

    ParentOverride(const ParentOverride&) = delete;
    ParentOverride& operator=(const ParentOverride&) = delete;

    // The scope of the latest guard alive; empty when there is none.
    static std::shared_ptr<ContainerScope> Current();

private:
    std::uint64_t _id;
};

}  // namespace Kavu::Platform::DI
