#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "app/keys/IKeysIssuer.h"
#include "app/keys/IKeysProvider.h"
#include "platform/di/Func.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Keys {

// The key counts of one episode on the playthrough path: banked keys persist, keys collected in a run are lost
// at a death and banked at the check point.
class KeysProvider : public virtual IKeysProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IKeysProvider>;
    using DoorState = Gameplay::Items::Persons::Players::Reached::Kinds::CheckPoints::DoorState;

    // The game's records (core/utils/logs/GameLog.h): a key collected (the run's count so far), and the check
    // point's door state once the run's keys are banked there (the state, the keys banked and the keys required).
    static constexpr std::string_view Subject = "KeysProvider";
    static constexpr std::string_view KeyCollectedVerb = "KeyCollected";
    static constexpr std::string_view DoorStateVerb = "CheckPointDoor";
    static constexpr std::string_view CollectedField = "collected";
    static constexpr std::string_view StateField = "state";
    static constexpr std::string_view SavedField = "saved";
    static constexpr std::string_view RequiredField = "required";

    KeysProvider(std::int32_t requiredCount, std::int32_t savedKeys,
                 Platform::DI::Func<Episodes::Playthrough::IPlaythroughProvider> playthroughProvider,
                 std::shared_ptr<IKeysIssuerFactory> keysIssuerFactory);

    std::int32_t CollectedCount() const override { return _collectedCount; }
    // 0 in no-keys mode.
    std::int32_t RequiredCount() const override;
    std::int32_t SavedKeys() const override { return _savedKeys; }
    Platform::Engine::EventView<> Collected() override { return Platform::Engine::EventView(_collected); }
    Platform::Engine::EventView<std::int32_t> Lost() override { return Platform::Engine::EventView(_lost); }

    void Collect() override;
    DoorState Save() override;
    void ResetCollected() override { _collectedCount = 0; }
    void SetNoKeysMode(bool noKeysMode) override { _noKeysMode = noKeysMode; }
    // Banked keys are never lost.
    void Loose() override;
    std::shared_ptr<IKeysIssuer> CreateKeysIssuer(Episodes::Configs::Base::EpisodeKind episodeKind) override;

private:
    DoorState BankCollected();

    std::int32_t _requiredCount;
    std::int32_t _savedKeys;
    std::int32_t _collectedCount = 0;
    bool _noKeysMode = false;
    Platform::DI::Func<Episodes::Playthrough::IPlaythroughProvider> _playthroughProvider;
    std::shared_ptr<IKeysIssuerFactory> _keysIssuerFactory;
    Platform::Engine::Event<> _collected;
    Platform::Engine::Event<std::int32_t> _lost;
};

class KeysProviderFactory : public virtual IKeysProviderFactory, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IKeysProviderFactory>;
    using Inject = Platform::DI::Args<std::shared_ptr<IKeysIssuerFactory>,
                                      Platform::DI::Func<Episodes::Playthrough::IPlaythroughProvider>>;

    KeysProviderFactory(std::shared_ptr<IKeysIssuerFactory> keysIssuerFactory,
                        Platform::DI::Func<Episodes::Playthrough::IPlaythroughProvider> playthroughProvider);

    std::shared_ptr<IKeysProvider> Create(std::int32_t requiredCount, std::int32_t savedCount) override;

private:
    std::shared_ptr<IKeysIssuerFactory> _keysIssuerFactory;
    Platform::DI::Func<Episodes::Playthrough::IPlaythroughProvider> _playthroughProvider;
};

}  // namespace Kavu::Brask::Application::Keys
