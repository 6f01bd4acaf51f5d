#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "platform/text/Enum.h"

namespace Kavu::Brask::Core::Animations {

// The key of a pair of a state and a parameter: a source state and the parameter that leaves it, or (for the
// groups by destination) a destination state and the parameter that leads into it.
template <class TAnimatorState>
class OutputParameter {
public:
    constexpr OutputParameter(TAnimatorState sourceState,
                              Generated::Enums::Animators::Parameters::AnimatorParameter parameter)
        : _parameter(parameter), _sourceState(sourceState) {}

    constexpr Generated::Enums::Animators::Parameters::AnimatorParameter Parameter() const { return _parameter; }
    constexpr TAnimatorState SourceState() const { return _sourceState; }

    // "ChasmSet Run".
    std::string ToString() const {
        return fmt::format("{0} {1}", Platform::Text::EnumName(_sourceState), Platform::Text::EnumName(_parameter));
    }

    friend constexpr bool operator==(const OutputParameter&, const OutputParameter&) = default;

private:
    Generated::Enums::Animators::Parameters::AnimatorParameter _parameter;
    TAnimatorState _sourceState;
};

}  // namespace Kavu::Brask::Core::Animations

template <class TAnimatorState>
struct std::hash<Kavu::Brask::Core::Animations::OutputParameter<TAnimatorState>> {
    std::size_t operator()(const Kavu::Brask::Core::Animations::OutputParameter<TAnimatorState>& key) const noexcept {
        const auto parameter = static_cast<std::uint32_t>(key.Parameter());
        const auto state = static_cast<std::uint32_t>(key.SourceState());
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(state) << 32U) | parameter);
    }
};
