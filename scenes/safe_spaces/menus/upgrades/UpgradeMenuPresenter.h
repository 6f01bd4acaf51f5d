/*
 * Declares the presenter that ties the upgrade list, the purchase pages, the player character and
 * the saving of progress together. ShowAsync owns the visit and awaits UpgradeUntilCanceledAsync
 * for each selection, so the list and the pages take turns. The presenter keeps no state of its
 * own between visits: its members are the shared services from the constructor.
 */
#pragma once

#include <memory>

#include "app/progresses/providers/IProgressProvider.h"
#include "app/progresses/storages/IProgressStorage.h"
#include "app/upgrades/kinds/IUpgradeFactory.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/safe_spaces/menus/upgrades/IUpgradeMenuPresenter.h"
#include "scenes/safe_spaces/menus/upgrades/controllers/list/IUpgradeListMenuController.h"
#include "scenes/safe_spaces/menus/upgrades/presenters/IUpgradePresenter.h"
#include "scenes/safe_spaces/players/ISafeSpacePlayerPresenter.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades {

// The shop's loop: the list, then the details of the picked upgrade step after step, the whole progress saved
// after each confirmed page before the next one shows.
class UpgradeMenuPresenter : public virtual IUpgradeMenuPresenter, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IUpgradeMenuPresenter>;
    using Inject = Platform::DI::Args<std::shared_ptr<Controllers::List::IUpgradeListMenuController>,
                                      std::shared_ptr<Generated::Factories::ByKey::IUpgradeFactory>,
                                      std::shared_ptr<Players::ISafeSpacePlayerPresenter>,
                                      std::shared_ptr<Presenters::IUpgradePresenter>,
                                      std::shared_ptr<Application::Progresses::Providers::IProgressProviderImpl>,
                                      std::shared_ptr<Application::Progresses::Storages::IProgressStorage>>;

    // Takes the services in the order of Inject, which names the same types; change both together.
    UpgradeMenuPresenter(std::shared_ptr<Controllers::List::IUpgradeListMenuController> upgradeListMenuController,
                         std::shared_ptr<Generated::Factories::ByKey::IUpgradeFactory> upgradeFactory,
                         std::shared_ptr<Players::ISafeSpacePlayerPresenter> playerPresenter,
                         std::shared_ptr<Presenters::IUpgradePresenter> upgradePresenter,
                         std::shared_ptr<Application::Progresses::Providers::IProgressProviderImpl> progressProvider,
                         std::shared_ptr<Application::Progresses::Storages::IProgressStorage> progressStorage);

    // The coroutine uses the members after its waits, so the presenter must live until the task
    // ends.
    Platform::Async::Task<> ShowAsync() override;

private:
    // The picked upgrade's pages until one is cancelled.
    Platform::Async::Task<> UpgradeUntilCanceledAsync(std::shared_ptr<Application::Upgrades::Kinds::IUpgrade> upgrade);

    // Answers with the selected upgrade, or with no selection when the player leaves.
    std::shared_ptr<Controllers::List::IUpgradeListMenuController> _upgradeListMenuController;
    // Makes the three upgrades at the start of each visit.
    std::shared_ptr<Generated::Factories::ByKey::IUpgradeFactory> _upgradeFactory;
    std::shared_ptr<Players::ISafeSpacePlayerPresenter> _playerPresenter;
    // Runs one purchase page per call; its result decides whether another follows.
    std::shared_ptr<Presenters::IUpgradePresenter> _upgradePresenter;
    // Asked after each successful purchase for the progress that _progressStorage then saves.
    std::shared_ptr<Application::Progresses::Providers::IProgressProviderImpl> _progressProvider;
    std::shared_ptr<Application::Progresses::Storages::IProgressStorage> _progressStorage;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades
