/*
 * Runs one upgrade from offer to drink. UpgradeAsync reads score and price, waits for the page's
 * answer and takes the payment; ServeAsync then hides the page, drops the can, applies the step
 * and brings the page back once the drink is over. A cancel returns before any score is used.
 */
#include "scenes/safe_spaces/menus/upgrades/presenters/UpgradePresenter.h"

#include <utility>

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Presenters {

using Application::Upgrades::Kinds::UpgradeParameters;

UpgradePresenter::UpgradePresenter(
    Platform::DI::Func<Application::Scores::IScoreProvider> scoreProviderFunc,
    std::shared_ptr<Controllers::Details::IUpgradeDetailsMenuController> upgradeDetailsMenuController,
    std::shared_ptr<Gameplay::Items::Persons::Balances::IUpgradeBalance> upgradeBalance,
    Platform::DI::Func<Application::Upgrades::Providers::IUpgradeProvider> upgradeProviderFunc,
    std::shared_ptr<VendingMachines::IVendingMachineController> vendingMachineController,
    std::shared_ptr<Players::ISafeSpacePlayerPresenter> playerPresenter,
    std::shared_ptr<Cameras::ISafeSpaceCameraPresenter> cameraPresenter)
    : _scoreProviderFunc(std::move(scoreProviderFunc)),
      _upgradeDetailsMenuController(std::move(upgradeDetailsMenuController)),
      _upgradeBalance(std::move(upgradeBalance)),
      _upgradeProviderFunc(std::move(upgradeProviderFunc)),
      _vendingMachineController(std::move(vendingMachineController)),
      _playerPresenter(std::move(playerPresenter)),
      _cameraPresenter(std::move(cameraPresenter)) {}

Platform::Async::Task<UpgradeResult> UpgradePresenter::UpgradeAsync(UpgradeParameters upgradeParameters) {
    const auto scoreProvider = _scoreProviderFunc();
    const auto score = scoreProvider->Score();
    // The price follows the total level, not the level of this one upgrade. It is read once, so
    // the amount shown on the page is the amount charged.
    const auto cost = _upgradeBalance->GetCost(_upgradeProviderFunc()->GetTotalLevel());
    // Each task named before its await: a temporary with a destructor inside a co_await expression is the g++ 12
    // double-destruction trap.
    const auto page = _upgradeDetailsMenuController->AwaitUserInputAsync(upgradeParameters, score, cost);
    const auto result = co_await page;
    if (!result.Succeeded()) {
        co_return result;
    }
    // Payment is decided here, not by the score read for the page. With a score of 30 and a price
    // of 50 the confirmation ends in the shake, and Succeeded() is still true.
    if (scoreProvider->TryUseScore(cost)) {
        const auto serve = ServeAsync(upgradeParameters);
        co_await serve;
    } else {
        co_await _upgradeDetailsMenuController->ShowNotEnoughScoreAsync();
    }
    co_return result;
}

Platform::Async::Task<> UpgradePresenter::ServeAsync(UpgradeParameters upgradeParameters) {
    _upgradeDetailsMenuController->ShowAsync(false).Forget();
    co_await _cameraPresenter->SetCanCameraAsync();
    // Read once before the step is applied, so the character and the machine get the same colour.
    const auto canColor = upgradeParameters.GetCanColor();
    _playerPresenter->PrepareToDrink(canColor);
    co_await _vendingMachineController->DropCanAsync(canColor);
    upgradeParameters.Upgrade();
    // The drink plays while the camera turns back to the character.
    const auto drink = _playerPresenter->DrinkAsync();
    // The camera is awaited first, but the page returns only when both the turn and the drink are
    // done.
    co_await _cameraPresenter->SetUpgradesCameraAsync();
    co_await drink;
    // Not awaited, so UpgradeAsync can return before the page has finished showing.
    _upgradeDetailsMenuController->ShowAsync(true).Forget();
}

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Presenters
