#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/text/ToText.h"

namespace Kavu::Brask::Core::DI::Keyed {

// The map of a keyed provider: built once, on first use; a failed build is remembered and raised again on every
// later use, so a set with a duplicate key never half-works.
template <class TKey, class T>
class KeyedMap {
public:
    using Map = std::map<TKey, std::shared_ptr<T>>;

    explicit KeyedMap(std::function<Map()> build) : _build(std::move(build)) {}

    Map& Value() {
        if (!_map && !_error) {
            auto build = std::exchange(_build, nullptr);
            try {
                _map.emplace(build());
            } catch (...) {
                _error = std::current_exception();
            }
        }
        if (_error) {
            std::rethrow_exception(_error);
        }
        return *_map;
    }

    static void Add(Map& map, const TKey& key, std::shared_ptr<T> member) {
        if (!map.emplace(key, std::move(member)).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        Platform::Text::ToText(key));
        }
    }

private:
    std::function<Map()> _build;
    std::optional<Map> _map;
    std::exception_ptr _error;
};

}  // namespace Kavu::Brask::Core::DI::Keyed
