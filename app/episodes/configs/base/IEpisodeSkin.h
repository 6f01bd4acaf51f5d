/*
 * Applies an episode's player skin through the presenter it is handed, as a task so that the
 * caller can await the work.
 */
#pragma once

#include <memory>

#include "persons/player/skins/IPlayerSkinPresenter.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Application::Episodes::Configs::Base {

struct IEpisodeSkin {
    virtual ~IEpisodeSkin() = default;

    virtual Platform::Async::Task<> ApplySkinAsync(
        std::shared_ptr<Gameplay::Items::Persons::Players::Skins::IPlayerSkinPresenter> skinPresenter) = 0;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Base
