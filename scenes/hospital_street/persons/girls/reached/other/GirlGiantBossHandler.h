#pragma once

#include <memory>

#include "animation/presenters/IAnimationPresenter.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/scene/ui/fading/IFadingScreenController.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "persons/IPersonPresenter.h"
#include "persons/player/IPlayer.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/hospital_street/cameras/presenters/IHospitalStreetCameraPresenter.h"
#include "scenes/hospital_street/persons/girls/cameras/presenters/IGirlHospitalStreetCameraPresenter.h"
#include "scenes/hospital_street/persons/girls/chasers/IGirlChaser.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Reached::Other {

// The street's opening, played when the girl reaches the giant: the giant attacking her comes into view, the cover
// lifts while the giant closes in, the player is called in to save her, the giant turns to the player and she
// blocks and stumbles back. A dead giant plays nothing. Her chaser is registered here, for the player's kill of the
// giant to call her over. The wait for the giant ends with her scope; nothing here is caught.
class GirlGiantBossHandler final : public virtual Gameplay::Items::Handling::IItemHandler,
                                   public virtual Platform::Engine::Managed {
public:
    using ChaserProvider = Gameplay::Spawning::Deactivation::IChaserProvider<Chasers::IGirlChaser>;
    using Inject = Platform::DI::Args<
        std::shared_ptr<ChaserProvider>, Platform::DI::Func<Gameplay::Items::Persons::Players::IPlayer>,
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
        std::shared_ptr<Gameplay::Gaps::IGapAwaiter>, std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController>,
        std::shared_ptr<Cameras::Presenters::IGirlHospitalStreetCameraPresenter>,
        std::shared_ptr<Chasers::IGirlChaserImpl>, std::shared_ptr<Gameplay::Items::Persons::IPersonPresenterImpl>,
        std::shared_ptr<HospitalStreet::Cameras::Presenters::IHospitalStreetCameraPresenter>,
        Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Gameplay::Items::Handling::IItemHandler>;

    // Path units: how near the giant comes before the player is called in.
    static constexpr float GapToGiant = 1.3f;

    GirlGiantBossHandler(
        std::shared_ptr<ChaserProvider> girlChaserProvider,
        Platform::DI::Func<Gameplay::Items::Persons::Players::IPlayer> playerFunc,
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
        std::shared_ptr<Gameplay::Gaps::IGapAwaiter> gapAwaiter,
        std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController> fadingScreenController,
        std::shared_ptr<Cameras::Presenters::IGirlHospitalStreetCameraPresenter> girlCameraPresenter,
        std::shared_ptr<Chasers::IGirlChaserImpl> girlChaser,
        std::shared_ptr<Gameplay::Items::Persons::IPersonPresenterImpl> personPresenter,
        std::shared_ptr<HospitalStreet::Cameras::Presenters::IHospitalStreetCameraPresenter> streetCameraPresenter,
        Platform::Async::CancellationToken scopeToken = {});

    // Fails with the invalid-cast error when the item is not the giant.
    Platform::Async::Task<> HandleAsync(std::shared_ptr<Gameplay::Spawning::PathItems::IItem<>> nextItem) override;

private:
    std::shared_ptr<ChaserProvider> _girlChaserProvider;
    Platform::DI::Func<Gameplay::Items::Persons::Players::IPlayer> _playerFunc;
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Gameplay::Gaps::IGapAwaiter> _gapAwaiter;
    std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController> _fadingScreenController;
    std::shared_ptr<Cameras::Presenters::IGirlHospitalStreetCameraPresenter> _girlCameraPresenter;
    std::shared_ptr<Chasers::IGirlChaserImpl> _girlChaser;
    std::shared_ptr<Gameplay::Items::Persons::IPersonPresenterImpl> _personPresenter;
    std::shared_ptr<HospitalStreet::Cameras::Presenters::IHospitalStreetCameraPresenter> _streetCameraPresenter;
    Platform::Async::CancellationToken _scopeToken;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Reached::Other
