#pragma once

#include <cstdint>
#include <memory>

namespace Kavu::Platform::DI {

class ContainerScope;

// While alive, makes `scope` the parent of the root scopes of whatever is built meanwhile (a scene, a template
// instance): scopes with no scope above them in that build. A scope nested in the build keeps the parent content
// gave it, and takes the override only when content gave it none. Overrides nest (the latest alive one wins);
// destroying a guard removes its own entry whatever was pushed since, so a guard may live across a co_await and is
// popped on exceptions too.
class ParentOverride {
public:
    explicit ParentOverride(const std::shared_ptr<ContainerScope>& scope);
    explicit ParentOverride(ContainerScope& scope);
    ~ParentOverride();

    ParentOverride(const ParentOverride&) = delete;
    ParentOverride& operator=(const ParentOverride&) = delete;

    // The scope of the latest guard alive; empty when there is none.
    static std::shared_ptr<ContainerScope> Current();
    // Tells the latest guard alive from every other guard; 0 when there is none.
    static std::uint64_t CurrentId();

private:
    std::uint64_t _id;
};

}  // namespace Kavu::Platform::DI
