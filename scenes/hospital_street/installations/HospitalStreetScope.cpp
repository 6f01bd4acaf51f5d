/*
 * Lists the installers that make up the hospital street's scope, adding the street's own to those
 * of the gameplay base.
 */
#include "scenes/hospital_street/installations/HospitalStreetScope.h"

#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "gameplay/scene/installations/GameplayInstaller.h"
#include "gameplay/scene/ui/the_end/TheEndInstaller.h"
#include "scenes/hospital_street/audio/HospitalStreetAudioInstaller.h"
#include "scenes/hospital_street/cameras/installations/HospitalStreetCameraInitializerInstaller.h"
#include "scenes/hospital_street/cameras/installations/HospitalStreetCameraInstaller.h"
#include "timing/installations/CanvasUserInputInstaller.h"

namespace Kavu::Brask::HospitalStreet::Installations {

void HospitalStreetScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    // The override replaces the base's version, so without this call the base installers would be
    // missing from the street.
    GameplayBaseScope::RegisterInstallers(registrar);
    // The camera initializer takes the street's camera presenter in its constructor, so the two
    // camera installers belong together; removing the first would leave the second without its
    // dependency.
    registrar.RegisterInstaller<Gameplay::Timings::Installations::CanvasUserInputInstaller>()
        .RegisterInstaller<Gameplay::Installations::GameplayInstaller>()
        .RegisterInstaller<Cameras::Installations::HospitalStreetCameraInstaller>()
        .RegisterInstaller<Cameras::Installations::HospitalStreetCameraInitializerInstaller>()
        .RegisterInstaller<Gameplay::UI::TheEnd::Installations::TheEndInstaller>()
        .RegisterInstaller<Audio::Installations::HospitalStreetAudioInstaller>();
}

}  // namespace Kavu::Brask::HospitalStreet::Installations
