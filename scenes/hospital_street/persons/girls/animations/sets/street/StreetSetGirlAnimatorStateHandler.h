#pragma once

#include <vector>

#include "animation/handlers/RootMotionAnimatorStateHandler.h"
#include "animation_tables/enums/animators/states/GirlAnimatorState.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Animations::Sets::Street {

// Her street scene is moved by its animations: she holds still on the path while they play.
class StreetSetGirlAnimatorStateHandler final : public Core::Animations::Handlers::RootMotionAnimatorStateHandler<
                                                    Generated::Enums::Animators::States::GirlAnimatorState> {
public:
    std::vector<Generated::Enums::Animators::States::GirlAnimatorState> Keys() const override {
        return {Generated::Enums::Animators::States::GirlAnimatorState::StreetSet};
    }
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Animations::Sets::Street
