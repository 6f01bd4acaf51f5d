#pragma once

#include <memory>
#include <string>

#include "app/episodes/managers/IEpisodeManager.h"
#include "platform/engine/Errors.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Gameplay {

// The episode manager answers for its other roles (navigation, audio, keys, loss) on the same object, while its
// reader hands out IEpisodeManager: a scene service takes the role it needs here, at the moment of use.
template <class TRole>
std::shared_ptr<TRole> EpisodeManagerAs(
    const std::shared_ptr<Application::Episodes::Managers::IEpisodeManager>& manager) {
    auto role = std::dynamic_pointer_cast<TRole>(manager);
    if (!role) {
        throw Platform::Engine::InvalidCastError("The episode manager does not answer as " +
                                                 Platform::Text::TypeName<TRole>());
    }
    return role;
}

}  // namespace Kavu::Brask::Gameplay
