#pragma once

#include <memory>
#include <type_traits>

#include "core/di/enumerable/IEnumerableLazyResolver.h"
#include "core/di/keyed/IKeyedMultiple.h"
#include "core/di/keyed/KeyedMap.h"
#include "core/utils/Argument.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Core::DI::Keyed {

// Turns the registrations of T into a map from every key each member declares to the member, built at the first
// lookup, after the scope's registrations are complete. A key declared twice, by two members or by one, is a
// duplicate.
template <class TKey, class TEnumerableResolver, class T>
class KeyedMultipleProvider : public virtual Platform::Engine::Managed {
    static_assert(std::is_base_of_v<Enumerable::IEnumerableLazyResolver<T>, TEnumerableResolver>);
    static_assert(std::is_base_of_v<IKeyedMultiple<TKey>, T>);

public:
    explicit KeyedMultipleProvider(std::shared_ptr<TEnumerableResolver> enumerableLazyResolver)
        : _enumerableLazyResolver(std::move(enumerableLazyResolver)),
          _scenariosLazyDictionary([this] { return ScenariosToDictionary(); }) {
        Utils::Argument::IsNotNull(_enumerableLazyResolver, "enumerableLazyResolver");
    }

    KeyedMultipleProvider(const KeyedMultipleProvider&) = delete;
    KeyedMultipleProvider& operator=(const KeyedMultipleProvider&) = delete;

    bool TryGet(TKey animatorState, std::shared_ptr<T>& implementation) {
        implementation.reset();
        auto& map = _scenariosLazyDictionary.Value();
        const auto found = map.find(animatorState);
        if (found == map.end()) {
            return false;
        }
        implementation = found->second;
        return true;
    }

    void Remove(TKey animatorState) { _scenariosLazyDictionary.Value().erase(animatorState); }

private:
    typename KeyedMap<TKey, T>::Map ScenariosToDictionary() {
        typename KeyedMap<TKey, T>::Map map;
        for (auto& member : _enumerableLazyResolver->Resolve()) {
            for (const auto& key : member->Keys()) {
                KeyedMap<TKey, T>::Add(map, key, member);
            }
        }
        return map;
    }

    std::shared_ptr<TEnumerableResolver> _enumerableLazyResolver;
    KeyedMap<TKey, T> _scenariosLazyDictionary;
};

}  // namespace Kavu::Brask::Core::DI::Keyed
