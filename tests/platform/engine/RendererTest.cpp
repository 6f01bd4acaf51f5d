/*
 * Checks that a renderer keeps its enabled flag and named floats, and that the changes also appear
 * in the event log in the order they were made.
 */
#include "platform/engine/Renderer.h"

#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;

class RendererTest : public Kavu::Testing::EngineFixture {};

TEST_F(RendererTest, KeepsAndRecordsTheEnabledFlagAndMaterialFloats) {
    auto scene = Engine().CreateScene("Test");
    auto object = scene->CreateChild("Padlock");
    auto renderer = object->AddComponent<Eng::Renderer>();

    EXPECT_TRUE(renderer->Enabled());
    // A property that was not set reads as 0 and does not throw.
    EXPECT_EQ(renderer->GetFloat("_Cutout"), 0.0f);

    renderer->SetFloat("_Cutout", 0.25f);
    // Replaces the value but not the record of the earlier one: GetFloat gives 0.5, while the log
    // holds both 0.25 and 0.5.
    renderer->SetFloat("_Cutout", 0.5f);
    renderer->SetFloat("_Glow", 1.0f);
    renderer->SetEnabled(false);

    EXPECT_EQ(renderer->GetFloat("_Cutout"), 0.5f);
    EXPECT_EQ(renderer->GetFloat("_Glow"), 1.0f);
    EXPECT_FALSE(renderer->Enabled());
    const auto path = object->Path();
    ExpectSequence({{"object", path, "SetFloat", {{"property", "_Cutout"}, {"value", "0.25"}}},
                    {"object", path, "SetFloat", {{"property", "_Cutout"}, {"value", "0.5"}}},
                    {"object", path, "SetFloat", {{"property", "_Glow"}, {"value", "1"}}},
                    {"object", path, "RendererOff", {}}});
}

}  // namespace
