#pragma once

#include <cstdint>
#include <memory>

#include "animation/presenters/IAnimationPresenter.h"
#include "enemies/bosses/scorpion/IScorpionBossPresenter.h"
#include "gameplay/items/traps/electric/effects/controllers/surface/IElectricSurfaceEffectController.h"
#include "gameplay/positioning/IGroundLevelProvider.h"
#include "persons/health/hits/IInteractable.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Presenters {

// The boss's charge and its looks. The charge goes off once, after the last flash, so a fight that starts during
// the flash still meets a charged boss; the roof is read from the floor the boss stands on, never from a flag.
// The flash's wait ends with the boss's scope.
class ScorpionBossPresenter final : public virtual IScorpionBossPresenter,
                                    public virtual Hits::IInteractable,
                                    public virtual Platform::DI::IAsyncStartEntry,
                                    public virtual Platform::Engine::Managed {
public:
    using SurfaceEffect = Traps::Electric::Effects::Controllers::Surface::IElectricSurfaceEffectController;
    using Inject = Platform::DI::Args<std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
                                      std::shared_ptr<SurfaceEffect>, std::shared_ptr<IGroundLevelProvider>,
                                      Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<IScorpionBossPresenter, Hits::IInteractable, Platform::DI::IAsyncStartEntry>;

    static constexpr std::int64_t EffectMilliseconds = 1000;

    ScorpionBossPresenter(std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                          std::shared_ptr<SurfaceEffect> electricSurfaceEffectController,
                          std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
                          Platform::Async::CancellationToken scopeToken = {});

    bool IsElectric() const override { return _isElectric; }
    bool IsOnTopOfBuilding() const override;
    // Completes when the kill animation has finished.
    Platform::Async::Task<> RageAsync() override;
    Platform::Async::Task<> ShowEffectAsync() override;
    // Whatever the charge: the callers look at it.
    void ShowElectricSurface(bool enabled) override;
    Platform::Async::Task<> TurnOffElectricAsync() override;
    // The hit reaction at the legs; completes when it has finished.
    Platform::Async::Task<> InteractAsync() override;
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override;

private:
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<SurfaceEffect> _electricSurfaceEffectController;
    std::shared_ptr<IGroundLevelProvider> _groundLevelProvider;
    Platform::Async::CancellationToken _scopeToken;
    bool _isElectric = true;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Presenters
