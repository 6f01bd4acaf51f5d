/*
 * Checks that switching an object on or off works while it lives and does nothing harmful once it
 * is gone or null.
 */
#include "core/utils/SceneObjectExtensions.h"

#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
using Kavu::Brask::Core::Utils::SceneObjectExtensions;

class SceneObjectExtensionsTest : public Kavu::Testing::EngineFixture {};

TEST_F(SceneObjectExtensionsTest, SwitchesALiveObjectAndLeavesAGoneOneAlone) {
    const auto object = Engine().CreateScene("S")->CreateChild("Thing");
    SceneObjectExtensions::SetActiveSafe(object, false);
    EXPECT_FALSE(object->ActiveSelf());
    SceneObjectExtensions::SetActiveSafe(object, true);
    EXPECT_TRUE(object->ActiveSelf());

    Eng::Destroy(object);
    // Called between Destroy and the next frame, then again after that frame: the pointer is still
    // held both times, so the helper cannot rely on a null check alone.
    SceneObjectExtensions::SetActiveSafe(object, false);
    RunFrames(1);
    EXPECT_NO_THROW(SceneObjectExtensions::SetActiveSafe(object, false));
    EXPECT_NO_THROW(SceneObjectExtensions::SetActiveSafe(nullptr, true));
}

}  // namespace
