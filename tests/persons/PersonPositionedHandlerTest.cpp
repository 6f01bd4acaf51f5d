/*
 * Checks what happens to the animator once a person has been positioned: the handler switches it
 * on, waits until a current state is known, then switches it off again. One fake records the
 * switches and the other holds the wait open, so the test decides when the handler may go on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/IAnimatorSetTransitionProvider.h"
#include "animation/IKavuAnimator.h"
#include "persons/PersonPositionedHandler.h"
#include "platform/async/CompletionSource.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing {
namespace {

namespace Animations = Brask::Core::Animations;

class PositionedAnimator : public virtual Animations::IKavuAnimator<>, public virtual Platform::Engine::Managed {
public:
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override {
        enabled = value;
        switches.push_back(value);
    }
    // The members from here on throw, so a handler that used more of the animator than its switch
    // would fail the test.
    void SlowMotion(std::int32_t) override { throw Platform::Engine::NotImplementedError(); }
    void FinishSlowMotion() override { throw Platform::Engine::NotImplementedError(); }
    void EnableMirror(bool) override { throw Platform::Engine::NotImplementedError(); }
    void SetParameter(Brask::Generated::Enums::Animators::Parameters::AnimatorParameter) override {
        throw Platform::Engine::NotImplementedError();
    }

    bool enabled = false;
    // The whole history is kept, because a final false alone would not show that the animator had
    // been running in between.
    std::vector<bool> switches;
};

class FirstState : public virtual Animations::IAnimatorSetTransitionProvider<>,
                   public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<> AwaitHasCurrentStateAsync() override { return known.GetTask(); }

    Platform::Async::CompletionSource<> known;
};

class PersonPositionedHandlerTest : public EngineFixture {};

TEST_F(PersonPositionedHandlerTest, TheAnimatorRunsOnlyUntilItHasEnteredAFirstState) {
    const auto animator = std::make_shared<PositionedAnimator>();
    const auto firstState = std::make_shared<FirstState>();
    const auto handler =
        std::make_shared<Brask::Gameplay::Items::Persons::PersonPositionedHandler>(animator, firstState);
    const auto positioned = handler->PositionedAsync();
    EXPECT_EQ(animator->switches, std::vector<bool>{true});
    EXPECT_FALSE(positioned.IsCompleted());
    // Setting the result resumes the handler within this call, so the task is complete on the next
    // line without a frame being run.
    firstState->known.TrySetResult();
    EXPECT_TRUE(positioned.IsCompleted());
    EXPECT_EQ(animator->switches, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Kavu::Testing
