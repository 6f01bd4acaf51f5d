#pragma once

namespace Kavu::Platform::DI {
class ContainerBuilder;
}
namespace Kavu::Platform::Engine {
class Transform;
}

namespace Kavu::Brask::Core::DI::Installers {

// What a scope hands to every installer it creates: its container builder and its own place in the hierarchy,
// neither owned. Installers live only while the scope configures, so the references stay valid.
class KavuInstallerParameters {
public:
    KavuInstallerParameters(Platform::DI::ContainerBuilder& builder, Platform::Engine::Transform& transform)
        : _builder(&builder), _transform(&transform) {}

    Platform::DI::ContainerBuilder& Builder() const { return *_builder; }
    Platform::Engine::Transform& Transform() const { return *_transform; }

private:
    Platform::DI::ContainerBuilder* _builder;
    Platform::Engine::Transform* _transform;
};

}  // namespace Kavu::Brask::Core::DI::Installers
