#pragma once

#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"
#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "enemies/installations/EnemyScope.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Installations {

// The enemy recipe, then the boss's attack clips, fighting, chaser, actions by mode, root-motion animator, reach
// tables, animator and own services.
class ScorpionBossBaseScope
    : public Enemies::Installations::EnemyScope<Generated::Enums::Animators::States::ScorpionBossAnimatorState> {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

// The scene's boss: its factory and its random animation values on top of the base.
class ScorpionBossScope : public ScorpionBossBaseScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Installations
