#include "platform/di/ContainerBuilder.h"

namespace Kavu::Platform::DI {

void ContainerBuilder::ThrowIfBuilt() const {
    if (_built) {
        throw ContainerError("The container builder has built its container already");
    }
}

std::shared_ptr<Container> ContainerBuilder::Build() {
    ThrowIfBuilt();
    _built = true;
    auto container = Container::Create();
    container->_origin = _origin;
    container->_scope = _scope;
    container->_state.parent = _parent;
    container->_state.registrations = std::move(_registrations);
    try {
        container->Finish();
    } catch (...) {
        // The build's own error is the one to report; a failing Dispose() of a half-built object is not.
        try {
            container->Dispose();
        } catch (...) {
        }
        throw;
    }
    return container;
}

}  // namespace Kavu::Platform::DI
