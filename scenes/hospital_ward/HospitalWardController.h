/*
 * Ties the ward's scene to its two characters: content sets their scopes, and callers get
 * presenters from them through IHospitalWardController.
 */
#pragma once

#include <memory>

#include "core/di/KavuComponent.h"
#include "platform/di/List.h"
#include "scenes/hospital_ward/IHospitalWardController.h"

namespace Kavu::Brask::HospitalWard::Persons {
// Forward declarations are enough for the shared_ptr fields; the .cpp includes the full types,
// which it needs to call Resolve on them.
class HospitalWardGirlScope;
class HospitalWardPlayerScope;
}  // namespace Kavu::Brask::HospitalWard::Persons

namespace Kavu::Brask::HospitalWard {

class HospitalWardController : public Core::DI::Components::KavuComponent, public virtual IHospitalWardController {
public:
    using Interfaces = Platform::DI::List<IHospitalWardController>;

    // Set by content.
    std::shared_ptr<Persons::HospitalWardGirlScope> girlScope;
    std::shared_ptr<Persons::HospitalWardPlayerScope> playerScope;

    std::shared_ptr<Persons::IHospitalWardGirlPresenter> GetGirlPresenter() override;
    std::shared_ptr<Persons::IHospitalWardPlayerPresenter> GetPlayerPresenter() override;

    void OnDestroy() override;
};

}  // namespace Kavu::Brask::HospitalWard
