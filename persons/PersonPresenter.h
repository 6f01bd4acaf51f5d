#pragma once

#include <memory>

#include "animation/IKavuAnimator.h"
#include "persons/IPersonPresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons {

// Brings a person other than the player into play: its animator runs from the call on.
class PersonPresenter : public virtual IPersonPresenterImpl, public virtual Platform::Engine::Managed {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Animations::IKavuAnimator<>>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<IPersonPresenterImpl, IPersonPresenter>;

    explicit PersonPresenter(std::shared_ptr<Core::Animations::IKavuAnimator<>> animator,
                             Platform::Async::CancellationToken scopeToken = {});

    // Completes in the next frame, once the animator has taken its first step; ends cancelled with the scope.
    Platform::Async::Task<> PlayAsync() override;

private:
    std::shared_ptr<Core::Animations::IKavuAnimator<>> _animator;
    Platform::Async::CancellationToken _scopeToken;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons
