#pragma once

#include "app/episodes/configs/base/EpisodeKind.h"
#include "app/episodes/configs/base/IEpisodeConfig.h"
#include "core/factories/by_key/IByKeyFactory.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// A fresh config of the episode kind on every call.
struct IEpisodeConfigFactory
    : public virtual Core::Factories::ByKey::IByKeyFactory<Application::Episodes::Configs::Base::EpisodeKind,
                                                           Application::Episodes::Configs::Base::IEpisodeConfig> {
    using Bases =
        Platform::DI::List<Core::Factories::ByKey::IByKeyFactory<Application::Episodes::Configs::Base::EpisodeKind,
                                                                 Application::Episodes::Configs::Base::IEpisodeConfig>>;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
