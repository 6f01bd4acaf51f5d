/*
 * Drives the upgrade shop as two nested loops. The outer one shows the list and ends when nothing
 * is selected; the inner one sells steps of the selected upgrade until a page does not succeed,
 * then falls back to the list. After each success the progress is read from its provider and
 * saved.
 */
#include "scenes/safe_spaces/menus/upgrades/UpgradeMenuPresenter.h"

#include <utility>
#include <vector>

#include "app/upgrades/kinds/UpgradeKind.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades {

using Application::Upgrades::Kinds::IUpgrade;
using Application::Upgrades::Kinds::UpgradeKind;

UpgradeMenuPresenter::UpgradeMenuPresenter(
    std::shared_ptr<Controllers::List::IUpgradeListMenuController> upgradeListMenuController,
    std::shared_ptr<Generated::Factories::ByKey::IUpgradeFactory> upgradeFactory,
    std::shared_ptr<Players::ISafeSpacePlayerPresenter> playerPresenter,
    std::shared_ptr<Presenters::IUpgradePresenter> upgradePresenter,
    std::shared_ptr<Application::Progresses::Providers::IProgressProviderImpl> progressProvider,
    std::shared_ptr<Application::Progresses::Storages::IProgressStorage> progressStorage)
    : _upgradeListMenuController(std::move(upgradeListMenuController)),
      _upgradeFactory(std::move(upgradeFactory)),
      _playerPresenter(std::move(playerPresenter)),
      _upgradePresenter(std::move(upgradePresenter)),
      _progressProvider(std::move(progressProvider)),
      _progressStorage(std::move(progressStorage)) {}

Platform::Async::Task<> UpgradeMenuPresenter::ShowAsync() {
    // Made once per visit and passed again on each return to the list, in this order.
    const std::vector<std::shared_ptr<IUpgrade>> upgrades{_upgradeFactory->Create(UpgradeKind::Health),
                                                          _upgradeFactory->Create(UpgradeKind::DamagePerHit),
                                                          _upgradeFactory->Create(UpgradeKind::Reaction)};
    while (true) {
        // Each task named before its await: a temporary with a destructor inside a co_await expression is the
        // g++ 12 double-destruction trap.
        const auto list = _upgradeListMenuController->AwaitUserInputAsync(upgrades);
        const auto selected = co_await list;
        // No selection is the way out of the shop; the call ends only when the character has sat
        // down.
        if (!selected.IsSelected()) {
            co_await _playerPresenter->SitDownAsync();
            co_return;
        }
        const auto pages = UpgradeUntilCanceledAsync(selected.Upgrade());
        co_await pages;
    }
}

Platform::Async::Task<> UpgradeMenuPresenter::UpgradeUntilCanceledAsync(std::shared_ptr<IUpgrade> upgrade) {
    while (true) {
        // The parameters are asked for again on each pass, so after a purchase the page is built
        // from what the upgrade reports now and not from the step just bought.
        const auto purchase = _upgradePresenter->UpgradeAsync(upgrade->GetUpgradeParameters());
        const auto result = co_await purchase;
        if (!result.Succeeded()) {
            co_return;
        }
        // Read after the purchase, so that the save can include it.
        const auto progress = _progressProvider->GetProgress();
        const auto save = _progressStorage->SaveAsync(progress);
        co_await save;
    }
}

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades
