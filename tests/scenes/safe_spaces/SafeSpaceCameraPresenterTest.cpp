/*
 * Checks the hub's camera presenter together with the real camera controller, camera brain and
 * virtual cameras. Each preset is an object holding a virtual camera and an item controller that
 * names its kind, and the presenter is built over the rig's controller and the brain. The test
 * calls the operations one after another and compares the brain's live camera with the preset it
 * expects. It also checks that the returned task lasts as long as the blend.
 */
#include "scenes/safe_spaces/cameras/SafeSpaceCameraPresenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "gameplay/cameras/CameraPresenter.h"
#include "platform/cameras/CameraBrain.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "scenes/safe_spaces/cameras/SafeSpaceCameraController.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::SafeSpaces::Cameras {
namespace {

using Platform::Cameras::VirtualCamera;

// The four presets at poses of their own, under a brain that blends for 0.5 s.
class SafeSpaceCameraPresenterTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const auto scene = Engine().CreateScene("Hub");
        brain = scene->CreateChild("Brain")->AddComponent<Platform::Cameras::CameraBrain>();
        const auto rig = scene->CreateChild("Cameras");
        std::vector<std::shared_ptr<SafeSpaceCameraItemController>> items;
        float x = 0.0f;
        for (const auto kind : {SafeSpaceCameraKind::Standard, SafeSpaceCameraKind::Can, SafeSpaceCameraKind::Upgrades,
                                SafeSpaceCameraKind::TvSet}) {
            const auto object = rig->CreateChild(Platform::Text::EnumName(kind));
            cameras[kind] = object->AddComponent<VirtualCamera>();
            // The x position grows before it is used, so the presets stand at 1, 2, 3 and 4 in the
            // order of the list. Different poses give a blend a distance to cover.
            cameras[kind]->PlaceAt({{x += 1.0f, 0.0f, 0.0f}, {}});
            items.push_back(object->AddComponent<SafeSpaceCameraItemController>(
                [kind](SafeSpaceCameraItemController& item) { item._cameraKind = kind; }));
        }
        // The item controllers must exist first, since the rig's controller gets them as a list
        // here.
        const auto controller = rig->AddComponent<SafeSpaceCameraController>(
            [&](SafeSpaceCameraController& c) { c._cameraItems.assign(items.begin(), items.end()); });
        presenter = std::make_shared<SafeSpaceCameraPresenter>(
            std::make_shared<Gameplay::Cameras::CameraPresenter<SafeSpaceCameraKind>>(controller, brain));
    }

    std::shared_ptr<Platform::Cameras::CameraBrain> brain;
    // Kept by kind so that a test can compare the live camera with the very object made for a
    // preset. Tests read it with at(), which throws for a missing kind where [] would add a null
    // entry.
    std::map<SafeSpaceCameraKind, std::shared_ptr<VirtualCamera>> cameras;
    std::shared_ptr<SafeSpaceCameraPresenter> presenter;
};

TEST_F(SafeSpaceCameraPresenterTest, EachSwitchMakesItsPresetLiveAndEndsOnlyOnceTheBlendHasSettled) {
    struct Row {
        std::function<Platform::Async::Task<>(ISafeSpaceCameraPresenter&)> operation;
        SafeSpaceCameraKind kind;
    };
    // The first live camera has nothing to blend from; every later switch blends.
    Await(presenter->SetStandardCameraAsync(), 200);
    EXPECT_EQ(brain->LiveCamera(), cameras.at(SafeSpaceCameraKind::Standard));
    // Standard comes last because it is live already: a row has to ask for another camera than the
    // one before it, or there would be no blend to wait for.
    const std::vector<Row> rows{
        {.operation = [](ISafeSpaceCameraPresenter& p) { return p.SetCanCameraAsync(); },
         .kind = SafeSpaceCameraKind::Can},
        {.operation = [](ISafeSpaceCameraPresenter& p) { return p.SetUpgradesCameraAsync(); },
         .kind = SafeSpaceCameraKind::Upgrades},
        {.operation = [](ISafeSpaceCameraPresenter& p) { return p.SetTvSetCameraAsync(); },
         .kind = SafeSpaceCameraKind::TvSet},
        {.operation = [](ISafeSpaceCameraPresenter& p) { return p.SetStandardCameraAsync(); },
         .kind = SafeSpaceCameraKind::Standard},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Platform::Text::EnumName(row.kind));
        const auto settled = row.operation(*presenter);
        // The brain needs a frame to take up the new preset. It is live from then on, while the
        // picture is still moving towards it.
        RunFrames(1);
        EXPECT_EQ(brain->LiveCamera(), cameras.at(row.kind));
        RunFor(400);
        // One frame and 400 ms are still within the 0.5 s blend, so a task that ended on the
        // change of the live camera would be caught here.
        EXPECT_FALSE(settled.IsCompleted());
        Await(settled, 1000);
        EXPECT_FALSE(brain->IsBlending());
    }
}

}  // namespace
}  // namespace Kavu::Brask::SafeSpaces::Cameras
