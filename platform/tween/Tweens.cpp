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

std::int64_t ToUs(float seconds) {
    return static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1e6));
}

std::string VectorText(Engine::Vector3 value) {
    return fmt::format("({}, {}, {})", FormatFloat(value.x), FormatFloat(value.y), FormatFloat(value.z));
}

float EaseOutQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

// A tween of one value: `update` receives the raw progress in [0, 1), `finish` writes the end value. Both hold
// the target weakly and do nothing once it is gone.
class ValueTween final : public Tween {
public:
    ValueTween(std::string verb, Engine::SceneObject& target, float seconds, std::function<void(float)> update,
               std::function<void()> finish)
        : Tween(std::move(verb), target.Path(), target.SharedFromThis(), ToUs(seconds)),
          _update(std::move(update)),
          _finish(std::move(finish)) {}

protected:
    void Update(std::int64_t elapsedUs) override {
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
    fields.emplace_back("seconds", FormatFloat(seconds));
    Tween::Start(tween, std::move(fields));
    return tween;
}

template <class C>
std::weak_ptr<C> WeakOf(C& component) {
    return std::dynamic_pointer_cast<C>(component.shared_from_this());
}

// The component, when it still lives.
template <class C>
std::shared_ptr<C> Alive(const std::weak_ptr<C>& weak) {
    auto component = weak.lock();
    return component && !component->IsDestroyed() ? component : nullptr;
}

std::weak_ptr<Engine::Transform> WeakOf(Engine::Transform& transform) {
    return transform.SharedFromThis();
}

std::shared_ptr<Engine::Transform> Alive(const std::weak_ptr<Engine::Transform>& weak) {
    auto transform = weak.lock();
    return transform && !transform->SceneObject().IsDestroyed() ? transform : nullptr;
}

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
    const auto weak = WeakOf(transform);
    const auto start = Read(transform, channel);
    auto& runner = Engine::HeadlessEngine::Current().Extension<TweenRunner>();
    return Make(
        std::move(verb), transform.SceneObject(), seconds,
        {{"strength", FormatFloat(strength)},
         {"vibrato", std::to_string(vibrato)},
         {"randomness", FormatFloat(randomness)},
         {"fadeOut", fadeOut ? "True" : "False"}},
        [weak, start, strength, fadeOut, channel, &runner](float t) {
            if (const auto target = Alive(weak)) {
                const float amplitude = strength * (fadeOut ? 1.0f - t : 1.0f);
                const Engine::Vector3 offset{runner.ShakeValue(), runner.ShakeValue(), runner.ShakeValue()};
                Write(*target, channel, start + offset * amplitude);
            }
        },
        [weak, start, channel] {
            if (const auto target = Alive(weak)) {
                Write(*target, channel, start);
            }
        });
}

}  // namespace

std::shared_ptr<Tween> FadeTo(UI::UiGroup& group, float alpha, float seconds) {
    const auto weak = WeakOf(group);
    const float start = group.Alpha();
    return Make(
        "FadeTo", group.SceneObject(), seconds, {{"alpha", FormatFloat(alpha)}},
        [weak, start, alpha](float t) {
            if (const auto target = Alive(weak)) {
                target->WriteAlpha(start + (alpha - start) * EaseOutQuad(t));
            }
        },
        [weak, alpha] {
            if (const auto target = Alive(weak)) {
                target->WriteAlpha(alpha);
            }
        });
}

std::shared_ptr<Tween> ScaleTo(Engine::Transform& transform, Engine::Vector3 scale, float seconds) {
    const auto weak = WeakOf(transform);
    const auto start = transform.LocalScale();
    return Make(
        "ScaleTo", transform.SceneObject(), seconds, {{"scale", VectorText(scale)}},
        [weak, start, scale](float t) {
            if (const auto target = Alive(weak)) {
                target->SetLocalScale(Engine::Vector3::LerpUnclamped(start, scale, EaseOutQuad(t)));
            }
        },
        [weak, scale] {
            if (const auto target = Alive(weak)) {
                target->SetLocalScale(scale);
            }
        });
}

std::shared_ptr<Tween> PunchScale(Engine::Transform& transform, Engine::Vector3 punch, float seconds,
                                  std::int32_t vibrato, float elasticity) {
    const auto weak = WeakOf(transform);
    const auto start = transform.LocalScale();
    return Make(
        "PunchScale", transform.SceneObject(), seconds,
        {{"punch", VectorText(punch)}, {"vibrato", std::to_string(vibrato)}, {"elasticity", FormatFloat(elasticity)}},
        [weak, start, punch, vibrato](float t) {
            if (const auto target = Alive(weak)) {
                const float swing = std::sin(t * static_cast<float>(vibrato) * std::numbers::pi_v<float>);
                target->SetLocalScale(start + punch * (swing * (1.0f - t)));
            }
        },
        [weak, start] {
            if (const auto target = Alive(weak)) {
                target->SetLocalScale(start);
            }
        });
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
    const auto weak = WeakOf(slider);
    const float start = slider.Value();
    return Make(
        "SliderTo", slider.SceneObject(), seconds, {{"value", FormatFloat(value)}},
        [weak, start, value](float t) {
            if (const auto target = Alive(weak)) {
                target->WriteValue(start + (value - start) * EaseOutQuad(t));
            }
        },
        [weak, value] {
            if (const auto target = Alive(weak)) {
                target->WriteValue(value);
            }
        });
}

std::shared_ptr<Tween> CountTo(UI::TextLabel& label, std::int32_t from, std::int32_t to, float seconds,
                               bool separators) {
    const auto weak = WeakOf(label);
    const auto text = [separators](std::int32_t value) {
        return separators ? FormatWithSeparators(value) : std::to_string(value);
    };
    // The first frame's text is the start value, as a counter shows it before it moves.
    label.WriteText(text(from));
    return Make(
        "CountTo", label.SceneObject(), seconds,
        {{"from", std::to_string(from)}, {"to", std::to_string(to)}, {"separators", separators ? "True" : "False"}},
        [weak, from, to, text](float t) {
            if (const auto target = Alive(weak)) {
                const double value = from + (static_cast<double>(to) - from) * EaseOutQuad(t);
                target->WriteText(text(static_cast<std::int32_t>(std::lround(value))));
            }
        },
        [weak, to, text] {
            if (const auto target = Alive(weak)) {
                target->WriteText(text(to));
            }
        });
}

std::shared_ptr<Tween> Reveal(UI::TextLabel& label, float seconds) {
    const auto weak = WeakOf(label);
    const auto length = static_cast<std::int32_t>(label.Text().size());
    label.WriteMaxVisibleCharacters(0);
    return Make(
        "Reveal", label.SceneObject(), seconds, {},
        [weak, length](float t) {
            if (const auto target = Alive(weak)) {
                target->WriteMaxVisibleCharacters(static_cast<std::int32_t>(static_cast<float>(length) * t));
            }
        },
        [weak] {
            if (const auto target = Alive(weak)) {
                target->WriteMaxVisibleCharacters(UI::TextLabel::AllCharacters);
            }
        });
}

std::shared_ptr<Tween> ColorTo(UI::Image& image, UI::Color color, float seconds) {
    const auto weak = WeakOf(image);
    const auto start = image.Color();
    return Make(
        "ColorTo", image.SceneObject(), seconds, {{"color", color.ToHtml()}},
        [weak, start, color](float t) {
            if (const auto target = Alive(weak)) {
                target->WriteColor(UI::Color::Lerp(start, color, EaseOutQuad(t)));
            }
        },
        [weak, color] {
            if (const auto target = Alive(weak)) {
                target->WriteColor(color);
            }
        });
}

std::shared_ptr<Tween> ColorTo(UI::TextLabel& label, UI::Color color, float seconds) {
    const auto weak = WeakOf(label);
    const auto start = label.Color();
    return Make(
        "ColorTo", label.SceneObject(), seconds, {{"color", color.ToHtml()}},
        [weak, start, color](float t) {
            if (const auto target = Alive(weak)) {
                target->WriteColor(UI::Color::Lerp(start, color, EaseOutQuad(t)));
            }
        },
        [weak, color] {
            if (const auto target = Alive(weak)) {
                target->WriteColor(color);
            }
        });
}

std::string FormatWithSeparators(std::int32_t value) {
    const auto digits = std::to_string(value < 0 ? -static_cast<std::int64_t>(value) : value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return value < 0 ? "-" + text : text;
}

}  // namespace Kavu::Platform::Tween
