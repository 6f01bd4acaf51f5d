#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Color.h"

namespace Kavu::Platform::UI {
class UiGroup;
class Slider;
class TextLabel;
class Image;
}  // namespace Kavu::Platform::UI

namespace Kavu::Platform::Tween {

// The tweens the game makes. Each records its creation on the tween channel with the object's path; values
// between start and end ease out (quadratic); punches and shakes end at their start value.

std::shared_ptr<Tween> FadeTo(UI::UiGroup& group, float alpha, float seconds);
std::shared_ptr<Tween> ScaleTo(Engine::Transform& transform, Engine::Vector3 scale, float seconds);
std::shared_ptr<Tween> PunchScale(Engine::Transform& transform, Engine::Vector3 punch, float seconds,
                                  std::int32_t vibrato = 10, float elasticity = 1.0f);
std::shared_ptr<Tween> ShakeScale(Engine::Transform& transform, float seconds, float strength = 1.0f,
                                  std::int32_t vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
std::shared_ptr<Tween> ShakePosition(Engine::Transform& transform, float seconds, float strength = 1.0f,
                                     std::int32_t vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
std::shared_ptr<Tween> SliderTo(UI::Slider& slider, float value, float seconds);
// Whole numbers from `from` to `to`; with separators in the "1,250" form.
std::shared_ptr<Tween> CountTo(UI::TextLabel& label, std::int32_t from, std::int32_t to, float seconds,
                               bool separators);
// Reveals the label's characters one by one, from none to all.
std::shared_ptr<Tween> Reveal(UI::TextLabel& label, float seconds);
std::shared_ptr<Tween> ColorTo(UI::Image& image, UI::Color color, float seconds);
std::shared_ptr<Tween> ColorTo(UI::TextLabel& label, UI::Color color, float seconds);

// "1,250", "-12,000,000"; the text a count with separators shows.
std::string FormatWithSeparators(std::int32_t value);

}  // namespace Kavu::Platform::Tween
