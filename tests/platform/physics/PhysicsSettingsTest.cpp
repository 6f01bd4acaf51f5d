/*
 * Sets gravity under one engine and checks that the next starts from the default again. The inner
 * block ends the first engine's life before the second is made, so a static value that outlived
 * its engine would show.
 */
#include "platform/physics/PhysicsSettings.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Platform::Physics {
namespace {

TEST(PhysicsSettingsTest, GravityIsChangeableAndBackToTheDefaultWithTheNextEngine) {
    {
        Engine::HeadlessEngine engine(Engine::EngineOptions{});
        EXPECT_EQ(PhysicsSettings::Gravity(), (Engine::Vector3{0.0f, -9.81f, 0.0f}));
        PhysicsSettings::SetGravity({0.0f, -1.62f, 0.0f});
        EXPECT_EQ(PhysicsSettings::Gravity(), (Engine::Vector3{0.0f, -1.62f, 0.0f}));
    }
    Engine::HeadlessEngine engine(Engine::EngineOptions{});
    EXPECT_EQ(PhysicsSettings::Gravity(), PhysicsSettings::DefaultGravity);
}

}  // namespace
}  // namespace Kavu::Platform::Physics
