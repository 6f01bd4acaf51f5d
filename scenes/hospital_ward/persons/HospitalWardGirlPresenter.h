/*
 * Puts the girl's animator, voice and scene object behind one small interface. The container
 * starts her by enabling the animator; after that, a caller reaches her through Hide and Mute,
 * which pass straight on to the injected parts. No state is kept here besides those parts.
 */
#pragma once

#include <memory>

#include "animation/IKavuAnimator.h"
#include "gameplay/spawning/path_items/ICanBeDestroyed.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/hospital_ward/persons/IHospitalWardGirlAnimationSoundController.h"
#include "scenes/hospital_ward/persons/IHospitalWardGirlPresenter.h"

namespace Kavu::Brask::HospitalWard::Persons {

// The girl at the bedside: her animation plays from her animator asset once the scope has started.
class HospitalWardGirlPresenter : public virtual IHospitalWardGirlPresenter,
                                  public virtual Platform::DI::IAsyncStartEntry,
                                  public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IHospitalWardGirlPresenter, Platform::DI::IAsyncStartEntry>;
    using Inject = Platform::DI::Args<std::shared_ptr<Gameplay::Spawning::PathItems::Destroy::ICanBeDestroyedImpl>,
                                      std::shared_ptr<Core::Animations::IKavuAnimator<>>,
                                      std::shared_ptr<IHospitalWardGirlAnimationSoundController>>;

    HospitalWardGirlPresenter(std::shared_ptr<Gameplay::Spawning::PathItems::Destroy::ICanBeDestroyedImpl> destroyPart,
                              std::shared_ptr<Core::Animations::IKavuAnimator<>> animator,
                              std::shared_ptr<IHospitalWardGirlAnimationSoundController> soundController)
        : _destroyPart(std::move(destroyPart)),
          _animator(std::move(animator)),
          _soundController(std::move(soundController)) {}

    // Enabling the animator is the whole start, so the returned task is already complete and
    // nobody waits for an animation; the token is not used.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken) override {
        _animator->SetEnabled(true);
        return Platform::Async::CompletedTask();
    }
    void Hide() override { _destroyPart->Destroy(); }
    // With three lines and a mute during the first, the second and the third are still said.
    void Mute() override { _soundController->Stop(); }

private:
    // In the girl's scope this is her positionable component, so Hide acts on the scene object
    // rather than on this presenter.
    std::shared_ptr<Gameplay::Spawning::PathItems::Destroy::ICanBeDestroyedImpl> _destroyPart;
    std::shared_ptr<Core::Animations::IKavuAnimator<>> _animator;
    std::shared_ptr<IHospitalWardGirlAnimationSoundController> _soundController;
};

}  // namespace Kavu::Brask::HospitalWard::Persons
