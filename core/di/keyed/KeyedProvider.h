/*
 * Looks up registered members by the key each one reports. The first lookup or removal resolves
 * the members and builds the map, and later calls work on that same map. TKey must be ordered,
 * since the map is a std::map.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "core/di/enumerable/IEnumerableLazyResolver.h"
#include "core/di/keyed/IKeyed.h"
#include "core/di/keyed/KeyedMap.h"
#include "core/utils/Argument.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Core::DI::Keyed {

// Turns the registrations of T into a map from each member's own key to the member, built at the first
// lookup, after the scope's registrations are complete.
template <class TKey, class TEnumerableResolver, class T>
class KeyedProvider : public virtual Platform::Engine::Managed {
    static_assert(std::is_base_of_v<Enumerable::IEnumerableLazyResolver<T>, TEnumerableResolver>);
    static_assert(std::is_base_of_v<IKeyed<TKey>, T>);

public:
    // The lambda only runs at first use, so the null check in the body comes in time to stop a
    // missing resolver from being called.
    explicit KeyedProvider(std::shared_ptr<TEnumerableResolver> enumerableLazyResolver)
        : _enumerableLazyResolver(std::move(enumerableLazyResolver)),
          _lazyDictionary([this] { return ToDictionary(); }) {
        Utils::Argument::IsNotNull(_enumerableLazyResolver, "enumerableLazyResolver");
    }

    // The lambda holds this object's address, so a copy would build its map through the original
    // provider.
    KeyedProvider(const KeyedProvider&) = delete;
    KeyedProvider& operator=(const KeyedProvider&) = delete;

    // An unknown key gives false and an empty result. A failed build, for instance when two
    // members report the same key, throws on every call instead.
    bool TryGet(TKey animatorState, std::shared_ptr<T>& implementation) {
        implementation.reset();
        auto& map = _lazyDictionary.Value();
        const auto found = map.find(animatorState);
        if (found == map.end()) {
            return false;
        }
        implementation = found->second;
        return true;
    }

    // Builds the map if needed; an absent key is ignored. The map is never rebuilt, so a removed
    // key stays unknown to this provider.
    void Remove(TKey animatorState) { _lazyDictionary.Value().erase(animatorState); }

private:
    typename KeyedMap<TKey, T>::Map ToDictionary() {
        typename KeyedMap<TKey, T>::Map map;
        for (auto& member : _enumerableLazyResolver->Resolve()) {
            // Read before the member is moved: within a single call the move could be evaluated
            // first, leaving an empty pointer to ask for its key.
            const auto key = member->Key();
            KeyedMap<TKey, T>::Add(map, key, std::move(member));
        }
        return map;
    }

    std::shared_ptr<TEnumerableResolver> _enumerableLazyResolver;
    KeyedMap<TKey, T> _lazyDictionary;
};

}  // namespace Kavu::Brask::Core::DI::Keyed
