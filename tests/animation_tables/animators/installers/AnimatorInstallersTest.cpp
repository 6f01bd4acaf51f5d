#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "animation/AnimatorParametersInstaller.h"
#include "animation/AnimatorSetTransitionInstaller.h"
#include "animation/IAnimationGroup.h"
#include "animation/IAnimationSelector.h"
#include "animation/IAnimationSelectorProvider.h"
#include "animation/IAnimatorStateProvider.h"
#include "animation/IKavuAnimator.h"
#include "animation/ITransitionThresholds.h"
#include "animation/NextAnimationParameters.h"
#include "animation/NoRootMotionAnimatorInstaller.h"
#include "animation/RandomValuesInstaller.h"
#include "animation_tables/animators/behaviors/AnimatorBehaviors.h"
#include "animation_tables/animators/installers/DogAnimatorInstaller.h"
#include "animation_tables/animators/installers/GiantBossAnimatorInstaller.h"
#include "animation_tables/animators/installers/GirlAnimatorInstaller.h"
#include "animation_tables/animators/clips/BifaceHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/HeadgutHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/MaraHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/PredatorHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/installers/HoboAnimatorInstaller.h"
#include "persons/attack/parameters/IAttackParameters.h"
#include "animation_tables/animators/installers/HospitalWardGirlAnimatorInstaller.h"
#include "animation_tables/animators/installers/HospitalWardPlayerAnimatorInstaller.h"
#include "animation_tables/animators/installers/PlayerAnimatorInstaller.h"
#include "animation_tables/animators/installers/ScorpionBossAnimatorInstaller.h"
#include "animation_tables/animators/state_providers/AnimatorStateProviders.h"
#include "animation_tables/animators/transitions/groups/DogAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/GiantBossAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/GirlAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/HoboAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/HospitalWardGirlAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/HospitalWardPlayerAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/PlayerAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/ScorpionBossAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/TableAnimationGroup.h"
#include "animation_tables/animators/transitions/thresholds/DogAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/GiantBossAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/GirlAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/HoboAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/HospitalWardGirlAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/HospitalWardPlayerAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/PlayerAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/ScorpionBossAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/TableTransitionThresholds.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "core/di/installers/KavuInstallerParameters.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "core/di/registrars/KavuInstallerRegistrar.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerAsset.h"
#include "platform/animation/NameHash.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Enum.h"
#include "platform/text/TypeName.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace A = Kavu::Platform::Animation;
namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
namespace Anim = Kavu::Brask::Core::Animations;
namespace Core = Kavu::Brask::Core;
namespace Gen = Kavu::Brask::Generated::Animators;
namespace Thresholds = Kavu::Brask::Generated::Animators::Transitions::Thresholds;
namespace Groups = Kavu::Brask::Generated::Animators::Transitions::Groups;
namespace States = Kavu::Brask::Generated::Enums::Animators::States;
using P = Kavu::Brask::Generated::Enums::Animators::Parameters::AnimatorParameter;
using Player = States::PlayerAnimatorState;
using Hobo = States::HoboAnimatorState;
using Scorpion = States::ScorpionBossAnimatorState;

// A character's scope as the character scopes list the animation installers: set router, parameters, wrapper, the
// character's animator installer, rolls.
template <class T, class TInstaller>
class AnimatorScope : public Core::DI::LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<Anim::AnimatorSetTransitionInstaller<T>>()
            .template RegisterInstaller<Anim::AnimatorParametersInstaller<T>>()
            .template RegisterInstaller<Anim::NoRootMotionAnimatorInstaller<T>>()
            .template RegisterInstaller<TInstaller>()
            .template RegisterInstaller<Anim::RandomValuesInstaller<T>>();
    }
};

// Every state of the vocabulary with the character's behaviour, clips of 1 s.
template <class T, class TBehavior>
std::shared_ptr<A::AnimatorControllerAsset> Controller(T defaultState) {
    auto controller = std::make_shared<A::AnimatorControllerAsset>();
    controller->name = "Stand-in";
    for (const auto& member : Kavu::Platform::Text::EnumMembers<T>()) {
        controller->states.push_back(
            {.name = std::string(member.name), .behaviours = {A::BehaviourFactory::Of<TBehavior>()}});
    }
    controller->defaultState = Kavu::Platform::Text::EnumName(defaultState);
    return controller;
}

template <class T>
struct Character {
    std::shared_ptr<Eng::SceneObject> object;
    std::shared_ptr<Core::DI::LifetimeScopes::Scope> scope;
    std::shared_ptr<A::Animator> animator;

    template <class I>
    std::shared_ptr<I> Get() const {
        return scope->template Resolve<I>();
    }

    std::shared_ptr<Anim::IAnimationGroup<T>> Group(T source, P parameter) const {
        for (auto& group : scope->template ResolveAll<Anim::IAnimationGroup<T>>()) {
            if (group->SourceState() == source && group->Key() == parameter) {
                return group;
            }
        }
        ADD_FAILURE() << "No group from " << Kavu::Platform::Text::EnumName(source) << " by "
                      << Kavu::Platform::Text::EnumName(parameter);
        return nullptr;
    }

    T Next(T source, P parameter) const {
        Anim::NextAnimationParameters<T> next{T{}, 0};
        EXPECT_TRUE(Get<Anim::IAnimationSelectorProvider<T>>()
                        ->GetAnimationSelector(source, parameter)
                        ->TryGetNextAnimation(next));
        return next.NextAnimation();
    }
};

class AnimatorInstallersTest : public Kavu::Testing::EngineFixture {
public:
    // The value that the rolls' source turns into `roll`.
    static float Roll(std::int32_t roll) { return (static_cast<float>(roll) - 0.5f) / 100.0f; }

    // Built inactive and activated as one batch, so the provider binds the behaviours before the animator runs; the
    // wrapper leaves the animator disabled. One frame later the groups have started.
    template <class T, class TInstaller, class TBehavior>
    Character<T> Make(T defaultState) {
        Character<T> character;
        Engine().BuildScene("Scene" + std::to_string(++_scenes), [&](Eng::Scene& scene) {
            character.object = scene.CreateChild("Character");
            character.animator = character.object->template AddComponent<A::Animator>();
            character.animator->SetController(Controller<T, TBehavior>(defaultState));
            character.scope = character.object->template AddComponent<AnimatorScope<T, TInstaller>>();
        });
        RunFrames(1);
        return character;
    }

    Character<Player> MakePlayer() {
        return Make<Player, Gen::Installers::PlayerAnimatorInstaller, Gen::Behaviors::PlayerAnimatorBehavior>(
            Player::InitialSet);
    }

    // What the group plays after drawing `roll`.
    template <class T>
    T Played(const Character<T>& character, T source, P parameter, std::int32_t roll) {
        const auto group = character.Group(source, parameter);
        QueueRandom({Roll(roll)});
        group->SelectNextAnimation();
        return group->StartAnimation(false)->State();
    }

private:
    int _scenes = 0;
};

// Shows the registrations an installer makes, without building them.
class InspectedBuilder : public DI::ContainerBuilder {
public:
    std::vector<std::string> Singletons() const {
        std::vector<std::string> names;
        for (const auto& registration : _registrations) {
            if (registration->lifetime == DI::Lifetime::Singleton && !registration->find) {
                names.push_back(registration->typeName);
            }
        }
        return names;
    }
    std::vector<std::string> Components() const {
        std::vector<std::string> names;
        for (const auto& registration : _registrations) {
            if (registration->find) {
                names.push_back(registration->typeName);
            }
        }
        return names;
    }
    std::size_t Count() const { return _registrations.size(); }
};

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
    SCOPED_TRACE(Text::TypeName<TInstaller>());
    InspectedBuilder inspected;
    Inspect<TInstaller>(inspected, holder);
    EXPECT_EQ(inspected.Components(), std::vector<std::string>{Text::TypeName<A::Animator>()});
    const auto names = inspected.Singletons();
    ASSERT_EQ(names.size(), singletons);
    EXPECT_EQ(inspected.Count(), singletons + 1);
    EXPECT_EQ(names[0], Text::TypeName<Anim::AnimatorStateAwaiter<T>>());
    EXPECT_EQ(names[1], Text::TypeName<TProvider>());
    EXPECT_EQ(names[2],
              Text::TypeName<Core::DI::Enumerable::EnumerableLazyResolver<Anim::Handlers::IAnimatorStateHandler<T>>>());
    EXPECT_EQ(std::count(names.begin(), names.end(), Text::TypeName<Thresholds::TableTransitionThresholds<T>>()),
              static_cast<std::ptrdiff_t>(rows.size()));
    EXPECT_EQ(std::count(names.begin(), names.end(), Text::TypeName<Groups::TableAnimationGroup<T>>()),
              static_cast<std::ptrdiff_t>(groups.size()));

    const auto character = test.template Make<T, TInstaller, TBehavior>(defaultState);
    EXPECT_TRUE(Eng::SameObject(character.template Get<A::Animator>(), character.animator));
    EXPECT_NE(std::dynamic_pointer_cast<TProvider>(character.template Get<Anim::IAnimatorStateProvider<T>>()), nullptr);
    std::vector<std::string_view> expected;
    std::vector<std::string_view> registered;
    for (const auto& row : rows) {
        expected.push_back(row.name);
    }
    for (const auto& row : character.scope->template ResolveAll<Anim::ITransitionThresholds<T>>()) {
        registered.push_back(std::dynamic_pointer_cast<Thresholds::TableTransitionThresholds<T>>(row)->Name());
    }
    EXPECT_EQ(registered, expected);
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

TEST_F(AnimatorInstallersTest, EachInstallerRegistersTheAnimatorTheHeadAndItsCharactersRowsAndGroupsInTableOrder) {
    const auto holder = Engine().CreateScene("Holder")->CreateChild("Holder");
    // The player's 247 are 3 + 108 + 102 and its 34 hand-written classes; until theirs arrive, the others' counts
    // are the head, their rows and groups, each ward's five the head, one row and one group.
    ExpectInstallerBindsItsCharacter<Gen::Installers::PlayerAnimatorInstaller,
                                     Gen::StateProviders::PlayerAnimatorStateProvider,
                                     Gen::Behaviors::PlayerAnimatorBehavior>(
        *this, *holder, Thresholds::Player::PlayerAnimatorTransitionThresholds,
        Groups::Player::PlayerAnimatorAnimationGroups, 247, Player::InitialSet);
    ExpectInstallerBindsItsCharacter<Gen::Installers::HoboAnimatorInstaller,
                                     Gen::StateProviders::HoboAnimatorStateProvider,
                                     Gen::Behaviors::HoboAnimatorBehavior>(
        *this, *holder, Thresholds::Hobo::HoboAnimatorTransitionThresholds, Groups::Hobo::HoboAnimatorAnimationGroups,
        117, Hobo::InitialSet);
    ExpectInstallerBindsItsCharacter<Gen::Installers::ScorpionBossAnimatorInstaller,
                                     Gen::StateProviders::ScorpionBossAnimatorStateProvider,
                                     Gen::Behaviors::ScorpionBossAnimatorBehavior>(
        *this, *holder, Thresholds::ScorpionBoss::ScorpionBossAnimatorTransitionThresholds,
        Groups::Scorpion::ScorpionBossAnimatorAnimationGroups, 82, Scorpion::InitialSet);
    ExpectInstallerBindsItsCharacter<Gen::Installers::GiantBossAnimatorInstaller,
                                     Gen::StateProviders::GiantBossAnimatorStateProvider,
                                     Gen::Behaviors::GiantBossAnimatorBehavior>(
        *this, *holder, Thresholds::GiantBoss::GiantBossAnimatorTransitionThresholds,
        Groups::Giant::GiantBossAnimatorAnimationGroups, 61, States::GiantBossAnimatorState::RunSet);
    ExpectInstallerBindsItsCharacter<Gen::Installers::DogAnimatorInstaller,
                                     Gen::StateProviders::DogAnimatorStateProvider,
                                     Gen::Behaviors::DogAnimatorBehavior>(
        *this, *holder, Thresholds::Dog::DogAnimatorTransitionThresholds, Groups::Dog::DogAnimatorAnimationGroups, 13,
        States::DogAnimatorState::RunSet);
    ExpectInstallerBindsItsCharacter<Gen::Installers::GirlAnimatorInstaller,
                                     Gen::StateProviders::GirlAnimatorStateProvider,
                                     Gen::Behaviors::GirlAnimatorBehavior>(
        *this, *holder, Thresholds::Girl::GirlAnimatorTransitionThresholds, Groups::Girl::GirlAnimatorAnimationGroups,
        9, States::GirlAnimatorState::StreetSet);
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

template <class T>
struct DrawCase {
    T source{};
    P parameter{};
    std::int32_t roll = 0;
    T played{};
};

TEST_F(AnimatorInstallersTest, BuiltScopesPlayTheDestinationWhoseRangeHoldsTheRoll) {
    const auto player = MakePlayer();
    for (const auto& draw : std::vector<DrawCase<Player>>{
             {.source = Player::AttackFightSet,
   .parameter = P::Attack,
   .roll = 25,
   .played = Player::AttackFightSetPunchBody},
             {.source = Player::AttackFightSet,
             .parameter = P::Attack,
             .roll = 26,
             .played = Player::AttackFightSetPunchUppercut},
             {.source = Player::AttackFightSet,
             .parameter = P::Attack,
             .roll = 75,
             .played = Player::AttackFightSetKickHigh},
             {.source = Player::AttackFightSet,
             .parameter = P::Attack,
             .roll = 76,
             .played = Player::AttackFightSetKickLow},
             {.source = Player::AttackRivalSet,
             .parameter = P::Attack,
             .roll = 50,
             .played = Player::AttackRivalSetPunchFlying},
             {.source = Player::AttackRivalSet,
             .parameter = P::Attack,
             .roll = 51,
             .played = Player::AttackRivalSetKickFlying},
             {.source = Player::DodgeRivalSet, .parameter = P::Dodge, .roll = 50, .played = Player::DodgeRivalSetSlide},
             {.source = Player::DodgeRivalSet, .parameter = P::Dodge, .roll = 51, .played = Player::DodgeRivalSetRoll},
             {.source = Player::KillFightSetRun1,
             .parameter = P::Attack,
             .roll = 50,
             .played = Player::KillFightSetKill11},
             {.source = Player::KillFightSetRun1,
             .parameter = P::Attack,
             .roll = 51,
             .played = Player::KillFightSetKill12},
         }) {
        SCOPED_TRACE(draw.roll);
        EXPECT_EQ(Played(player, draw.source, draw.parameter, draw.roll), draw.played);
    }

    const auto scorpion =
        Make<Scorpion, Gen::Installers::ScorpionBossAnimatorInstaller, Gen::Behaviors::ScorpionBossAnimatorBehavior>(
            Scorpion::InitialSet);
    for (const auto& draw : std::vector<DrawCase<Scorpion>>{
             {.source = Scorpion::AttackFightSet,
 .parameter = P::Attack,
 .roll = 14,
 .played = Scorpion::AttackFightSetUppercutWeak},
             {.source = Scorpion::AttackFightSet,
             .parameter = P::Attack,
             .roll = 15,
             .played = Scorpion::AttackFightSetScorpUppercutStrong},
             {.source = Scorpion::AttackFightSet,
             .parameter = P::Attack,
             .roll = 84,
             .played = Scorpion::AttackFightSetScorpPunch2BackSide},
             {.source = Scorpion::AttackFightSet,
             .parameter = P::Attack,
             .roll = 85,
             .played = Scorpion::AttackFightSetScorpSpear},
         }) {
        SCOPED_TRACE(draw.roll);
        EXPECT_EQ(Played(scorpion, draw.source, draw.parameter, draw.roll), draw.played);
    }

    const auto hobo =
        Make<Hobo, Gen::Installers::HoboAnimatorInstaller, Gen::Behaviors::HoboAnimatorBehavior>(Hobo::InitialSet);
    for (const auto& draw : std::vector<DrawCase<Hobo>>{
             {.source = Hobo::AttackRivalSet,
     .parameter = P::Attack,
     .roll = 33,
     .played = Hobo::AttackRivalSetAttack1},
             {.source = Hobo::AttackRivalSet,
             .parameter = P::Attack,
             .roll = 34,
             .played = Hobo::AttackRivalSetAttack2},
             {.source = Hobo::AttackRivalSet,
             .parameter = P::Attack,
             .roll = 66,
             .played = Hobo::AttackRivalSetAttack2},
             {.source = Hobo::AttackRivalSet,
             .parameter = P::Attack,
             .roll = 67,
             .played = Hobo::AttackRivalSetAttack3},
         }) {
        SCOPED_TRACE(draw.roll);
        EXPECT_EQ(Played(hobo, draw.source, draw.parameter, draw.roll), draw.played);
    }
}

TEST_F(AnimatorInstallersTest, AStartOfThePlayersFightDeathMakesExactlyTheFiveGroupsLeadingThereByDieDrawAgain) {
    const auto player = MakePlayer();
    const auto selectors = player.Get<Anim::IAnimationSelectorProvider<Player>>();
    std::map<std::string, int> draws;
    for (const auto& group : player.scope->ResolveAll<Anim::IAnimationGroup<Player>>()) {
        const auto name = std::string(std::dynamic_pointer_cast<Groups::TableAnimationGroup<Player>>(group)->Name());
        selectors->GetAnimationSelector(group->SourceState(), group->Key())
            ->NextAnimationSelected()
            .Subscribe([&draws, name](Player) { ++draws[name]; });
    }
    player.Get<Anim::IAnimatorStateProvider<Player>>()->StartState(Player::DieFightSetDie);
    std::vector<std::string> drawn;
    for (const auto& [name, count] : draws) {
        drawn.push_back(name);
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"PlayerAnimatorDieFightSetBodyStaggerDieAnimationGroup",
                                               "PlayerAnimatorDieFightSetHeadStaggerDieAnimationGroup",
                                               "PlayerAnimatorDieFightSetLegsInjuredDieAnimationGroup",
                                               "PlayerAnimatorDieFightSetLegsStaggerDieAnimationGroup",
                                               "PlayerAnimatorDieFightSetStunnedDieAnimationGroup"}));
}

TEST_F(AnimatorInstallersTest, DieFromTheDownhillDeathCrossFadesIntoItselfAndReportsItsStartAgainOnceTheBlendIsOver) {
    const auto player = Make<Player, Gen::Installers::PlayerAnimatorInstaller, Gen::Behaviors::PlayerAnimatorBehavior>(
        Player::DownhillSetDie);
    std::vector<std::int64_t> starts;
    player.Get<Anim::IAnimatorStateProvider<Player>>()->StateStarted().Subscribe([&](Player state) {
        EXPECT_EQ(state, Player::DownhillSetDie);
        starts.push_back(Engine().Frame());
    });
    int draws = 0;
    player.Get<Anim::IAnimationSelectorProvider<Player>>()
        ->GetAnimationSelector(Player::DownhillSetDie, P::Die)
        ->NextAnimationSelected()
        .Subscribe([&draws](Player) { ++draws; });
    player.Get<Anim::IKavuAnimator<>>()->SetEnabled(true);
    RunFrames(1);
    ASSERT_EQ(starts.size(), 1u);
    // Two rows lead into the state by Die, itself and the hit react before it: the group draws once per row.
    EXPECT_EQ(draws, 2);

    const auto group = player.Group(Player::DownhillSetDie, P::Die);
    const auto tasks = group->StartAnimation(false);
    EXPECT_EQ(tasks->State(), Player::DownhillSetDie);
    const auto crossFadeFrame = Engine().Frame() + 1;
    ASSERT_TRUE(RunUntil([&] { return tasks->Started().IsCompleted(); }));
    ExpectLogged({.channel = "animator", .subject = "", .verb = "CrossFade", .fields = {{"state", "DownhillSetDie"}}});
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_FALSE(player.animator->IsInTransition(0));
    // The blend of 0.25 s takes 25 frames; the new visit's first update after it reports the start.
    EXPECT_GT(starts[1], crossFadeFrame + 24);
    EXPECT_EQ(draws, 4);
}

TEST_F(AnimatorInstallersTest, TwoHobosKeepTheirOwnProvidersAndDraws) {
    const auto first =
        Make<Hobo, Gen::Installers::HoboAnimatorInstaller, Gen::Behaviors::HoboAnimatorBehavior>(Hobo::InitialSet);
    const auto second =
        Make<Hobo, Gen::Installers::HoboAnimatorInstaller, Gen::Behaviors::HoboAnimatorBehavior>(Hobo::InitialSet);
    const auto firstProvider = first.Get<Anim::IAnimatorStateProvider<Hobo>>();
    const auto secondProvider = second.Get<Anim::IAnimatorStateProvider<Hobo>>();
    EXPECT_FALSE(Eng::SameObject(firstProvider, secondProvider));
    EXPECT_FALSE(
        Eng::SameObject(first.Group(Hobo::AttackRivalSet, P::Attack), second.Group(Hobo::AttackRivalSet, P::Attack)));

    EXPECT_EQ(Played(first, Hobo::AttackRivalSet, P::Attack, 33), Hobo::AttackRivalSetAttack1);
    EXPECT_EQ(Played(second, Hobo::AttackRivalSet, P::Attack, 67), Hobo::AttackRivalSetAttack3);
    EXPECT_EQ(first.Next(Hobo::AttackRivalSet, P::Attack), Hobo::AttackRivalSetAttack1);

    firstProvider->StartState(Hobo::AttackRivalSetAttack1);
    EXPECT_EQ(firstProvider->CurrentState(), Hobo::AttackRivalSetAttack1);
    EXPECT_NE(secondProvider->CurrentState(), Hobo::AttackRivalSetAttack1);
}

// The player's installer with its rows and groups each in the reverse of table order.
struct ReversedTables {
    static const auto& Rows() {
        static const auto rows = Reversed(Thresholds::Player::PlayerAnimatorTransitionThresholds);
        return rows;
    }
    static const auto& Groups() {
        static const auto groups = Reversed(Groups::Player::PlayerAnimatorAnimationGroups);
        return groups;
    }
    template <class TTable>
    static TTable Reversed(TTable table) {
        std::reverse(table.begin(), table.end());
        return table;
    }
};

class ReversedPlayerAnimatorInstaller final
    : public Gen::Installers::CharacterAnimatorInstaller<Player, Gen::StateProviders::PlayerAnimatorStateProvider> {
public:
    explicit ReversedPlayerAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters)
        : CharacterAnimatorInstaller(parameters, ReversedTables::Rows(), ReversedTables::Groups()) {}
};

TEST_F(AnimatorInstallersTest, RegisteringTheRowsAndGroupsInAnotherOrderChangesNoChoiceUnderOneRollSequence) {
    const auto inOrder = MakePlayer();
    const auto reversed =
        Make<Player, ReversedPlayerAnimatorInstaller, Gen::Behaviors::PlayerAnimatorBehavior>(Player::InitialSet);
    ASSERT_EQ(reversed.scope->ResolveAll<Anim::IAnimationGroup<Player>>().size(),
              Groups::Player::PlayerAnimatorAnimationGroups.size());
    for (const auto& row : Groups::Player::PlayerAnimatorAnimationGroups) {
        SCOPED_TRACE(std::string(row.name));
        const auto a = inOrder.Group(row.sourceState, row.parameter);
        const auto b = reversed.Group(row.sourceState, row.parameter);
        for (std::int32_t roll = 1; roll <= 100; ++roll) {
            QueueRandom({Roll(roll), Roll(roll)});
            a->SelectNextAnimation();
            b->SelectNextAnimation();
            ASSERT_EQ(inOrder.Next(row.sourceState, row.parameter), reversed.Next(row.sourceState, row.parameter))
                << "roll " << roll;
        }
    }
}

// A hit event finds its record by the clip the character's variant plays: every clip of every hobo variant, the
// chasm strike's JumpKillNoLoop and Biface's PunchDown among them, has exactly one record in a hobo's scope.
TEST_F(AnimatorInstallersTest, EveryClipOfEveryHoboVariantHasExactlyOneRecordInTheHobosScope) {
    const auto hobo =
        Make<Hobo, Gen::Installers::HoboAnimatorInstaller, Gen::Behaviors::HoboAnimatorBehavior>(Hobo::InitialSet);
    const auto records = hobo.scope->ResolveAll<Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters::IAttackParameters>();
    const auto check = [&](std::string_view variant, const auto& table) {
        for (const auto& entry : table) {
            SCOPED_TRACE(std::string(variant) + " " + std::string(Kavu::Platform::Text::EnumName(entry.state)));
            EXPECT_EQ(std::count_if(records.begin(), records.end(),
                                    [&](const auto& record) { return record->Key() == entry.clip; }),
                      1);
        }
    };
    check("Mara", Gen::Clips::MaraHoboAttackAnimationClips);
    check("Biface", Gen::Clips::BifaceHoboAttackAnimationClips);
    check("Headgut", Gen::Clips::HeadgutHoboAttackAnimationClips);
    check("Predator", Gen::Clips::PredatorHoboAttackAnimationClips);
}

}  // namespace
