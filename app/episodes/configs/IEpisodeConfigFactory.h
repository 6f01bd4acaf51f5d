#pragma once

#include <memory>

#include "app/episodes/configs/base/EpisodeKind.h"
#include "app/episodes/configs/base/IEpisodeConfig.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// A fresh config of the episode kind on every call.
struct IEpisodeConfigFactory {
    virtual ~IEpisodeConfigFactory() = default;

    virtual std::shared_ptr<Application::Episodes::Configs::Base::IEpisodeConfig> Create(
        Application::Episodes::Configs::Base::EpisodeKind key) = 0;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
