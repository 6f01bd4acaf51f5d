#pragma once

#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "core/di/installers/ICustomInstaller.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/utils/logs/KavuException.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::DI::Installers {

// An installer whose phases may only run once its custom step has run: registered without RegisterAndCommit as
// its custom registration, it refuses to register.
template <class TCustomInstaller>
class KavuCustomInstaller : public KavuInstaller {
    static_assert(std::is_base_of_v<ICustomInstaller, TCustomInstaller>);

public:
    using KavuInstaller::KavuInstaller;

    void Register() override {
        if (!_isCustomRegistrationComplete) {
            throw Utils::Logs::KavuException("CommitCustomRegistration must be called")
                .SetData("Installer", Platform::Text::TypeName(std::type_index(typeid(*this))));
        }
        KavuInstaller::Register();
    }

    void CommitCustomRegistration() { _isCustomRegistrationComplete = true; }

    void RegisterAndCommit(TCustomInstaller& customInstaller) {
        customInstaller.Register(*this);
        CommitCustomRegistration();
    }

private:
    bool _isCustomRegistrationComplete = false;
};

}  // namespace Kavu::Brask::Core::DI::Installers
