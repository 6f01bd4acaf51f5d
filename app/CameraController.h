/*
 * Switches a scene between virtual cameras by raising the priority of the chosen one. On wake the
 * content's flat item list is grouped by kind into checked pairs; a switch then looks up the pair,
 * picks its item by direction and enables it. The overload with a target also aims the camera, and
 * its first pass that reaches a camera moves that camera to the target. Lookups depend on OnWake
 * having filled the map, and OnDestroy empties it again.
 */
#pragma once

#include <exception>
#include <map>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "app/CameraItemController.h"
#include "app/CameraItemPair.h"
#include "app/ICameraController.h"
#include "app/ICameraItemController.h"
#include "core/di/KavuComponent.h"
#include "core/utils/Argument.h"
#include "core/utils/logs/KavuException.h"
#include "core/utils/logs/KavuLogger.h"
#include "platform/cameras/CameraState.h"
#include "platform/di/List.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/ToText.h"

namespace Kavu::Brask::Application {

// The base of each scene's camera controller. It never lowers the camera it switches away from: a caller that
// needs the previous camera to give way disables it first.
template <class TCameraKind>
class CameraController : public Core::DI::Components::KavuComponent, public virtual ICameraController<TCameraKind> {
public:
    using Interfaces = Platform::DI::List<ICameraController<TCameraKind>>;
    using Item = std::shared_ptr<ICameraItemController<TCameraKind>>;

    // Set by content.
    std::vector<std::shared_ptr<CameraItemController<TCameraKind>>> _cameraItems;

    // Scene configuration errors surface here, wrapped in "Failed to fill cameras dictionary".
    void OnWake() override { FillCamerasDictionary(); }

    void OnDestroy() override {
        _cameraItems.clear();
        _cameras.clear();
    }

    void SetCamera(TCameraKind cameraKind, bool backwardDirection,
                   std::shared_ptr<Platform::Engine::Transform> lookAndFollowTransform) override {
        const auto& pair = Find(cameraKind);
        _currentKind = cameraKind;
        _currentBackwardDirection = backwardDirection;
        const auto newCamera = pair.Get(backwardDirection);
        // The item, the target and the camera are all checked before any camera is touched, so a
        // failed check leaves priorities and targets as they were.
        Core::Utils::Argument::IsNotNull(newCamera, "newCamera");
        Core::Utils::Argument::IsNotNull(lookAndFollowTransform, "lookAndFollowTransform");
        const auto camera = newCamera->Camera();
        if (!camera) {
            // An item whose object carries no virtual camera; enabling it would fail the same way.
            throw Core::Utils::Logs::KavuException("Camera is null");
        }
        // The flag belongs to the controller, not to a kind: once one camera has been placed,
        // later switches only retarget. Just the position comes from the target, while the camera
        // keeps its own orientation. Placing comes before Select, so the camera is already there
        // when its priority rises.
        if (!_initialized) {
            _initialized = true;
            camera->PlaceAt({lookAndFollowTransform->Position(), camera->State().orientation});
        }
        Select(cameraKind, newCamera);
        camera->SetLookAt(lookAndFollowTransform);
        camera->SetFollow(lookAndFollowTransform);
    }

    TCameraKind CurrentCameraKind() const { return _currentKind; }
    bool CurrentBackwardDirection() const { return _currentBackwardDirection; }

    // Needs no null check on the item: a pair that was built has its forward slot filled.
    void SetCamera(TCameraKind cameraKind) override {
        const auto& pair = Find(cameraKind);
        _currentKind = cameraKind;
        _currentBackwardDirection = false;
        Select(cameraKind, pair.Get(false));
    }

private:
    // Groups the items by kind, then builds one pair per kind. Items of kinds A, B, A give the
    // order A, B, with two items for A and one for B.
    void FillCamerasDictionary() {
        try {
            // Keeps the kinds in content order, so with several faulty kinds the first one listed
            // is reported, not the lowest enum value.
            std::vector<TCameraKind> order;
            std::map<TCameraKind, std::vector<Item>> byKind;
            for (const auto& item : _cameraItems) {
                const auto kind = item->CameraKind();
                if (byKind.find(kind) == byKind.end()) {
                    order.push_back(kind);
                }
                byKind[kind].push_back(item);
            }
            for (const auto kind : order) {
                _cameras.emplace(kind, CameraItemPair<TCameraKind>(byKind[kind]));
            }
        } catch (const std::exception& exception) {
            throw Core::Utils::Logs::KavuException("Failed to fill cameras dictionary")
                .SetData("Origin", this->SceneObject().Name())
                .SetData("Exception", exception.what());
        }
    }

    // The reference points into the map and holds until OnDestroy clears it.
    const CameraItemPair<TCameraKind>& Find(TCameraKind cameraKind) const {
        const auto it = _cameras.find(cameraKind);
        if (it == _cameras.end()) {
            throw Core::Utils::Logs::KavuException("CameraItemPair not found").SetData("cameraKind", cameraKind);
        }
        return it->second;
    }

    static void Select(TCameraKind cameraKind, const Item& item) {
        // Logged before enabling, so the requested kind is in the log even when Enable throws.
        Core::Utils::Logs::KavuLogger::Log("CameraController",
                                           fmt::format("SelectCamera: {0}", Platform::Text::ToText(cameraKind)));
        item->Enable();
    }

    std::map<TCameraKind, CameraItemPair<TCameraKind>> _cameras;
    TCameraKind _currentKind{};
    bool _currentBackwardDirection = false;
    bool _initialized = false;
};

}  // namespace Kavu::Brask::Application
