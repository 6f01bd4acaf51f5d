/*
 * Turns one blow into calls on three audio controllers, one for each kind of sound. Play first
 * stops two of them, then starts the hit and possibly the pain without waiting for either, so the
 * two can sound together. The presenter remembers nothing between blows; what carries over is
 * whatever the shared controllers are still playing.
 */
#pragma once

#include <memory>

#include "app/audio/controllers/IAudioController.h"
#include "gameplay/scene/audio/FightingSoundKind.h"
#include "gameplay/scene/audio/IFightingSoundPresenter.h"
#include "gameplay/scene/audio/PainSoundKind.h"
#include "gameplay/scene/audio/RunnerSoundKind.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Audio {

// A blow silences the runner's sounds and the previous blow, then plays its hit and, when it has one, the pain.
class FightingSoundPresenter : public virtual IFightingSoundPresenter, public virtual Platform::Engine::Managed {
public:
    template <class T>
    using Controller = Application::Audio::Controllers::IAudioController<T>;
    using Interfaces = Platform::DI::List<IFightingSoundPresenter>;
    using Inject =
        Platform::DI::Args<std::shared_ptr<Controller<FightingSoundKind>>, std::shared_ptr<Controller<PainSoundKind>>,
                           std::shared_ptr<Controller<RunnerSoundKind>>>;

    // The parameters follow the types in Inject one for one, so a change to either list needs the
    // same change in the other.
    FightingSoundPresenter(std::shared_ptr<Controller<FightingSoundKind>> fightingSoundController,
                           std::shared_ptr<Controller<PainSoundKind>> painSoundController,
                           std::shared_ptr<Controller<RunnerSoundKind>> runnerSoundController)
        : _fightingSoundController(std::move(fightingSoundController)),
          _painSoundController(std::move(painSoundController)),
          _runnerSoundController(std::move(runnerSoundController)) {}

    void Play(Items::Persons::Attack::Parameters::AttackSounds sounds, bool bloody) override {
        _runnerSoundController->Stop();
        // Must come before the new hit, which uses the same controller and would otherwise be
        // stopped as well.
        _fightingSoundController->Stop();
        _fightingSoundController->PlayAsync(bloody ? sounds.BloodyHitSound() : sounds.HitSound(), false).Forget();
        // None marks a blow without pain; skipping the call leaves the pain controller untouched.
        if (sounds.Pain() != PainSoundKind::None) {
            _painSoundController->PlayAsync(sounds.Pain(), false).Forget();
        }
    }

private:
    std::shared_ptr<Controller<FightingSoundKind>> _fightingSoundController;
    std::shared_ptr<Controller<PainSoundKind>> _painSoundController;
    std::shared_ptr<Controller<RunnerSoundKind>> _runnerSoundController;
};

}  // namespace Kavu::Brask::Gameplay::Audio
