/*
 * Gathers everything the application asks of one episode kind into a single interface. Each part
 * is inherited virtually, so an implementer that reaches the same part along several paths still
 * has one copy of it. The alias below names the same parts, in the same order, as the inheritance
 * list.
 */
#pragma once

#include <cstdint>

#include "app/episodes/configs/base/IEpisodeAudio.h"
#include "app/episodes/configs/base/IEpisodeLoader.h"
#include "app/episodes/configs/base/IEpisodeSkin.h"
#include "app/episodes/configs/base/IEpisodeSpawnerKeys.h"
#include "app/episodes/configs/base/IEpisodeTitles.h"
#include "app/episodes/configs/base/IItemSetupProvider.h"
#include "app/episodes/configs/base/INavigation.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Application::Episodes::Configs::Base {

// The fixed facts of one episode kind and the path it writes.
struct IEpisodeConfig : public virtual INavigation,
                        public virtual IItemSetupProvider,
                        public virtual IEpisodeTitles,
                        public virtual IEpisodeLoader,
                        public virtual IEpisodeSpawnerKeys,
                        public virtual IEpisodeSkin,
                        public virtual IEpisodeAudio {
    using Bases = Platform::DI::List<INavigation, IItemSetupProvider, IEpisodeTitles, IEpisodeLoader,
                                     IEpisodeSpawnerKeys, IEpisodeSkin, IEpisodeAudio>;

    // Three keys unless an implementer overrides it, the same default as in EpisodeRow.
    virtual std::int32_t KeysCount() const { return 3; }
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Base
