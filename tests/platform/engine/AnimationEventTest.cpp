/*
 * Checks that the rows of an animation event table can be called in one way, whether or not their
 * member takes a text. The test hands the component and the same clip text to each row, and the
 * component's own list shows what arrived.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;

class Listener : public Eng::Component {
public:
    const Eng::AnimationEventTable& AnimationEvents() const override {
        // Built once for all Listeners, so the rows hold no instance; the caller passes the
        // component to receive.
        static const Eng::AnimationEventTable table{Eng::AnimationEvent::Of("Hit", &Listener::Hit),
                                                    Eng::AnimationEvent::Of("Dodge", &Listener::Dodge)};
        return table;
    }
    void Hit(const std::string& text) { calls.push_back("Hit " + text); }
    void Dodge() { calls.push_back("Dodge"); }

    std::vector<std::string> calls;
};

class AnimationEventTest : public Kavu::Testing::EngineFixture {};

TEST_F(AnimationEventTest, ARowWithoutATextCallsItsMemberAndDropsTheClipsText) {
    const auto listener = Engine().CreateScene("Test")->CreateChild("Hero")->AddComponent<Listener>();
    for (const auto& row : listener->AnimationEvents()) {
        row.receive(*listener, "Jab_1");
    }
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"Hit Jab_1", "Dodge"}));
}

}  // namespace
