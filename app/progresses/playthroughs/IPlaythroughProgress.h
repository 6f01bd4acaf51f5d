/*
 * Gives read-only access to the playthrough part of a progress, a playthrough and a teleport kind,
 * so that code can copy or save the pair without changing it.
 */
#pragma once

#include "app/episodes/playthrough/Playthrough.h"
#include "app/episodes/playthrough/TeleportKind.h"

namespace Kavu::Brask::Application::Progresses::Playthroughs {

struct IPlaythroughProgress {
    virtual ~IPlaythroughProgress() = default;

    virtual Application::Episodes::Playthrough::Playthrough Playthrough() const = 0;
    virtual Application::Episodes::Playthrough::TeleportKind TeleportKind() const = 0;
};

}  // namespace Kavu::Brask::Application::Progresses::Playthroughs
