/*
 * Checks how a camera controller chooses and raises virtual cameras by kind and direction. Build
 * turns a list of specs into a scene with one virtual camera and one item per spec, and hands the
 * items to a controller that groups them into pairs by kind. SetCamera then picks a camera from
 * the pair, sets its priority and target and, for the first targeted switch, its position. The
 * pair rules are tested both through the controller's creation, where a failure is logged, and on
 * pairs built directly, where it is thrown.
 */
#include "app/CameraController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/CameraItemController.h"
#include "app/CameraItemPair.h"
#include "app/VirtualCameraExtensions.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Enum.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Brask::Application {
namespace {

namespace Eng = Kavu::Platform::Engine;
using Platform::Cameras::VirtualCamera;
using Platform::Engine::Vector3;

// The kinds serve these tests alone; the gaps between the values show that a kind is not used as
// an index.
#define KAVU_TEST_CAMERA_KIND(X) X(None, 0) X(Run, 10) X(Fight, 20) X(Dodge, 30)
KAVU_ENUM(TestCameraKind, std::int32_t, KAVU_TEST_CAMERA_KIND);

// The controllers are templates, so the tests derive named component types for one kind enum.
class TestCameraItem : public CameraItemController<TestCameraKind> {};
class TestCameraController : public CameraController<TestCameraKind> {};

struct ItemSpec {
    std::string name;
    TestCameraKind kind;
    CameraDirection direction;
    Vector3 position;
};

class CameraControllerTest : public Testing::EngineFixture {
protected:
    // Makes the items first and the controller last, since the controller needs the complete list
    // when it is created. A bad list does not throw from here; the error goes to the log.
    std::shared_ptr<TestCameraController> Build(const std::vector<ItemSpec>& specs) {
        std::shared_ptr<TestCameraController> controller;
        Engine().BuildScene("Scene", [&](Eng::Scene& scene) {
            std::vector<std::shared_ptr<CameraItemController<TestCameraKind>>> items;
            auto root = scene.CreateChild("Cameras");
            for (const auto& spec : specs) {
                auto object = root->CreateChild(spec.name);
                object->Transform().SetPosition(spec.position);
                auto camera = object->AddComponent<VirtualCamera>();
                // Kept in spec order, so cameras[n] in a test is the camera of the nth spec.
                cameras.push_back(camera);
                items.push_back(object->AddComponent<TestCameraItem>([&spec](auto& item) {
                    item._cameraKind = spec.kind;
                    item._cameraDirection = spec.direction;
                }));
            }
            controller = root->AddComponent<TestCameraController>([&items](auto& c) { c._cameraItems = items; });
        });
        return controller;
    }

    std::vector<std::shared_ptr<VirtualCamera>> cameras;
};

TEST_F(CameraControllerTest, TwoBackwardItemsOfOneKindFailTheControllersCreation) {
    // Two items of one kind are allowed only for opposite directions, so a second Backward item
    // breaks the pair.
    Build({{"RunA", TestCameraKind::Run, CameraDirection::Backward, {}},
           {"RunB", TestCameraKind::Run, CameraDirection::Backward, {}}});
    ExpectErrorLine(
        "KavuException: Failed to fill cameras dictionary\nOrigin: Cameras\nException: CameraItemPair cannot contain "
        "two cameras with the same CameraDirection");
}

TEST_F(CameraControllerTest, TheFirstTargetedSwitchPlacesTheCameraAndLaterOnesLeaveItToTheRig) {
    const auto controller = Build({{"Run", TestCameraKind::Run, CameraDirection::Both, {0, 1, 0}},
                                   {"FightForward", TestCameraKind::Fight, CameraDirection::Forward, {5, 1, 0}},
                                   {"FightBackward", TestCameraKind::Fight, CameraDirection::Backward, {-5, 1, 0}}});
    for (const auto& camera : cameras) {
        EXPECT_EQ(camera->Priority(), 0);
    }
    // A rotation other than the default, to show that placing the camera on its target changes the
    // position alone.
    const auto rotation = Eng::Quaternion::Euler(0, 90, 0);
    cameras[0]->Transform().SetRotation(rotation);
    auto target = Engine().FindScene("Scene")->CreateChild("Target");
    target->Transform().SetPosition({10, 2, 0});

    // The first switch with a target moves the camera from {0, 1, 0} to the target's {10, 2, 0};
    // Run has a single item, so the backward flag makes no difference to the choice.
    controller->SetCamera(TestCameraKind::Run, true, target->TransformPtr());
    EXPECT_EQ(cameras[0]->Transform().Position(), (Vector3{10, 2, 0}));
    EXPECT_LT(Eng::Quaternion::Angle(cameras[0]->Transform().Rotation(), rotation), 0.01f);
    EXPECT_EQ(cameras[0]->Priority(), VirtualCameraExtensions::EnabledPriority);
    EXPECT_TRUE(Eng::SameObject(cameras[0]->Follow(), target->TransformPtr()));
    EXPECT_TRUE(Eng::SameObject(cameras[0]->LookAt(), target->TransformPtr()));

    // The target moves away, so a camera that was placed again would show it. The backward Fight
    // camera stays at {-5, 1, 0}: placement happens once per controller, not once per camera.
    target->Transform().SetPosition({20, 0, 0});
    controller->SetCamera(TestCameraKind::Fight, true, target->TransformPtr());
    EXPECT_EQ(cameras[2]->Transform().Position(), (Vector3{-5, 1, 0}));
    EXPECT_EQ(cameras[2]->Priority(), VirtualCameraExtensions::EnabledPriority);
    EXPECT_EQ(cameras[1]->Priority(), 0);
    // The camera switched away from keeps its priority.
    EXPECT_EQ(cameras[0]->Priority(), VirtualCameraExtensions::EnabledPriority);

    // Without further arguments the forward camera is chosen and given no target to follow.
    controller->SetCamera(TestCameraKind::Fight);
    EXPECT_EQ(cameras[1]->Priority(), VirtualCameraExtensions::EnabledPriority);
    EXPECT_EQ(cameras[1]->Follow(), nullptr);
    EXPECT_FALSE(controller->CurrentBackwardDirection());

    // The target now stands at {20, 0, 0}, but the Run camera keeps the place it got in the first
    // switch.
    controller->SetCamera(TestCameraKind::Run, false, target->TransformPtr());
    EXPECT_EQ(cameras[0]->Transform().Position(), (Vector3{10, 2, 0}));

    // Dodge exists in the enum but has no item in this scene, so there is no pair to find.
    Testing::ExpectKavuException([&] { controller->SetCamera(TestCameraKind::Dodge); }, "CameraItemPair not found",
                                 {"cameraKind"});
    // Passing a null target is an error, unlike leaving the target out as above.
    Testing::ExpectKavuException([&] { controller->SetCamera(TestCameraKind::Run, false, nullptr); },
                                 "Argument cannot be null", {"argumentName", "origin"});
}

TEST_F(CameraControllerTest, APairAcceptsOneBothItemOrOneItemPerDirection) {
    // The last two specs pair Forward with Both, which is refused, so the controller logs an
    // error. The items exist all the same and are used below to build pairs directly.
    const auto controller = Build({{"Both", TestCameraKind::Run, CameraDirection::Both, {}},
                                   {"Forward", TestCameraKind::Fight, CameraDirection::Forward, {}},
                                   {"Backward", TestCameraKind::Fight, CameraDirection::Backward, {}},
                                   {"Dodge", TestCameraKind::Dodge, CameraDirection::Both, {}},
                                   {"Forward2", TestCameraKind::None, CameraDirection::Forward, {}},
                                   {"Both2", TestCameraKind::None, CameraDirection::Both, {}}});
    ExpectErrorLine("Failed to fill cameras dictionary");

    using Item = CameraItemPair<TestCameraKind>::Item;
    std::vector<Item> items;
    for (const auto& camera : cameras) {
        items.push_back(camera->SceneObject().FindComponent<TestCameraItem>());
    }
    // A single item must be marked Both and then answers for either direction.
    const CameraItemPair<TestCameraKind> single({items[0]});
    EXPECT_TRUE(Eng::SameObject(single.Get(true), items[0]));
    EXPECT_TRUE(Eng::SameObject(single.Get(false), items[0]));
    // The backward item is passed first, so the pair must sort them by direction and not by
    // position in the list.
    const CameraItemPair<TestCameraKind> two({items[2], items[1]});
    EXPECT_TRUE(Eng::SameObject(two.Get(true), items[2]));
    EXPECT_TRUE(Eng::SameObject(two.Get(false), items[1]));

    Testing::ExpectKavuException([] { CameraItemPair<TestCameraKind> pair({}); }, "Argument cannot be null or empty",
                                 {"argument", "argumentName"});
    Testing::ExpectKavuException(
        [&] {
            // The count is checked first: these three items also mix Both with single directions,
            // yet the message is about their number.
            CameraItemPair<TestCameraKind> pair({items[0], items[1], items[2]});
        },
        "CameraItemPair cannot contain more than 2 items", {"cameraItems.Length", "Kind"});
    Testing::ExpectKavuException([&] { CameraItemPair<TestCameraKind> pair({items[1]}); },
                                 "The only camera in CameraItemPair must have CameraDirection.Both", {});
    Testing::ExpectKavuException(
        [&] {
            // Both covers Forward as well, so this counts as the same direction given twice, even
            // though the two values differ.
            CameraItemPair<TestCameraKind> pair({items[4], items[5]});
        },
        "CameraItemPair cannot contain two cameras with the same CameraDirection", {"CameraKind"});
    // Keeps the otherwise unused controller from causing a compiler warning.
    static_cast<void>(controller);
}

TEST_F(CameraControllerTest, EnablingNoCameraFailsAndDisablingNoneIsSilent) {
    // Turning off a camera that is not there leaves nothing to do, while turning one on would
    // silently show the wrong view, so the two calls treat null differently.
    VirtualCameraExtensions::Enable(nullptr, false);
    Testing::ExpectKavuException([] { VirtualCameraExtensions::Enable(nullptr, true); }, "Camera is null", {});
}

}  // namespace
}  // namespace Kavu::Brask::Application
