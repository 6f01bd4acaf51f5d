/*
 * Tweens are started on the components of one scene object and carried forward frame by frame, and
 * the tests check values, callbacks and tasks at chosen moments. The frame counts rest on 10 ms
 * frames. A tween that runs out sets its exact end value, then calls back, then completes its
 * task; a killed one completes the task without the callback.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiGroup.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace Tw = Kavu::Platform::Tween;
namespace UI = Kavu::Platform::UI;

class TweenTest : public Kavu::Testing::EngineFixture {
protected:
    // Group and label sit on the same object, so destroying it ends the target of any tween on
    // them.
    void SetUp() override {
        EngineFixture::SetUp();
        object = Engine().CreateScene("Hud")->CreateChild("Panel");
        group = object->AddComponent<UI::UiGroup>();
        label = object->AddComponent<UI::TextLabel>();
    }

    std::shared_ptr<Eng::SceneObject> object;
    std::shared_ptr<UI::UiGroup> group;
    std::shared_ptr<UI::TextLabel> label;
};

TEST_F(TweenTest, EndsExactlyInTheFirstFrameWhoseTimeReachesItsDurationThenCallsBackThenCompletes) {
    // Moves the start off frame 0, so the frame checked at the end is 3 + 25 = 28.
    RunFrames(3);
    group->SetAlpha(0.0f);
    std::vector<std::string> order;
    const auto fade = Tw::FadeTo(*group, 1.0f, 0.25f);
    fade->OnComplete([&] { order.push_back("first callback"); });
    // A second OnComplete replaces the first, which is why "first callback" is missing from the
    // expected order.
    fade->OnComplete([&] {
        order.push_back("callback alpha " + std::to_string(group->Alpha()));
        EXPECT_FALSE(fade->ToTask().IsCompleted());
    });
    fade->ToTask().ContinueWith([&] { order.push_back("task"); });

    // 24 frames make 0.24 s, just short of 0.25, so the fade must still be under way; the 25th
    // frame ends it.
    RunFrames(24);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    EXPECT_TRUE(fade->IsActive());
    RunFrames(1);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"callback alpha 1.000000", "task"}));
    ExpectSequence({{"tween", "Hud/Panel", "FadeTo", {{"alpha", "1"}, {"seconds", "0.25"}}},
                    {"tween", "Hud/Panel", "Complete", {{"tween", "FadeTo"}}}});
    EXPECT_EQ(Engine().Events().Find({"tween", "", "Complete", {}})[0]->frame, 28);
}

// Awaiting code is released without a fault when a tween is killed, so completion of the task
// alone doesn't mean the end value was reached.
TEST_F(TweenTest, KilledTweenRunsNoCallbackAndItsTaskCompletesNormally) {
    bool called = false;
    const auto scale = Tw::ScaleTo(object->Transform(), Eng::Vector3::Zero(), 0.5f);
    scale->OnComplete([&] { called = true; });
    RunFrames(10);
    scale->Kill();
    EXPECT_TRUE(scale->ToTask().IsCompletedSuccessfully());
    // Runs well past the 0.5 s duration, to show that the callback stays silent and the scale
    // keeps the part-way value it had when killed.
    RunFor(1000);
    EXPECT_FALSE(called);
    EXPECT_GT(object->Transform().LocalScale().x, 0.0f);
}

TEST_F(TweenTest, TweenOfADyingTargetIsKilled) {
    bool called = false;
    const auto fade = Tw::FadeTo(*group, 0.0f, 1.0f);
    fade->OnComplete([&] { called = true; });
    RunFrames(5);
    // Nobody calls Kill here; the tween has to notice the loss of its target by itself within the
    // next two frames.
    Eng::Destroy(object);
    RunFrames(2);
    EXPECT_TRUE(fade->IsKilled());
    EXPECT_TRUE(fade->ToTask().IsCompletedSuccessfully());
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, PunchesAndShakesEndAtTheirStartAndShakesLeaveTheGameRandomAlone) {
    // Uneven start values make sure that the tweens return to where they began and not to a
    // default scale or position.
    object->Transform().SetLocalScale({1.0f, 2.0f, 1.0f});
    object->Transform().SetLocalPosition({3.0f, 0.0f, 0.0f});
    // This value is still unread at the end of the test, which proves that the shake drew nothing
    // from the game's random source.
    QueueRandom({0.25f});
    const auto punch = Tw::PunchScale(object->Transform(), Eng::Vector3::Up() * 0.3f, 0.2f, 10, 1.0f);
    const auto shake = Tw::ShakePosition(object->Transform(), 0.4f, 1.0f, 10, 90.0f, true);
    RunFrames(5);
    EXPECT_NE(object->Transform().LocalPosition(), (Eng::Vector3{3.0f, 0.0f, 0.0f}));
    // The punch lasts 0.2 s and the shake 0.4 s, so waiting for the longer one covers both.
    Await(shake->ToTask());
    EXPECT_TRUE(punch->IsCompleted());
    EXPECT_EQ(object->Transform().LocalScale(), (Eng::Vector3{1.0f, 2.0f, 1.0f}));
    EXPECT_EQ(object->Transform().LocalPosition(), (Eng::Vector3{3.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Eng::Random::Value(), 0.25f);
}

TEST_F(TweenTest, CountShowsWholeNumbersAndEndsOnTheTarget) {
    const auto up = Tw::CountTo(*label, 0, 350, 0.4f, false);
    // The start value is shown at once, before any frame has run.
    EXPECT_EQ(label->Text(), "0");
    // 20 frames are half of the 0.4 s, so the number must lie strictly between the two ends.
    RunFrames(20);
    const int middle = std::stoi(label->Text());
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 350);
    Await(up->ToTask());
    EXPECT_EQ(label->Text(), "350");

    // The last argument turns on thousands separators, and this count runs downwards.
    Tw::CountTo(*label, 1250, 0, 1.0f, true);
    EXPECT_EQ(label->Text(), "1,250");
    RunFor(1000);
    EXPECT_EQ(label->Text(), "0");

    const std::pair<int, const char*> texts[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {-1250, "-1,250"}, {12345678, "12,345,678"}};
    for (const auto& [value, text] : texts) {
        EXPECT_EQ(Tw::FormatWithSeparators(value), text);
    }
}

TEST_F(TweenTest, SequenceRunsAppendedPartsInTurnAndJoinedOnesBesideThem) {
    const auto slider = object->AddComponent<UI::Slider>();
    slider->SetMaxValue(100.0f);
    const auto sequence = Tw::Sequence::Create();
    sequence->Append(Tw::SliderTo(*slider, 50.0f, 0.2f));
    sequence->Append(Tw::ScaleTo(object->Transform(), Eng::Vector3::Zero(), 0.1f));
    sequence->Join(Tw::FadeTo(*group, 0.0f, 0.3f));
    // Joined parts start with the last appended one. The slider takes 0 to 0.2 s, the scale 0.2 to
    // 0.3 s and the fade 0.2 to 0.5 s, so the longer fade decides the total of 500,000
    // microseconds.
    EXPECT_EQ(sequence->DurationUs(), 500000);

    RunFor(200);
    EXPECT_EQ(slider->Value(), 50.0f);
    // The fade has not begun yet: joining it ties its start to the scale, not to the start of the
    // sequence.
    EXPECT_EQ(group->Alpha(), 1.0f);
    RunFor(100);
    EXPECT_EQ(object->Transform().LocalScale(), Eng::Vector3::Zero());
    EXPECT_GT(group->Alpha(), 0.0f);
    // At 0.3 s the scale is finished but the joined fade is not, and the sequence must wait for
    // it.
    EXPECT_FALSE(sequence->IsCompleted());
    RunFor(200);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_TRUE(sequence->IsCompleted());
}

TEST_F(TweenTest, AThrowingCallbackBecomesAnErrorLineAndTheTaskStillCompletes) {
    // With a duration of zero the tween ends, and calls back, in the next frame.
    const auto fade = Tw::FadeTo(*group, 0.0f, 0.0f);
    fade->OnComplete([] { throw std::runtime_error("callback failed"); });
    RunFrames(1);
    // The exception goes to the log and not into the task, so whoever awaits the tween is not
    // affected by a failing callback.
    EXPECT_TRUE(fade->ToTask().IsCompletedSuccessfully());
    ExpectErrorLine("Exception in OnComplete of Hud/Panel (Tween): runtime_error: callback failed");
}

}  // namespace
