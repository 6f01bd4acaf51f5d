/*
 * Sends log lines to a handler component and counts how often its FatalExceptionCaught event is
 * raised. What decides is the start of the text, with its case, and not the log level.
 */
#include "app/ExceptionHandlerController.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace App = Kavu::Brask::Application;
namespace Eng = Kavu::Platform::Engine;

class ExceptionHandlerControllerTest : public Kavu::Testing::EngineFixture {};

TEST_F(ExceptionHandlerControllerTest, EveryLineBeginningFatalRaisesWhateverItsLevel) {
    const auto scene = Engine().CreateScene("Test");
    const auto handler = scene->CreateChild("ExceptionHandler")->AddComponent<App::ExceptionHandlerController>();
    int caught = 0;
    handler->FatalExceptionCaught().Subscribe([&caught] { ++caught; });

    Eng::Log::Error("Fatal | 12:00:00.000000 | Invalid remote config");
    EXPECT_EQ(caught, 1);
    // Neither line counts: the first has the word further in, the second begins in lower case, so
    // caught stays at 1.
    Eng::Log::Error("Exception text mentioning Fatal | inside");
    Eng::Log::Info("fatal | lower case");
    EXPECT_EQ(caught, 1);
    Eng::Log::Warning("Fatal | as a warning");
    EXPECT_EQ(caught, 2);
    // The handler's object must survive scene loads to go on hearing the log.
    EXPECT_TRUE(handler->SceneObject().KeepsAcrossLoads());

    ExpectErrorLine("Invalid remote config");
    ExpectErrorLine("mentioning Fatal");
    ExpectErrorLine("as a warning");
}

}  // namespace
