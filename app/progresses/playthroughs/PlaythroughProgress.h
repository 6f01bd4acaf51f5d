/*
 * Holds a playthrough and a teleport kind as plain in-memory values. A record is built from two
 * explicit values or copied from any object that implements the read-only interface, and later
 * changes in that object do not reach it. The setters change the two fields independently and
 * check nothing, so callers that need a matching pair must set both.
 */
#pragma once

#include <memory>

#include "app/progresses/playthroughs/IPlaythroughProgress.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Progresses::Playthroughs {

// A playthrough number that names no member is kept as it is; the playthrough provider decides what it means.
class PlaythroughProgress : public virtual IPlaythroughProgress, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IPlaythroughProgress>;

    PlaythroughProgress() = default;
    // Both getters are called once, here, and the reference is not kept, so the source may be gone
    // before this record is.
    explicit PlaythroughProgress(const IPlaythroughProgress& progress)
        : _playthrough(progress.Playthrough()), _teleportKind(progress.TeleportKind()) {}
    PlaythroughProgress(Application::Episodes::Playthrough::Playthrough playthrough,
                        Application::Episodes::Playthrough::TeleportKind teleportKind)
        : _playthrough(playthrough), _teleportKind(teleportKind) {}

    // A new record on every call.
    static std::shared_ptr<PlaythroughProgress> Empty() {
        return std::make_shared<PlaythroughProgress>(Application::Episodes::Playthrough::Playthrough::None,
                                                     Application::Episodes::Playthrough::TeleportKind::None);
    }

    Application::Episodes::Playthrough::Playthrough Playthrough() const override { return _playthrough; }
    void SetPlaythrough(Application::Episodes::Playthrough::Playthrough value) { _playthrough = value; }
    Application::Episodes::Playthrough::TeleportKind TeleportKind() const override { return _teleportKind; }
    void SetTeleportKind(Application::Episodes::Playthrough::TeleportKind value) { _teleportKind = value; }

private:
    // The braces zero both fields, so a default-constructed record has defined values before a
    // setter runs.
    Application::Episodes::Playthrough::Playthrough _playthrough{};
    Application::Episodes::Playthrough::TeleportKind _teleportKind{};
};

}  // namespace Kavu::Brask::Application::Progresses::Playthroughs
