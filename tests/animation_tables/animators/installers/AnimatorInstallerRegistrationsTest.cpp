/*
 * Checks what each of eight animator installers registers and what a scope built with it resolves.
 * The installer first runs against an InspectedBuilder, whose raw registrations are read without
 * building anything. Then the fixture's Make builds a real character with the same installer, and
 * the resolved animator, provider, rows and groups are compared with the tables. The first half
 * finds missing, extra or misplaced registrations; the second shows that they work together and
 * keep the table order.
 */
#include <gtest/gtest.h>

#include "tests/animation_tables/animators/installers/AnimatorInstallersFixture.h"

namespace Kavu::Testing::AnimatorInstallers {
namespace {

// Shows the registrations an installer makes, without building them.
class InspectedBuilder : public DI::ContainerBuilder {
public:
    // Lists type names in registration order, which the caller relies on when it reads the first
    // three by index. Component registrations are left out by their find member, since they are
    // counted apart.
    std::vector<std::string> Singletons() const {
        std::vector<std::string> names;
        for (const auto& registration : _registrations) {
            if (registration->lifetime == DI::Lifetime::Singleton && !registration->find) {
                names.push_back(registration->typeName);
            }
        }
        return names;
    }
    // A registration with find set is one that looks a component up instead of creating an object,
    // which is how the animator is bound.
    std::vector<std::string> Components() const {
        std::vector<std::string> names;
        for (const auto& registration : _registrations) {
            if (registration->find) {
                names.push_back(registration->typeName);
            }
        }
        return names;
    }
    // Counts registrations of every kind. One that is neither a singleton nor a component appears
    // in neither list above, and only this total reveals it.
    std::size_t Count() const { return _registrations.size(); }
};

// Runs one installer through the registrar that scopes use. The registrar is local, so whatever
// the caller inspects afterwards has to be in the builder by the time this returns.
template <class TInstaller>
void Inspect(InspectedBuilder& builder, Eng::SceneObject& object) {
    Core::DI::Registrars::KavuInstallerRegistrar registrar(
        Core::DI::Installers::KavuInstallerParameters(builder, object.Transform()));
    registrar.RegisterInstaller<TInstaller>();
}

// The installer registers the animator as itself, then exactly the head, one object per row and one group per
// group row; the built scope holds the character's own provider, its rows and groups in table order.
template <class TInstaller, class TProvider, class TBehavior, class TRows, class TGroups>
void ExpectInstallerBindsItsCharacter(AnimatorInstallersTest& test, Eng::SceneObject& holder, const TRows& rows,
                                      const TGroups& groups, std::size_t singletons,
                                      decltype(rows[0].sourceState) defaultState) {
    using T = decltype(rows[0].sourceState);
    namespace Text = Kavu::Platform::Text;
    // The same expectations run for eight installers, so the trace adds the installer's name to
    // each failure message.
    SCOPED_TRACE(Text::TypeName<TInstaller>());
    // A fresh builder for each installer keeps the counts apart. Nothing is built from it, so the
    // holder needs no animator.
    InspectedBuilder inspected;
    Inspect<TInstaller>(inspected, holder);
    EXPECT_EQ(inspected.Components(), std::vector<std::string>{Text::TypeName<A::Animator>()});
    const auto names = inspected.Singletons();
    // Fatal because the next lines index names. It leaves only this helper, so the test goes on
    // with the next installer.
    ASSERT_EQ(names.size(), singletons);
    // The one extra is the animator component. For the dog that makes 21 singletons and 22
    // registrations in all.
    EXPECT_EQ(inspected.Count(), singletons + 1);
    // The head takes the first three places: awaiter, provider, then the lazy resolver of the
    // state handlers. Reordering them in an installer fails here even though the total stays
    // right.
    EXPECT_EQ(names[0], Text::TypeName<Anim::AnimatorStateAwaiter<T>>());
    EXPECT_EQ(names[1], Text::TypeName<TProvider>());
    EXPECT_EQ(names[2],
              Text::TypeName<Core::DI::Enumerable::EnumerableLazyResolver<Anim::Handlers::IAnimatorStateHandler<T>>>());
    // std::count returns a signed difference, so the table size is cast to match. The expected
    // number follows the table, unlike the literal total passed in.
    EXPECT_EQ(std::count(names.begin(), names.end(), Text::TypeName<Thresholds::TableTransitionThresholds<T>>()),
              static_cast<std::ptrdiff_t>(rows.size()));
    EXPECT_EQ(std::count(names.begin(), names.end(), Text::TypeName<Groups::TableAnimationGroup<T>>()),
              static_cast<std::ptrdiff_t>(groups.size()));

    // From here on the checks use a live character with its own scene and scope, separate from the
    // holder and the inspected builder.
    const auto character = test.template Make<T, TInstaller, TBehavior>(defaultState);
    // Resolving the animator has to find the very component that Make put on the character, not
    // another instance.
    EXPECT_TRUE(Eng::SameObject(character.template Get<A::Animator>(), character.animator));
    // The scope is asked for the interface, and the cast gives null if some other character's
    // provider answers.
    EXPECT_NE(std::dynamic_pointer_cast<TProvider>(character.template Get<Anim::IAnimatorStateProvider<T>>()), nullptr);
    // Both lists hold views rather than copies, so the names they point at have to outlive the
    // comparisons.
    std::vector<std::string_view> expected;
    std::vector<std::string_view> registered;
    for (const auto& row : rows) {
        expected.push_back(row.name);
    }
    for (const auto& row : character.scope->template ResolveAll<Anim::ITransitionThresholds<T>>()) {
        // The cast reaches the table class to read the row's name.
        registered.push_back(std::dynamic_pointer_cast<Thresholds::TableTransitionThresholds<T>>(row)->Name());
    }
    // Comparing vectors checks number and order together, so two swapped rows fail here although
    // the counts above still agree.
    EXPECT_EQ(registered, expected);
    // The lists are reused for the groups, so the row names have to go first.
    expected.clear();
    registered.clear();
    for (const auto& group : groups) {
        expected.push_back(group.name);
    }
    for (const auto& group : character.scope->template ResolveAll<Anim::IAnimationGroup<T>>()) {
        registered.push_back(std::dynamic_pointer_cast<Groups::TableAnimationGroup<T>>(group)->Name());
    }
    EXPECT_EQ(registered, expected);
}

// Each call pairs an installer with its provider, behaviour, tables, expected singleton total and
// default state. The default state's type is taken from the rows, so a state of another character
// does not compile.
TEST_F(AnimatorInstallersTest, EachInstallerRegistersTheAnimatorTheHeadAndItsCharactersRowsAndGroupsInTableOrder) {
    const auto holder = Engine().CreateScene("Holder")->CreateChild("Holder");
    // The player's 247 are 3 + 108 + 102 and its 34 hand-written classes, the dog's 21 are 3 + 5 + 5 and its 8;
    // until theirs arrive, the others' counts are the head, their rows and groups, each ward's five the head, one
    // row and one group.
    ExpectInstallerBindsItsCharacter<Gen::Installers::PlayerAnimatorInstaller,
                                     Gen::StateProviders::PlayerAnimatorStateProvider,
                                     Gen::Behaviors::PlayerAnimatorBehavior>(
        *this, *holder, Thresholds::Player::PlayerAnimatorTransitionThresholds,
        Groups::Player::PlayerAnimatorAnimationGroups, 247, Player::InitialSet);
    // The total is a literal and has to move with the tables: one more row here makes 118.
    ExpectInstallerBindsItsCharacter<Gen::Installers::HoboAnimatorInstaller,
                                     Gen::StateProviders::HoboAnimatorStateProvider,
                                     Gen::Behaviors::HoboAnimatorBehavior>(
        *this, *holder, Thresholds::Hobo::HoboAnimatorTransitionThresholds, Groups::Hobo::HoboAnimatorAnimationGroups,
        117, Hobo::InitialSet);
    // The boss namespaces differ between the two kinds of table: ScorpionBoss and GiantBoss for
    // thresholds, Scorpion and Giant for groups.
    ExpectInstallerBindsItsCharacter<Gen::Installers::ScorpionBossAnimatorInstaller,
                                     Gen::StateProviders::ScorpionBossAnimatorStateProvider,
                                     Gen::Behaviors::ScorpionBossAnimatorBehavior>(
        *this, *holder, Thresholds::ScorpionBoss::ScorpionBossAnimatorTransitionThresholds,
        // The scorpion boss's 104 are 3 + 43 + 36 and its 22 hand-written classes.
        Groups::Scorpion::ScorpionBossAnimatorAnimationGroups, 104, Scorpion::InitialSet);
    ExpectInstallerBindsItsCharacter<Gen::Installers::GiantBossAnimatorInstaller,
                                     Gen::StateProviders::GiantBossAnimatorStateProvider,
                                     Gen::Behaviors::GiantBossAnimatorBehavior>(
        *this, *holder, Thresholds::GiantBoss::GiantBossAnimatorTransitionThresholds,
        // The giant boss's 70 are 3 + 32 + 26 and its 9 hand-written classes.
        Groups::Giant::GiantBossAnimatorAnimationGroups, 70, States::GiantBossAnimatorState::RunSet);
    // The states are spelled out through States from the giant boss on, because the fixture has
    // short names only for the player, hobo and scorpion vocabularies.
    ExpectInstallerBindsItsCharacter<Gen::Installers::DogAnimatorInstaller,
                                     Gen::StateProviders::DogAnimatorStateProvider,
                                     Gen::Behaviors::DogAnimatorBehavior>(
        *this, *holder, Thresholds::Dog::DogAnimatorTransitionThresholds, Groups::Dog::DogAnimatorAnimationGroups, 21,
        States::DogAnimatorState::RunSet);
    ExpectInstallerBindsItsCharacter<Gen::Installers::GirlAnimatorInstaller,
                                     Gen::StateProviders::GirlAnimatorStateProvider,
                                     Gen::Behaviors::GirlAnimatorBehavior>(
        // The girl's 11 are 3 + 3 + 3 and her kick's record and street-set handler.
        *this, *holder, Thresholds::Girl::GirlAnimatorTransitionThresholds, Groups::Girl::GirlAnimatorAnimationGroups,
        11, States::GirlAnimatorState::StreetSet);
    ExpectInstallerBindsItsCharacter<Gen::Installers::HospitalWardPlayerAnimatorInstaller,
                                     Gen::StateProviders::HospitalWardPlayerAnimatorStateProvider,
                                     Gen::Behaviors::HospitalWardPlayerAnimatorBehavior>(
        *this, *holder, Thresholds::HospitalWardPlayer::HospitalWardPlayerAnimatorTransitionThresholds,
        Groups::HospitalWardPlayer::HospitalWardPlayerAnimatorAnimationGroups, 5,
        States::HospitalWardPlayerAnimatorState::HospitalWardSet);
    ExpectInstallerBindsItsCharacter<Gen::Installers::HospitalWardGirlAnimatorInstaller,
                                     Gen::StateProviders::HospitalWardGirlAnimatorStateProvider,
                                     Gen::Behaviors::HospitalWardGirlAnimatorBehavior>(
        *this, *holder, Thresholds::HospitalWardGirl::HospitalWardGirlAnimatorTransitionThresholds,
        Groups::HospitalWardGirl::HospitalWardGirlAnimatorAnimationGroups, 5,
        States::HospitalWardGirlAnimatorState::WardSet);
}

}  // namespace
}  // namespace Kavu::Testing::AnimatorInstallers
