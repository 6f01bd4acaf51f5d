/*
 * Creates an installer of a type chosen at compile time and hands its sole ownership to the
 * caller, who still has to run its registration.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "core/di/installers/IKavuInstaller.h"
#include "core/di/installers/KavuInstallerParameters.h"

namespace Kavu::Brask::Core::DI::Installers {

template <class T>
class KavuInstallerFactory {
    static_assert(std::is_base_of_v<IKavuInstaller, T>, "installers derive from KavuInstaller");
    // Checked here so that an installer with another constructor stops the build with this text,
    // not with an error from inside make_unique.
    static_assert(std::is_constructible_v<T, const KavuInstallerParameters&>,
                  "an installer's one constructor takes the KavuInstallerParameters");

public:
    static std::unique_ptr<T> Create(const KavuInstallerParameters& parameters) {
        return std::make_unique<T>(parameters);
    }
};

}  // namespace Kavu::Brask::Core::DI::Installers
