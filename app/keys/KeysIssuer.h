#pragma once

#include <cstdint>
#include <memory>

#include "app/keys/IKeysIssuer.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Keys {

// Hands out the keys still missing for the episode, each prop of a build winning one with an even chance.
class KeysIssuer : public virtual IKeysIssuer, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IKeysIssuer>;

    static constexpr std::int32_t IssueKeyPercent = 50;

    explicit KeysIssuer(std::int32_t totalKeys) : _remainingKeys(totalKeys) {}

    // Draws only while keys remain; a count of 0 or less issues none.
    bool TryIssue() override;

private:
    std::int32_t _remainingKeys;
};

class KeysIssuerFactory : public virtual IKeysIssuerFactory, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IKeysIssuerFactory>;

    std::shared_ptr<IKeysIssuer> Create(std::int32_t totalKeys) override {
        return std::make_shared<KeysIssuer>(totalKeys);
    }
};

}  // namespace Kavu::Brask::Application::Keys
