/*
 * Fills a map with the English texts at construction and answers lookups from it. The table has an
 * entry for each key that TextKey declares, so a lookup fails only for a number cast to TextKey
 * from outside that list.
 */
#include "app/texts/TextProvider.h"

#include <string>

#include "platform/engine/Errors.h"

namespace Kavu::Brask::Application::Texts {

// The wording can differ from the key's name: DamagePerHit reads "Strength" and GameOver reads
// "You died". None is an ordinary entry, so asking for it returns "TEXT NOT FOUND" and does not
// throw.
TextProvider::TextProvider()
    : _texts{
          {TextKey::None, "TEXT NOT FOUND"},
          {TextKey::Play, "Play"},
          {TextKey::Upgrade, "Upgrade"},
          {TextKey::Health, "Health"},
          {TextKey::DamagePerHit, "Strength"},
          {TextKey::Reaction, "Reaction"},
          {TextKey::Episode1, "Town"},
          {TextKey::Episode2, "Village"},
          {TextKey::Episode3, "Episode 3"},
          {TextKey::Episode4, "Episode 4"},
          {TextKey::Cancel, "Cancel"},
          {TextKey::FullyUpgraded, "Fully upgraded"},
          {TextKey::Replay, "Replay"},
          {TextKey::GameOver, "You died"},
          {TextKey::TheEnd, "The end"},
          {TextKey::Great, "Great job"},
          {TextKey::Awesome, "Awesome"},
          {TextKey::Amazing, "Amazing"},
          {TextKey::Flawlessly, "Flawlessly"},
          {TextKey::Pray, "Pray..."},
          {TextKey::Wasted, "Wasted"},
          {TextKey::WakeUp, "Wake up"},
          {TextKey::Try, "Try"},
          {TextKey::TryAgain, "Try again?"},
          {TextKey::Yes, "Yes"},
          {TextKey::No, "No"},
          {TextKey::Fantastic, "Fantastic"},
          {TextKey::Hmm, "Hmm..."},
          {TextKey::Settings, "Settings"},
          {TextKey::Music, "Music"},
          {TextKey::Sounds, "Sfx"},
          {TextKey::ResetProgress, "Reset progress"},
          {TextKey::Continue, "Continue"},
          {TextKey::Thursday, "Thursday"},
          {TextKey::Saturday, "Saturday"},
          {TextKey::Skip, "Skip"},
          {TextKey::KeyFound, "You 've got a key"},
          {TextKey::Close, "Close"},
          {TextKey::SomethingWentWrong, "Something went wrong :("},
      } {}

const std::shared_ptr<TextProvider>& TextProvider::Instance() {
    // A local static is initialised once, even when several threads make the first call together.
    // The constructor is public, so a provider made elsewhere is a separate object with its own
    // table.
    static const std::shared_ptr<TextProvider> instance = std::make_shared<TextProvider>();
    return instance;
}

std::string TextProvider::GetText(TextKey key) const {
    // find leaves the map as it is; operator[] would insert an empty text for an unknown key and
    // cannot be called in a const method.
    const auto found = _texts.find(key);
    if (found == _texts.end()) {
        // The cast puts the key's number into the message: an unknown 99 is reported as '99'.
        throw Platform::Engine::OutOfRangeError("The given key '" + std::to_string(static_cast<std::int32_t>(key)) +
                                                "' was not present in the dictionary.");
    }
    return found->second;
}

}  // namespace Kavu::Brask::Application::Texts
