/*
 * Keeps two key counts for an episode, the current run's and the banked one, and derives the door
 * state from them. Collect raises the run count, Save moves it into the bank, and Loose drops it.
 * In no-keys mode Save reports an opened door and moves nothing. CreateKeysIssuer asks the
 * playthrough provider about the mode for the given episode kind, then sizes an issuer by the keys
 * still missing.
 */
#include "app/keys/KeysProvider.h"

#include <string>
#include <utility>

#include "core/utils/logs/GameLog.h"
#include "platform/text/ToText.h"

namespace Kavu::Brask::Application::Keys {

KeysProvider::KeysProvider(std::int32_t requiredCount, std::int32_t savedKeys,
                           Platform::DI::Func<Episodes::Playthrough::IPlaythroughProvider> playthroughProvider,
                           std::shared_ptr<IKeysIssuerFactory> keysIssuerFactory)
    : _requiredCount(requiredCount),
      _savedKeys(savedKeys),
      _playthroughProvider(std::move(playthroughProvider)),
      _keysIssuerFactory(std::move(keysIssuerFactory)) {}

std::int32_t KeysProvider::RequiredCount() const {
    return _noKeysMode ? 0 : _requiredCount;
}

void KeysProvider::Collect() {
    ++_collectedCount;
    Core::Utils::Logs::GameLog::Record(std::string(Subject), KeyCollectedVerb,
                                       {{std::string(CollectedField), std::to_string(_collectedCount)}});
    // Raised after the count has grown, so a handler that reads CollectedCount sees the new key.
    _collected.Raise();
}

KeysProvider::DoorState KeysProvider::Save() {
    // Banking comes first, so the record below shows the total with this run's keys in it.
    const auto state = BankCollected();
    Core::Utils::Logs::GameLog::Record(std::string(Subject), DoorStateVerb,
                                       {{std::string(StateField), Platform::Text::ToText(state)},
                                        {std::string(SavedField), std::to_string(_savedKeys)},
                                        {std::string(RequiredField), std::to_string(RequiredCount())}});
    return state;
}

KeysProvider::DoorState KeysProvider::BankCollected() {
    if (_noKeysMode) {
        return DoorState::Opened;
    }
    _savedKeys += _collectedCount;
    _collectedCount = 0;
    // With 3 required and 1 banked, a run of 2 keys makes 3, not below 3, so Unlocked; a run of 1
    // makes 2, so Closed.
    return _savedKeys < _requiredCount ? DoorState::Closed : DoorState::Unlocked;
}

void KeysProvider::Loose() {
    if (_collectedCount == 0) {
        return;
    }
    const auto lost = _collectedCount;
    // Cleared before the event, so handlers already see 0 and a repeated call returns early; the
    // amount survives in the local.
    _collectedCount = 0;
    _lost.Raise(lost);
}

std::shared_ptr<IKeysIssuer> KeysProvider::CreateKeysIssuer(Episodes::Configs::Base::EpisodeKind episodeKind) {
    if (_playthroughProvider()->IsNoKeysMode(episodeKind)) {
        return _keysIssuerFactory->Create(0);
    }
    // With 5 required and 2 banked the issuer gets 3. The difference can be 0 or negative, for
    // instance when no-keys mode makes the requirement 0, and the issuer then gives none.
    return _keysIssuerFactory->Create(RequiredCount() - _savedKeys);
}

KeysProviderFactory::KeysProviderFactory(
    std::shared_ptr<IKeysIssuerFactory> keysIssuerFactory,
    Platform::DI::Func<Episodes::Playthrough::IPlaythroughProvider> playthroughProvider)
    : _keysIssuerFactory(std::move(keysIssuerFactory)), _playthroughProvider(std::move(playthroughProvider)) {}

std::shared_ptr<IKeysProvider> KeysProviderFactory::Create(std::int32_t requiredCount, std::int32_t savedCount) {
    return std::make_shared<KeysProvider>(requiredCount, savedCount, _playthroughProvider, _keysIssuerFactory);
}

}  // namespace Kavu::Brask::Application::Keys
