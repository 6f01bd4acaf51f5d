/*
 * Keeps a single static stack of parent overrides, which the guards push to on construction and
 * erase from by id on destruction. Current and CurrentId read its last entry.
 */
#include "platform/di/ParentOverride.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/di/ContainerError.h"
#include "platform/di/ContainerScope.h"

namespace Kavu::Platform::DI {
namespace {

struct Override {
    std::uint64_t id;
    // Weak, so an override does not keep its scope alive. Once the scope is gone, Current returns
    // null while CurrentId still gives the entry's id.
    std::weak_ptr<ContainerScope> scope;
};

std::vector<Override>& Stack() {
    static std::vector<Override> stack;
    return stack;
}

std::uint64_t Push(const std::shared_ptr<ContainerScope>& scope) {
    if (!scope) {
        throw ContainerError("A parent override needs a scope");
    }
    // Incremented before use, so ids start at 1 and 0 stays free to mean no guard.
    static std::uint64_t lastId = 0;
    Stack().push_back(Override{++lastId, scope});
    return lastId;
}

}  // namespace

ParentOverride::ParentOverride(const std::shared_ptr<ContainerScope>& scope) : _id(Push(scope)) {}

ParentOverride::ParentOverride(ContainerScope& scope)
    : _id(Push(std::dynamic_pointer_cast<ContainerScope>(scope.shared_from_this()))) {}

ParentOverride::~ParentOverride() {
    auto& stack = Stack();
    const auto found =
        std::find_if(stack.begin(), stack.end(), [this](const Override& entry) { return entry.id == _id; });
    // With guards 1, 2 and 3 alive, destroying 2 leaves 1 and 3, and 3 stays current.
    if (found != stack.end()) {
        stack.erase(found);
    }
}

std::shared_ptr<ContainerScope> ParentOverride::Current() {
    const auto& stack = Stack();
    return stack.empty() ? nullptr : stack.back().scope.lock();
}

std::uint64_t ParentOverride::CurrentId() {
    const auto& stack = Stack();
    return stack.empty() ? 0 : stack.back().id;
}

}  // namespace Kavu::Platform::DI
