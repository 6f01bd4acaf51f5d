/*
 * Checks camera and weather behaviour of the hospital street without real cameras, by reading what
 * calls leave in the engine's log. A fake camera switch hands out tasks that only the test can
 * settle, which shows which presenter calls wait for the view and which return at once. The camera
 * start must leave no switch in the log. The lightning loop runs against a built scene on
 * simulated time, so strikes are counted after exact advances and once more after disposal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gameplay/cameras/CameraKind.h"
#include "gameplay/cameras/ICameraPresenter.h"
#include "platform/async/CompletionSource.h"
#include "platform/engine/Errors.h"
#include "platform/engine/LightningEffect.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Enum.h"
#include "scenes/hospital_street/cameras/presenters/HospitalStreetCameraInitializer.h"
#include "scenes/hospital_street/cameras/presenters/HospitalStreetCameraPresenter.h"
#include "scenes/hospital_street/thunder_and_lightning/controllers/ThunderAndLightningController.h"
#include "scenes/hospital_street/thunder_and_lightning/presenters/ThunderAndLightningPresenter.h"
#include "tests/gameplay/scene/SceneFakes.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace Street = Kavu::Brask::HospitalStreet;
using Kavu::Brask::Gameplay::Cameras::CameraKind;
using Kavu::Testing::SceneFakes::Call;

// Each switch is recorded with its kind and stays unsettled until the test settles it.
class CameraSwitch : public virtual Kavu::Brask::Gameplay::Cameras::ICameraPresenter<CameraKind>,
                     public virtual Kavu::Platform::Engine::Managed {
public:
    // One source per recorded switch, in call order, so back() always belongs to the latest call.
    std::vector<Async::CompletionSource<>> settles;

    // Throws instead of recording, so a presenter method that picked an overload taking a
    // transform would leave no log entry to match.
    Async::Task<> SetCameraAsync(CameraKind, bool, std::shared_ptr<Kavu::Platform::Engine::Transform>) override {
        throw Kavu::Platform::Engine::NotImplementedError();
    }
    Async::Task<> SetCameraAsync(
        CameraKind, bool,
        std::shared_ptr<Kavu::Brask::Gameplay::Items::Persons::ICameraLookAtAndFollowTransform>) override {
        throw Kavu::Platform::Engine::NotImplementedError();
    }
    // Logs first and then returns a task whose source stays in settles, so the caller's wait ends
    // when the test completes that source.
    Async::Task<> SetCameraAsync(CameraKind cameraKind) override {
        Kavu::Testing::SceneFakes::Record("CameraSwitch", "SetCameraAsync",
                                          {{"kind", Kavu::Platform::Text::EnumName(cameraKind)}});
        settles.emplace_back();
        return settles.back().GetTask();
    }
};

class HospitalStreetScopeTest : public Kavu::Testing::EngineFixture {
protected:
    void TearDown() override {
        // The sources are dropped while the engine fixture is still up, as the base TearDown comes
        // afterwards.
        cameras->settles.clear();
        EngineFixture::TearDown();
    }

    // Must stay declared above presenter: members are initialised in declaration order and the
    // presenter's initialiser reads this pointer.
    std::shared_ptr<CameraSwitch> cameras = std::make_shared<CameraSwitch>();
    std::shared_ptr<Street::Cameras::Presenters::HospitalStreetCameraPresenter> presenter =
        std::make_shared<Street::Cameras::Presenters::HospitalStreetCameraPresenter>(cameras);
};

TEST_F(HospitalStreetScopeTest, OnlyTheGiantAttackingTheGirlIsAwaitedUntilItsViewHasSettled) {
    const auto attack = presenter->SetGiantAttacksGirlCameraAsync();
    ExpectLogged(Call("CameraSwitch", "SetCameraAsync", {{"kind", "GiantAttacksGirl"}}));
    EXPECT_FALSE(attack.IsCompleted());
    // No time is advanced between settling and the next check, so the presenter's task has to
    // complete within this call.
    cameras->settles.back().TrySetResult();
    EXPECT_TRUE(attack.IsCompleted());

    struct Case {
        // The void return leaves the caller nothing to await, unlike the task from the attack call
        // above.
        void (Street::Cameras::Presenters::HospitalStreetCameraPresenter::*call)();
        const char* kind;
    };
    for (const auto& each :
         {Case{.call = &Street::Cameras::Presenters::HospitalStreetCameraPresenter::SetGiantTurnsToPlayerCamera,
         .kind = "GiantTurnsToPlayer"},
          Case{.call = &Street::Cameras::Presenters::HospitalStreetCameraPresenter::SetFightCamera, .kind = "Fight"},
          Case{.call = &Street::Cameras::Presenters::HospitalStreetCameraPresenter::SetRunCamera, .kind = "Run"}}) {
        SCOPED_TRACE(each.kind);
        // Returns with the view still unsettled.
        ((*presenter).*each.call)();
        ExpectLogged(Call("CameraSwitch", "SetCameraAsync", {{"kind", each.kind}}));
        // In the first round this also proves that a new source was added, since the attack's
        // source was already settled and would read as completed.
        EXPECT_FALSE(cameras->settles.back().IsCompleted());
    }
}

TEST_F(HospitalStreetScopeTest, TheStreetsCameraStartSetsNothing) {
    // The first argument is null, so the start has to complete without using it.
    Street::Cameras::Presenters::HospitalStreetCameraInitializer initializer(nullptr, presenter);
    const auto started = initializer.InitializeAsync();
    EXPECT_TRUE(started.IsCompleted());
    ExpectNotLogged(Call("CameraSwitch", "SetCameraAsync"));
}

TEST_F(HospitalStreetScopeTest, TheSkyStrikesEveryIntervalFromTheStartUntilDisposal) {
    // Filled inside the build callback through the reference capture, and used once the scene
    // stands.
    std::shared_ptr<Street::ThunderAndLightning::Controllers::ThunderAndLightningController> sky;
    Engine().BuildScene("Street", [&](Kavu::Platform::Engine::Scene& scene) {
        const auto object = scene.CreateChild("Lightning");
        // StartThunder needs this effect on the controller's object; the last test shows it
        // throwing without one.
        object->AddComponent<Kavu::Platform::Engine::LightningEffect>();
        sky = object->AddComponent<Street::ThunderAndLightning::Controllers::ThunderAndLightningController>();
    });
    const auto loop = std::make_shared<Street::ThunderAndLightning::Presenters::ThunderAndLightningPresenter>(sky);
    // The object is found by its path, the scene's name followed by the child's.
    const Kavu::Platform::Engine::LogQuery strike{
        "object", "Street/Lightning", "LightningStrike", {{"intense", "True"}}};
    // The task is kept so that its cancellation can be checked after Dispose.
    const auto started = loop->StartAsync({});
    // Time stands at 1490 here and at 1510 after the next advance, which brackets the first strike
    // closely and shows that none comes at the start itself.
    RunFor(1490);
    EXPECT_TRUE(Engine().Events().Find(strike).empty());
    RunFor(20);
    EXPECT_EQ(Engine().Events().Find(strike).size(), 1U);
    // Brings the total to 4510. Strikes at 1500, 3000 and 4500 make the expected three.
    RunFor(3000);
    EXPECT_EQ(Engine().Events().Find(strike).size(), 3U);
    loop->Dispose();
    // A loop still running would strike at 6000 and 7500 within this span, so an unchanged count
    // shows it has stopped.
    RunFor(3000);
    EXPECT_EQ(Engine().Events().Find(strike).size(), 3U);
    EXPECT_TRUE(started.IsCanceled());
}

TEST_F(HospitalStreetScopeTest, ASkyWithoutItsLightningEffectSaysSo) {
    std::shared_ptr<Street::ThunderAndLightning::Controllers::ThunderAndLightningController> sky;
    Engine().BuildScene("Street", [&](Kavu::Platform::Engine::Scene& scene) {
        sky = scene.CreateChild("Lightning")
                  ->AddComponent<Street::ThunderAndLightning::Controllers::ThunderAndLightningController>();
    });
    // Only the call is inside the expectation, so building the scene without the effect must
    // succeed and the error must come from StartThunder.
    EXPECT_THROW(sky->StartThunder(), Kavu::Platform::Engine::MissingReferenceError);
}

}  // namespace
