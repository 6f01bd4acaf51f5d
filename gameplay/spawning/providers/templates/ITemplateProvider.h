#pragma once

#include <memory>

namespace Kavu::Brask::Gameplay::Spawning::Providers::Templates {

// The one instance of a key's template for the life of the owning scope.
template <class TKey, class TTemplate>
struct ITemplateProvider {
    virtual ~ITemplateProvider() = default;

    virtual std::shared_ptr<TTemplate> GetOrAdd(TKey key) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Providers::Templates
