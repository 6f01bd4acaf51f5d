#pragma once

#include <cstdint>
#include <memory>

namespace Kavu::Brask::Application::Keys {

// Decides, prop by prop, whether a prop of a build hides a key.
struct IKeysIssuer {
    virtual ~IKeysIssuer() = default;

    virtual bool TryIssue() = 0;
};

struct IKeysIssuerFactory {
    virtual ~IKeysIssuerFactory() = default;

    virtual std::shared_ptr<IKeysIssuer> Create(std::int32_t totalKeys) = 0;
};

}  // namespace Kavu::Brask::Application::Keys
