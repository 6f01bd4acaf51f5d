#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/di/KavuComponent.h"
#include "core/di/instances/ReachedFunc.h"
#include "persons/attack/parameters/IAttackAnimationParametersProvider.h"
#include "persons/health/hits/IAttackHitEventController.h"
#include "persons/health/hits/IHittable.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

// Sits beside the person's animator, whose attack clips call Hit and Dodge. The text of a Hit event is the clip's
// name, optionally followed by "_" and the blow's index, and by "_NoHitEffect" for a blow without impact effect
// and hit sounds.
class AttackHitEventController : public Core::DI::Components::KavuComponent, public virtual IAttackHitEventController {
public:
    static constexpr std::string_view NoHitEffectSuffix = "NoHitEffect";

    using Interfaces = Platform::DI::List<IAttackHitEventController>;
    using Inject = Platform::DI::Args<Core::DI::Instances::ReachedFunc<IHittableItem>,
                                      std::shared_ptr<Attack::Parameters::IAttackAnimationParametersProvider<>>>;

    void Construct(
        Core::DI::Instances::ReachedFunc<IHittableItem> itemFactory,
        std::shared_ptr<Attack::Parameters::IAttackAnimationParametersProvider<>> attackAnimationParametersProvider);

    Platform::Engine::EventView<const HitEventArgs&> HitHappened() override {
        return Platform::Engine::EventView(_hitHappened);
    }
    Platform::Engine::EventView<> HitCanBeDodged() override { return Platform::Engine::EventView(_hitCanBeDodged); }
    void SetDamagePerHit(std::shared_ptr<Damage::IDamagePerHit> damagePerHit) override;
    void ResetDamagePerHit() override;

    // Animation events.
    void Hit(const std::string& attackName);
    void Dodge();

    const Platform::Engine::AnimationEventTable& AnimationEvents() const override;
    void OnDestroy() override;

private:
    std::shared_ptr<Attack::Parameters::IAttackAnimationParametersProvider<>> _attackAnimationParametersProvider;
    // May be empty: unarmed.
    std::shared_ptr<Damage::IDamagePerHit> _damagePerHit;
    std::optional<Core::DI::Instances::ReachedFunc<IHittableItem>> _itemFactory;
    Platform::Engine::Event<const HitEventArgs&> _hitHappened;
    Platform::Engine::Event<> _hitCanBeDodged;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
