#pragma once

#include <memory>
#include <span>

#include "animation/AnimatorStateAwaiter.h"
#include "animation/IAnimationSelectorProvider.h"
#include "animation/IKavuAnimator.h"
#include "animation/handlers/IAnimatorStateHandler.h"
#include "animation_tables/animators/transitions/groups/AnimationGroupRow.h"
#include "animation_tables/animators/transitions/groups/TableAnimationGroup.h"
#include "animation_tables/animators/transitions/thresholds/TableTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/TransitionThresholdsRow.h"
#include "core/di/enumerable/EnumerableLazyResolver.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/installers/KavuInstallerParameters.h"
#include "core/di/registrars/IKavuControllerRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "platform/animation/Animator.h"
#include "platform/di/IResolver.h"

namespace Kavu::Brask::Generated::Animators::Installers {

// What every character's animator installer registers: the engine animator under its own type, the head (state
// awaiter, the character's state provider, the lazy list of its state handlers), one object per transition row and
// one group per group row, each in table order, then the classes written for the character. Every character scope
// gets objects of its own, so two hobos never share a draw.
template <class TAnimatorState, class TStateProvider>
class CharacterAnimatorInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using Rows = std::span<const Transitions::Thresholds::TransitionThresholdsRow<TAnimatorState>>;
    using Groups = std::span<const Transitions::Groups::AnimationGroupRow<TAnimatorState>>;

protected:
    // The objects point into the tables, so the tables outlive every scope: the characters' are constants.
    CharacterAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters, Rows rows,
                               Groups groups)
        : KavuInstaller(parameters), _rows(rows), _groups(groups) {}

    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) final {
        registrar.RegisterControllerAsSelf<Platform::Animation::Animator>();
    }

    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) final {
        registrar.RegisterSingleton<Core::Animations::AnimatorStateAwaiter<TAnimatorState>>()
            .template RegisterSingleton<TStateProvider>()
            .template RegisterSingleton<Core::DI::Enumerable::EnumerableLazyResolver<
                Core::Animations::Handlers::IAnimatorStateHandler<TAnimatorState>>>();
        for (const auto& row : _rows) {
            registrar.RegisterSingleton<Transitions::Thresholds::TableTransitionThresholds<TAnimatorState>>(
                [&row](Platform::DI::IResolver&) { return Transitions::Thresholds::MakeTransitionThresholds(row); });
        }
        for (const auto& group : _groups) {
            registrar.RegisterSingleton<Transitions::Groups::TableAnimationGroup<TAnimatorState>>(
                [&group](Platform::DI::IResolver& resolver) {
                    return Transitions::Groups::MakeAnimationGroup(
                        resolver.Resolve<Core::Animations::IKavuAnimator<TAnimatorState>>(),
                        resolver.Resolve<Core::Animations::IAnimationSelectorProvider<TAnimatorState>>(), group);
                });
        }
        RegisterCharacterSingletons(registrar);
    }

    // The character's own attack parameters, state handlers and set tables, after its rows and groups.
    virtual void RegisterCharacterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
        static_cast<void>(registrar);
    }

private:
    Rows _rows;
    Groups _groups;
};

}  // namespace Kavu::Brask::Generated::Animators::Installers
