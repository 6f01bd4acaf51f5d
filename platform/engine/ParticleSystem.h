#pragma once

#include "platform/engine/Component.h"

namespace Kavu::Platform::Engine {

// A particle effect. Nothing is drawn: Play and Stop are recorded on the `object` channel and, as on the engine
// this stands in for, act on the particle systems of the descendants too unless told otherwise.
class ParticleSystem : public Component {
public:
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool IsPlaying() const { return _playing; }

private:
    void Apply(bool playing, bool withChildren);

    bool _playing = false;
};

}  // namespace Kavu::Platform::Engine
