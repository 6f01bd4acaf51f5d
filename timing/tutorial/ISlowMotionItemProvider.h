#pragma once

#include <memory>
#include <vector>

#include "platform/di/List.h"
#include "timing/tutorial/ISlowMotionPresenter.h"

namespace Kavu::Brask::Gameplay::Tutorials::Presenters {

// Several objects slowed as one.
struct ISlowMotionItemProvider : public virtual ISlowMotionPresenter {
    using Bases = Platform::DI::List<ISlowMotionPresenter>;
};

struct ISlowMotionItemProviderFactory {
    virtual ~ISlowMotionItemProviderFactory() = default;

    // A new group over a copy of the list.
    virtual std::shared_ptr<ISlowMotionItemProvider> Create(
        const std::vector<std::shared_ptr<ISlowMotionPresenter>>& slowMotionPresenters) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Presenters
