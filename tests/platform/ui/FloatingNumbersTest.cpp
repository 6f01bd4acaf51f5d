/*
 * Checks that a spawned floating number appears under its parent with its text and position, is
 * logged, and dies when its lifetime has run out. Lifetimes that cannot be a duration must throw
 * at the spawn. Both tests spawn under the Popup object that the fixture makes anew.
 */
#include "platform/ui/FloatingNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/engine/Errors.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Platform::UI {
namespace {

class FloatingNumbersTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        parent = Engine().CreateScene("Hud")->CreateChild("Popup");
    }

    std::shared_ptr<Engine::SceneObject> parent;
};

TEST_F(FloatingNumbersTest, AnInstanceShowsItsTextUnderTheParentAndGoesAfterItsLifetime) {
    const FloatingNumberTemplate templ{"Number", 0.3f, [](Engine::SceneObject& root) { root.CreateChild("Glyphs"); }};
    const auto number = FloatingNumbers::Spawn(templ, parent, {1.0f, 2.0f, 0.0f}, "+25");

    ExpectLogged({"ui", "Hud/Popup/Number", "FloatingNumber", {{"text", "+25"}, {"lifetime", "0.3"}}});
    EXPECT_EQ(number->FindComponent<FloatingNumber>()->Text(), "+25");
    EXPECT_EQ(number->Transform().LocalPosition(), (Engine::Vector3{1.0f, 2.0f, 0.0f}));
    // The lifetime of 0.3 s is 300 ms, so the object must still live at 290 ms and be gone 10 ms
    // later.
    RunFor(290);
    EXPECT_TRUE(number->IsAlive());
    RunFor(10);
    EXPECT_FALSE(number->IsAlive());
}

TEST_F(FloatingNumbersTest, ALifetimeThatIsNoDurationIsRefused) {
    // NaN compares false with every number, so a check for negative values alone would let it
    // through.
    for (const float lifetime :
         {-0.1f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(lifetime);
        const FloatingNumberTemplate templ{"Number", lifetime, nullptr};
        EXPECT_THROW(FloatingNumbers::Spawn(templ, parent, {}, "+1"), Engine::InvalidOperationError);
    }
    // A refused spawn must leave no child behind under the parent.
    EXPECT_TRUE(parent->Children().empty());
}

}  // namespace
}  // namespace Kavu::Platform::UI
