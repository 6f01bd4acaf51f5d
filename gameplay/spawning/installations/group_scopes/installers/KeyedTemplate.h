#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/di/keyed/IKeyed.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/Template.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::GroupScopes::Installers {

// A scope template declared together with its key. Its build writes the key into the instance's scope component
// (the TScope on the root), so the key a table files the template under and the key the instance reports cannot
// differ, and a key table is made without instantiating anything. Reading the key applies the scope's own check
// (TScope::ValidKey), with the template's name, which its instances take, as the origin.
template <class TKey, class TScope>
class KeyedTemplate : public virtual Core::DI::Keyed::IKeyed<TKey> {
public:
    KeyedTemplate(TKey key, std::string name, std::function<void(Platform::Engine::SceneObject& root)> build)
        : _key(key),
          _template(std::make_shared<const Platform::Scenes::Template>(
              Platform::Scenes::Template{std::move(name), WithKey(key, std::move(build))})) {}

    TKey Key() const override { return TScope::ValidKey(_key, _template->name); }

    const std::shared_ptr<const Platform::Scenes::Template>& Template() const { return _template; }

private:
    static std::function<void(Platform::Engine::SceneObject&)> WithKey(
        TKey key, std::function<void(Platform::Engine::SceneObject&)> build) {
        return [key, build = std::move(build)](Platform::Engine::SceneObject& root) {
            if (build) {
                build(root);
            }
            const auto scope = root.FindComponent<TScope>();
            if (!scope) {
                throw Platform::Engine::InvalidOperationError("The template " + root.Name() + " has no " +
                                                              Platform::Text::TypeName<TScope>() + " on its root");
            }
            scope->_key = key;
        };
    }

    TKey _key;
    std::shared_ptr<const Platform::Scenes::Template> _template;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::GroupScopes::Installers
