#pragma once

#include <memory>

#include "core/di/KavuComponent.h"
#include "gameplay/items/props/controllers/BreakableV2.h"
#include "gameplay/items/props/controllers/IBreakable.h"
#include "gameplay/items/props/controllers/IPropController.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/ParticleSystem.h"

namespace Kavu::Brask::Gameplay::Items::Props::Controllers {

// Holds the prop's two breakable variants, both hidden until one is shown; only the variant shown can break, and
// its break is this controller's one Break, answered both as the prop controller and as the breakable.
class PropController : public Core::DI::Components::KavuComponent,
                       public virtual IPropController,
                       public virtual IBreakableImpl {
public:
    using Interfaces = Platform::DI::List<IPropController, IBreakableImpl>;

    // The variant without a key.
    std::shared_ptr<BreakableV2> _breakableHeavy;
    // The variant with a key.
    std::shared_ptr<BreakableV2> _breakableLite;
    // Played while the key drops.
    std::shared_ptr<Platform::Engine::ParticleSystem> _effect;
    Controllers::PlaceToBreak _placeToBreak = Controllers::PlaceToBreak::None;

    Platform::Engine::EventView<> Break() override { return Platform::Engine::EventView(_break); }
    void ShowHeavy() override;
    void ShowLite() override;
    void ShowEffect(bool value) override;
    Controllers::PlaceToBreak PlaceToBreak() const override { return _placeToBreak; }

    void OnWake() override;
    void OnDestroy() override;

private:
    void Show(const std::shared_ptr<BreakableV2>& variant, const char* which);
    void OnVariantBroken() { _break.Raise(); }

    Platform::Engine::Event<> _break;
};

}  // namespace Kavu::Brask::Gameplay::Items::Props::Controllers
