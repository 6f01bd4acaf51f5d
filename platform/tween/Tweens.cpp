/*
 * Builds each tween from two lambdas, one that writes the value for a given progress and one that
 * writes the exact end value. MakeFor wraps both in a check that the target still lives, and Make
 * puts them into a ValueTween and starts it. Apart from CountTo, which is given its start, and
 * Reveal, which starts from nothing, the start value is read when the tween is made and not when
 * it first runs, so a tween waiting in a sequence later moves from the value seen at creation.
 */
#include "platform/tween/Tweens.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiGroup.h"

namespace Kavu::Platform::Tween {

namespace {

using Text::FormatFloat;

// Rounds to the nearest microsecond: 0.3f is about 0.300000012 as a double, which gives 300000. A
// negative time passes through and becomes 0 in the Tween constructor.
std::int64_t ToUs(float seconds) {
    return static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1e6));
}

std::string VectorText(Engine::Vector3 value) {
    return fmt::format("({}, {}, {})", FormatFloat(value.x), FormatFloat(value.y), FormatFloat(value.z));
}

// Starts fast and slows to a stop: 0 gives 0, 0.5 gives 0.75 and 1 gives 1, so three quarters of
// the change is done at half time.
float EaseOutQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

// A tween of one value: `update` receives the raw progress in [0, 1), `finish` writes the end value. Both hold
// the target weakly and do nothing once it is gone.
class ValueTween final : public Tween {
public:
    // The object's path is stored once as the subject of the log records, so a later rename does
    // not change it.
    ValueTween(std::string verb, Engine::SceneObject& target, float seconds, std::function<void(float)> update,
               std::function<void()> finish)
        : Tween(std::move(verb), target.Path(), target.SharedFromThis(), ToUs(seconds)),
          _update(std::move(update)),
          _finish(std::move(finish)) {}

protected:
    void Update(std::int64_t elapsedUs) override {
        // Step calls Update only while the elapsed time is below the duration, so the divisor is
        // above zero. 150000 of 600000 us gives 0.25.
        _update(static_cast<float>(static_cast<double>(elapsedUs) / static_cast<double>(DurationUs())));
    }
    void Finish() override { _finish(); }

private:
    std::function<void(float)> _update;
    std::function<void()> _finish;
};

std::shared_ptr<Tween> Make(std::string verb, Engine::SceneObject& target, float seconds, Engine::LogFields fields,
                            std::function<void(float)> update, std::function<void()> finish) {
    auto tween = std::make_shared<ValueTween>(std::move(verb), target, seconds, std::move(update), std::move(finish));
    // Added after the caller's own fields, so the creation record ends with the duration.
    fields.emplace_back("seconds", FormatFloat(seconds));
    Tween::Start(tween, std::move(fields));
    return tween;
}

template <class C>
std::weak_ptr<C> WeakOf(C& component) {
    // Only a weak pointer is kept, so a running tween does not keep its component alive.
    return std::dynamic_pointer_cast<C>(component.shared_from_this());
}

// The component, when it still lives.
template <class C>
std::shared_ptr<C> Alive(const std::weak_ptr<C>& weak) {
    auto component = weak.lock();
    // Another owner may still hold a destroyed component, so a successful lock alone does not
    // prove that it lives.
    return component && !component->IsDestroyed() ? component : nullptr;
}

// Overload resolution prefers this plain function to the template for a Transform. The matching
// Alive asks the transform's scene object whether it is destroyed.
std::weak_ptr<Engine::Transform> WeakOf(Engine::Transform& transform) {
    return transform.SharedFromThis();
}

std::shared_ptr<Engine::Transform> Alive(const std::weak_ptr<Engine::Transform>& weak) {
    auto transform = weak.lock();
    return transform && !transform->SceneObject().IsDestroyed() ? transform : nullptr;
}

// A tween of one value of `target`: both callbacks act on it only while it lives.
template <class T, class U, class F>
std::shared_ptr<Tween> MakeFor(std::string verb, T& target, Engine::SceneObject& object, float seconds,
                               Engine::LogFields fields, U update, F finish) {
    // Step watches the scene object and kills the tween when that dies. A component destroyed
    // while its object lives on is caught by the checks here instead: the writes stop, but the
    // tween runs to its end and still calls its completion callback.
    return Make(
        std::move(verb), object, seconds, std::move(fields),
        [weak = WeakOf(target), update = std::move(update)](float t) {
            // The shared pointer also holds the target for the length of the call.
            if (const auto alive = Alive(weak)) {
                update(*alive, t);
            }
        },
        [weak = WeakOf(target), finish = std::move(finish)] {
            if (const auto alive = Alive(weak)) {
                finish(*alive);
            }
        });
}

// Which transform value a shake moves, so that ShakeScale and ShakePosition can share one body.
enum class Channel { Scale, Position };

Engine::Vector3 Read(Engine::Transform& transform, Channel channel) {
    return channel == Channel::Scale ? transform.LocalScale() : transform.LocalPosition();
}

void Write(Engine::Transform& transform, Channel channel, Engine::Vector3 value) {
    if (channel == Channel::Scale) {
        transform.SetLocalScale(value);
    } else {
        transform.SetLocalPosition(value);
    }
}

std::shared_ptr<Tween> Shake(std::string verb, Channel channel, Engine::Transform& transform, float seconds,
                             float strength, std::int32_t vibrato, float randomness, bool fadeOut) {
    // Each step adds a new offset to this stored value and not to the current one, so offsets do
    // not build up. Anything else written to the same value during the shake is replaced at the
    // next step.
    const auto start = Read(transform, channel);
    auto& runner = Engine::HeadlessEngine::Current().Extension<TweenRunner>();
    return MakeFor(
        std::move(verb), transform, transform.SceneObject(), seconds,
        {{"strength", FormatFloat(strength)},
         {"vibrato", std::to_string(vibrato)},
         {"randomness", FormatFloat(randomness)},
         {"fadeOut", fadeOut ? "True" : "False"}},
        [start, strength, fadeOut, channel, &runner](Engine::Transform& target, float t) {
            // With strength 2 and fadeOut the limit is 1.5 at t = 0.25 and 0.5 at t = 0.75;
            // without fadeOut it stays 2.
            const float amplitude = strength * (fadeOut ? 1.0f - t : 1.0f);
            // The braces make the three draws happen from left to right. As function arguments in
            // parentheses their order would be unspecified, and the same seed could give another
            // shake.
            const Engine::Vector3 offset{runner.ShakeValue(), runner.ShakeValue(), runner.ShakeValue()};
            Write(target, channel, start + offset * amplitude);
        },
        [start, channel](Engine::Transform& target) { Write(target, channel, start); });
}

// Shared by both ColorTo overloads; C needs Color, WriteColor and SceneObject. Alpha is eased
// along with the other channels, and the last write is the colour itself, so no rounding from Lerp
// remains.
template <class C>
std::shared_ptr<Tween> ColorOf(C& component, UI::Color color, float seconds) {
    const auto start = component.Color();
    return MakeFor(
        "ColorTo", component, component.SceneObject(), seconds, {{"color", color.ToHtml()}},
        [start, color](C& target, float t) { target.WriteColor(UI::Color::Lerp(start, color, EaseOutQuad(t))); },
        [color](C& target) { target.WriteColor(color); });
}

}  // namespace

std::shared_ptr<Tween> FadeTo(UI::UiGroup& group, float alpha, float seconds) {
    const float start = group.Alpha();
    return MakeFor(
        "FadeTo", group, group.SceneObject(), seconds, {{"alpha", FormatFloat(alpha)}},
        [start, alpha](UI::UiGroup& target, float t) { target.WriteAlpha(start + (alpha - start) * EaseOutQuad(t)); },
        [alpha](UI::UiGroup& target) { target.WriteAlpha(alpha); });
}

std::shared_ptr<Tween> ScaleTo(Engine::Transform& transform, Engine::Vector3 scale, float seconds) {
    const auto start = transform.LocalScale();
    return MakeFor(
        "ScaleTo", transform, transform.SceneObject(), seconds, {{"scale", VectorText(scale)}},
        [start, scale](Engine::Transform& target, float t) {
            // On an axis going from 1 to 2, t = 0.5 writes 1.75.
            target.SetLocalScale(Engine::Vector3::LerpUnclamped(start, scale, EaseOutQuad(t)));
        },
        [scale](Engine::Transform& target) { target.SetLocalScale(scale); });
}

std::shared_ptr<Tween> PunchScale(Engine::Transform& transform, Engine::Vector3 punch, float seconds,
                                  std::int32_t vibrato, float elasticity) {
    const auto start = transform.LocalScale();
    return MakeFor(
        "PunchScale", transform, transform.SceneObject(), seconds,
        {{"punch", VectorText(punch)}, {"vibrato", std::to_string(vibrato)}, {"elasticity", FormatFloat(elasticity)}},
        [start, punch, vibrato](Engine::Transform& target, float t) {
            // The sine runs through vibrato half-waves, so the scale swings to both sides of the
            // start, while the factor 1 - t shrinks each swing. With vibrato 10, t = 0.05 adds
            // 0.95 of the punch and t = 0.15 takes away 0.85 of it.
            const float swing = std::sin(t * static_cast<float>(vibrato) * std::numbers::pi_v<float>);
            target.SetLocalScale(start + punch * (swing * (1.0f - t)));
        },
        [start](Engine::Transform& target) { target.SetLocalScale(start); });
}

std::shared_ptr<Tween> ShakeScale(Engine::Transform& transform, float seconds, float strength, std::int32_t vibrato,
                                  float randomness, bool fadeOut) {
    return Shake("ShakeScale", Channel::Scale, transform, seconds, strength, vibrato, randomness, fadeOut);
}

std::shared_ptr<Tween> ShakePosition(Engine::Transform& transform, float seconds, float strength, std::int32_t vibrato,
                                     float randomness, bool fadeOut) {
    return Shake("ShakePosition", Channel::Position, transform, seconds, strength, vibrato, randomness, fadeOut);
}

std::shared_ptr<Tween> SliderTo(UI::Slider& slider, float value, float seconds) {
    // From 0.2 to 1, t = 0.5 writes about 0.8.
    const float start = slider.Value();
    return MakeFor(
        "SliderTo", slider, slider.SceneObject(), seconds, {{"value", FormatFloat(value)}},
        [start, value](UI::Slider& target, float t) { target.WriteValue(start + (value - start) * EaseOutQuad(t)); },
        [value](UI::Slider& target) { target.WriteValue(value); });
}

std::shared_ptr<Tween> CountTo(UI::TextLabel& label, std::int32_t from, std::int32_t to, float seconds,
                               bool separators) {
    // Both lambdas below hold a copy of this, so the running texts and the final one have the same
    // form.
    const auto text = [separators](std::int32_t value) {
        return separators ? FormatWithSeparators(value) : std::to_string(value);
    };
    // The first frame's text is the start value, as a counter shows it before it moves.
    label.WriteText(text(from));
    return MakeFor(
        "CountTo", label, label.SceneObject(), seconds,
        {{"from", std::to_string(from)}, {"to", std::to_string(to)}, {"separators", separators ? "True" : "False"}},
        [from, to, text](UI::TextLabel& target, float t) {
            // One end is widened to double before the subtraction, because the distance between
            // two 32-bit values may not fit in 32 bits. From 0 to 1000, t = 0.5 gives 750; a
            // fraction is rounded to the nearest whole number.
            const double value = from + (static_cast<double>(to) - from) * EaseOutQuad(t);
            target.WriteText(text(static_cast<std::int32_t>(std::lround(value))));
        },
        [to, text](UI::TextLabel& target) { target.WriteText(text(to)); });
}

std::shared_ptr<Tween> Reveal(UI::TextLabel& label, float seconds) {
    // The length is taken once, so a text set during the reveal does not change the pace. The end
    // writes AllCharacters and not this length, so such a text is not cut to the old size.
    const auto length = static_cast<std::int32_t>(label.Text().size());
    // Hides the text at once, without waiting for the runner's next step.
    label.WriteMaxVisibleCharacters(0);
    return MakeFor(
        "Reveal", label, label.SceneObject(), seconds, {},
        [length](UI::TextLabel& target, float t) {
            // The cast drops the fraction, so a character appears only when its full share of the
            // time has passed: 10 characters at t = 0.55 show 5. Progress is not eased here, which
            // keeps the pace even.
            target.WriteMaxVisibleCharacters(static_cast<std::int32_t>(static_cast<float>(length) * t));
        },
        [](UI::TextLabel& target) { target.WriteMaxVisibleCharacters(UI::TextLabel::AllCharacters); });
}

std::shared_ptr<Tween> ColorTo(UI::Image& image, UI::Color color, float seconds) {
    return ColorOf(image, color, seconds);
}

std::shared_ptr<Tween> ColorTo(UI::TextLabel& label, UI::Color color, float seconds) {
    return ColorOf(label, color, seconds);
}

std::string FormatWithSeparators(std::int32_t value) {
    // Widened before the sign is turned, since the lowest 32-bit value has no positive counterpart
    // in 32 bits.
    const auto digits = std::to_string(value < 0 ? -static_cast<std::int64_t>(value) : value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the count of digits left, this one included, is a
        // multiple of three: 12000000 gets one at i = 2 with 6 left and at i = 5 with 3 left.
        // Without the test on i, 250000 would start with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    // The sign is added last so that it is not counted as a digit: -1250 becomes "-1,250".
    return value < 0 ? "-" + text : text;
}

}  // namespace Kavu::Platform::Tween
