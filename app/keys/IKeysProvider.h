/*
 * Joins reading the key counts, changing them and creating key issuers in one interface. Because
 * it is also an IKeysProgress, the same object can be passed where only the progress is wanted, as
 * in the episode manager factory.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/ILosable.h"
#include "app/episodes/configs/base/EpisodeKind.h"
#include "app/keys/IKeysIssuer.h"
#include "app/progresses/episodes/IKeysProgress.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "reactions/reached/kinds/check_points/DoorState.h"

namespace Kavu::Brask::Application::Keys {

// The key counts of the playthrough's current episode.
struct IKeysProvider : public virtual ILosable, public virtual Progresses::Episodes::IKeysProgress {
    using Bases = Platform::DI::List<ILosable, Progresses::Episodes::IKeysProgress>;

    virtual std::int32_t CollectedCount() const = 0;
    virtual std::int32_t RequiredCount() const = 0;
    virtual Platform::Engine::EventView<> Collected() = 0;
    virtual void Collect() = 0;
    virtual Gameplay::Items::Persons::Players::Reached::Kinds::CheckPoints::DoorState Save() = 0;
    virtual void ResetCollected() = 0;
    virtual void SetNoKeysMode(bool noKeysMode) = 0;
    // Takes an episode kind where IKeysIssuerFactory takes a total, so callers need not know the
    // number of keys.
    virtual std::shared_ptr<IKeysIssuer> CreateKeysIssuer(Episodes::Configs::Base::EpisodeKind episodeKind) = 0;
};

struct IKeysProviderFactory {
    virtual ~IKeysProviderFactory() = default;

    // Both counts have the same type, so the compiler does not notice if they are swapped.
    virtual std::shared_ptr<IKeysProvider> Create(std::int32_t requiredCount, std::int32_t savedCount) = 0;
};

}  // namespace Kavu::Brask::Application::Keys
