/*
 * Lets a caller slow a whole set of objects through the interface of a single one. The factory
 * copies the caller's list into a new group, and the group forwards each call to its members,
 * sharing ownership of them for as long as it lives.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/tutorial/ISlowMotionItemProvider.h"

namespace Kavu::Brask::Gameplay::Tutorials::Presenters {

// Slows every member, in list order.
class SlowMotionItemProvider : public virtual ISlowMotionItemProvider, public virtual Platform::Engine::Managed {
public:
    // Taken by value and then moved, so the group has its own list and later changes to the
    // caller's do not reach it. Entries must not be null, as the loops call through them
    // unchecked.
    explicit SlowMotionItemProvider(std::vector<std::shared_ptr<ISlowMotionPresenter>> slowMotionPresenters)
        : _slowMotionPresenters(std::move(slowMotionPresenters)) {}

    void SlowMotion(std::int32_t percentage) override {
        for (const auto& presenter : _slowMotionPresenters) {
            presenter->SlowMotion(percentage);
        }
    }
    void FinishSlowMotion() override {
        for (const auto& presenter : _slowMotionPresenters) {
            presenter->FinishSlowMotion();
        }
    }

    const std::vector<std::shared_ptr<ISlowMotionPresenter>>& SlowMotionPresenters() const {
        return _slowMotionPresenters;
    }

private:
    // Const, so membership is fixed for the group's life and a finish reaches the same members
    // that were slowed.
    const std::vector<std::shared_ptr<ISlowMotionPresenter>> _slowMotionPresenters;
};

class SlowMotionItemProviderFactory : public virtual ISlowMotionItemProviderFactory,
                                      public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ISlowMotionItemProviderFactory>;

    std::shared_ptr<ISlowMotionItemProvider> Create(
        const std::vector<std::shared_ptr<ISlowMotionPresenter>>& slowMotionPresenters) override {
        return std::make_shared<SlowMotionItemProvider>(slowMotionPresenters);
    }
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Presenters
