/*
 * Checks that playing a person enables its animator within the call itself, while the returned
 * task completes one frame later, and that a second play behaves the same after the animator has
 * been switched off. The presenter is given a fake animator whose flag the test reads and resets
 * directly.
 */
#include "persons/PersonPresenter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "animation/IKavuAnimator.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing {
namespace {

using Brask::Gameplay::Items::Persons::PersonPresenter;

// Only the switch is a person presenter's business; everything else fails loudly.
class SwitchedAnimator : public virtual Brask::Core::Animations::IKavuAnimator<>,
                         public virtual Platform::Engine::Managed {
public:
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    void EnableMirror(bool) override { throw Platform::Engine::NotImplementedError(); }
    void SetParameter(Brask::Generated::Enums::Animators::Parameters::AnimatorParameter) override {
        throw Platform::Engine::NotImplementedError();
    }
    void SlowMotion(std::int32_t) override { throw Platform::Engine::NotImplementedError(); }
    void FinishSlowMotion() override { throw Platform::Engine::NotImplementedError(); }

    bool enabled = false;
};

using PersonPresenterTest = EngineFixture;

TEST_F(PersonPresenterTest, PlayEnablesTheAnimatorAtOnceAndCompletesInTheNextFrame) {
    const auto animator = std::make_shared<SwitchedAnimator>();
    const auto presenter = std::make_shared<PersonPresenter>(animator);

    const auto played = presenter->PlayAsync();
    EXPECT_TRUE(animator->enabled);
    // The animator is on but the task is still open: a caller that awaits it goes on no earlier
    // than the next frame.
    EXPECT_FALSE(played.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(played.IsCompleted());

    // A person brought into play again simply plays on.
    animator->enabled = false;
    // The flag was put back to false first. Had it stayed true from the first play, the next check
    // would pass even if this call did nothing.
    const auto again = presenter->PlayAsync();
    EXPECT_TRUE(animator->enabled);
    RunFrames(1);
    EXPECT_TRUE(again.IsCompleted());
}

}  // namespace
}  // namespace Kavu::Testing
