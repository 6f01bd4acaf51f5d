/*
 * Declares the presenter that sells one upgrade step and plays its delivery. UpgradeAsync is the
 * only public operation; it hands over to the private ServeAsync once the score is taken. The
 * object keeps no purchase state of its own: score, price and step live in the running coroutines,
 * and the fields are just the collaborators they call.
 */
#pragma once

#include <memory>

#include "app/scores/IScoreProvider.h"
#include "app/upgrades/providers/IUpgradeProvider.h"
#include "persons/health/balances/IUpgradeBalance.h"
#include "platform/di/Func.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/safe_spaces/cameras/ISafeSpaceCameraPresenter.h"
#include "scenes/safe_spaces/menus/upgrades/controllers/details/IUpgradeDetailsMenuController.h"
#include "scenes/safe_spaces/menus/upgrades/presenters/IUpgradePresenter.h"
#include "scenes/safe_spaces/players/ISafeSpacePlayerPresenter.h"
#include "scenes/safe_spaces/vending_machines/IVendingMachineController.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Presenters {

// One purchase: the details page, the payment, the can under its camera, the step, the drink.
class UpgradePresenter : public virtual IUpgradePresenter, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IUpgradePresenter>;
    using Inject = Platform::DI::Args<Platform::DI::Func<Application::Scores::IScoreProvider>,
                                      std::shared_ptr<Controllers::Details::IUpgradeDetailsMenuController>,
                                      std::shared_ptr<Gameplay::Items::Persons::Balances::IUpgradeBalance>,
                                      Platform::DI::Func<Application::Upgrades::Providers::IUpgradeProvider>,
                                      std::shared_ptr<VendingMachines::IVendingMachineController>,
                                      std::shared_ptr<Players::ISafeSpacePlayerPresenter>,
                                      std::shared_ptr<Cameras::ISafeSpaceCameraPresenter>>;

    // Parameters match the Inject list in type and order, so a new dependency has to be added to
    // both at the same position.
    UpgradePresenter(Platform::DI::Func<Application::Scores::IScoreProvider> scoreProviderFunc,
                     std::shared_ptr<Controllers::Details::IUpgradeDetailsMenuController> upgradeDetailsMenuController,
                     std::shared_ptr<Gameplay::Items::Persons::Balances::IUpgradeBalance> upgradeBalance,
                     Platform::DI::Func<Application::Upgrades::Providers::IUpgradeProvider> upgradeProviderFunc,
                     std::shared_ptr<VendingMachines::IVendingMachineController> vendingMachineController,
                     std::shared_ptr<Players::ISafeSpacePlayerPresenter> playerPresenter,
                     std::shared_ptr<Cameras::ISafeSpaceCameraPresenter> cameraPresenter);

    // Too little score at the confirmation shakes the score and buys nothing; the answer is still the page's.
    Platform::Async::Task<UpgradeResult> UpgradeAsync(
        Application::Upgrades::Kinds::UpgradeParameters upgradeParameters) override;

private:
    // Runs only after payment. The step is taken by value, so the coroutine keeps its own copy
    // across the waits.
    Platform::Async::Task<> ServeAsync(Application::Upgrades::Kinds::UpgradeParameters upgradeParameters);

    // Called at the start of each purchase instead of holding a provider from construction; that
    // one provider then serves both the score shown and the payment.
    Platform::DI::Func<Application::Scores::IScoreProvider> _scoreProviderFunc;
    // Asks for the answer, shakes on a refused payment, and is hidden and shown again around the
    // serving.
    std::shared_ptr<Controllers::Details::IUpgradeDetailsMenuController> _upgradeDetailsMenuController;
    std::shared_ptr<Gameplay::Items::Persons::Balances::IUpgradeBalance> _upgradeBalance;
    // Called for each purchase to get the total level that _upgradeBalance turns into a price.
    Platform::DI::Func<Application::Upgrades::Providers::IUpgradeProvider> _upgradeProviderFunc;
    std::shared_ptr<VendingMachines::IVendingMachineController> _vendingMachineController;
    // PrepareToDrink gets the can's colour before the drop, and DrinkAsync follows after it.
    std::shared_ptr<Players::ISafeSpacePlayerPresenter> _playerPresenter;
    // Turns to the can before the drop and back to the upgrades during the drink.
    std::shared_ptr<Cameras::ISafeSpaceCameraPresenter> _cameraPresenter;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Presenters
