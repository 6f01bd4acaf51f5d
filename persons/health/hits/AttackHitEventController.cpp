/*
 * Turns the animation events of an attack clip into blows on the item its factory creates.
 * Construct has to run before an armed Hit, and SetDamagePerHit arms the controller until
 * ResetDamagePerHit or OnDestroy clears the damage. Hit parses the event text, looks up the attack
 * parameters of the clip, starts the item's reaction and passes its task to the subscribers. Dodge
 * only forwards a signal and needs no damage.
 */
#include "persons/health/hits/AttackHitEventController.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "core/utils/logs/KavuException.h"
#include "core/utils/types/StringToTypeConverter.h"
#include "persons/health/hits/HitParameters.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/NumberText.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

namespace {

// The views point into the caller's text, which must outlive them. Empty pieces are kept, so "a_"
// gives "a" and "", and the result has at least one element.
std::vector<std::string_view> SplitAtUnderscores(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto end = text.find('_', start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

}  // namespace

void AttackHitEventController::Construct(
    Core::DI::Instances::ReachedFunc<IHittableItem> itemFactory,
    std::shared_ptr<Attack::Parameters::IAttackAnimationParametersProvider<>> attackAnimationParametersProvider) {
    _itemFactory = std::move(itemFactory);
    _attackAnimationParametersProvider = std::move(attackAnimationParametersProvider);
}

void AttackHitEventController::SetDamagePerHit(std::shared_ptr<Damage::IDamagePerHit> damagePerHit) {
    _damagePerHit = std::move(damagePerHit);
}

void AttackHitEventController::ResetDamagePerHit() {
    _damagePerHit.reset();
}

void AttackHitEventController::Hit(const std::string& attackName) {
    // Unarmed events are dropped before the construction check, so an unarmed controller does not
    // throw here even without Construct.
    if (!_damagePerHit) {
        return;
    }
    if (!_itemFactory || !_attackAnimationParametersProvider) {
        throw Core::Utils::Logs::KavuException("Attack hit event controller is not constructed")
            .SetData("Origin", SceneObject().Name());
    }
    const auto item = _itemFactory->Create();
    std::int32_t index = 0;
    bool showHitEffect = true;
    std::string_view clipName = attackName;
    // "Clip_1_NoHitEffect" gives clip name "Clip", index 1 and no effect, while plain "Clip" keeps
    // index 0 and the effect. One underscore guarantees two parts, so parts[1] exists.
    if (attackName.find('_') != std::string::npos) {
        const auto parts = SplitAtUnderscores(attackName);
        clipName = parts[0];
        index = Platform::Text::ParseInt32(parts[1]);
        if (parts.size() >= 3) {
            showHitEffect = parts[2] != NoHitEffectSuffix;
        }
    }
    const auto clip =
        Core::Utils::Types::StringToTypeConverter::ToEnum<Generated::Enums::Animators::Clips::AttackAnimationClip>(
            clipName);
    const auto attackParameters = _attackAnimationParametersProvider->GetAttackAnimationParameters(clip);
    auto reaction = item->HitAsync(HitParameters(*attackParameters, index, _damagePerHit, showHitEffect));
    if (_hitHappened.HasSubscribers()) {
        _hitHappened.Raise(HitEventArgs(std::move(reaction)));
    } else {
        // Nobody awaits the reaction: its failure becomes an error line.
        reaction.Forget();
    }
}

void AttackHitEventController::Dodge() {
    if (_hitCanBeDodged.HasSubscribers()) {
        _hitCanBeDodged.Raise();
    }
}

const Platform::Engine::AnimationEventTable& AttackHitEventController::AnimationEvents() const {
    // The table holds member pointers but no instance, so one static copy serves every controller.
    static const Platform::Engine::AnimationEventTable table{
        Platform::Engine::AnimationEvent::Of("Hit", &AttackHitEventController::Hit),
        Platform::Engine::AnimationEvent::Of("Dodge", &AttackHitEventController::Dodge)};
    return table;
}

void AttackHitEventController::OnDestroy() {
    _attackAnimationParametersProvider.reset();
    // With the damage gone, a late Hit returns at its first check instead of throwing.
    _damagePerHit.reset();
    _itemFactory.reset();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
