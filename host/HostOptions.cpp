#include "host/HostOptions.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Kavu::Host {
namespace {

std::int64_t ParseInteger(const std::string& text, const std::string& what) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || ptr != end) {
        throw std::invalid_argument(what + ": not a whole number: '" + text + "'");
    }
    return value;
}

std::int64_t ParseSeconds(std::string text, const std::string& what) {
    if (!text.empty() && text.back() == 's') {
        text.pop_back();
    }
    std::size_t used = 0;
    double seconds = 0;
    try {
        seconds = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (text.empty() || used != text.size() || !std::isfinite(seconds) || seconds < 0) {
        throw std::invalid_argument(what + ": not a time in seconds: '" + text + "'");
    }
    return static_cast<std::int64_t>(std::llround(seconds * 1e6));
}

}  // namespace

std::int64_t HostOptions::StepUs() const {
    return static_cast<std::int64_t>(std::llround(1e6 / fps));
}

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        if (!item.empty()) {
            items.push_back(item);
        }
    }
    return items;
}

Goal ParseGoal(const std::string& text) {
    const auto colon = text.find(':');
    const auto name = text.substr(0, colon);
    const auto argument = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    Goal goal;
    if (name == "first-scene" && argument.empty()) {
        goal.kind = GoalKind::FirstScene;
    } else if (name == "hub" && argument.empty()) {
        goal.kind = GoalKind::Hub;
    } else if (name == "episode-end" || name == "death") {
        goal.kind = name == "death" ? GoalKind::Death : GoalKind::EpisodeEnd;
        goal.count = argument.empty() ? 1 : static_cast<int>(ParseInteger(argument, "--until " + name));
        if (goal.count < 1) {
            throw std::invalid_argument("--until " + name + ": the count must be at least 1");
        }
    } else if (name == "time" && !argument.empty()) {
        goal.kind = GoalKind::Time;
        goal.timeUs = ParseSeconds(argument, "--until time");
    } else {
        throw std::invalid_argument("--until: unknown goal '" + text +
                                    "' (first-scene, hub, episode-end[:n], death[:n], time:S)");
    }
    return goal;
}

PlayMode ParsePlay(const std::string& text) {
    if (text == "auto:perfect") return PlayMode::Perfect;
    if (text == "auto:normal") return PlayMode::Normal;
    if (text == "auto:bad") return PlayMode::Bad;
    if (text == "auto:random") return PlayMode::Random;
    throw std::invalid_argument("--play: unknown player '" + text +
                                "' (auto:perfect, auto:normal, auto:bad, auto:random)");
}

AdsMode ParseAds(const std::string& text) {
    if (text == "never") return AdsMode::Never;
    if (text == "ready") return AdsMode::Ready;
    if (text == "decline") return AdsMode::Decline;
    throw std::invalid_argument("--ads: unknown behaviour '" + text + "' (never, ready, decline)");
}

std::vector<std::int64_t> ParseTaps(const std::string& text) {
    std::vector<std::int64_t> taps;
    for (const auto& item : SplitList(text)) {
        taps.push_back(ParseSeconds(item, "--taps"));
    }
    return taps;
}

RemoteScript ParseRemote(const std::string& text) {
    RemoteScript script;
    std::ifstream file(text);
    if (file) {
        nlohmann::json json;
        try {
            file >> json;
        } catch (const nlohmann::json::exception& error) {
            throw std::invalid_argument("--remote " + text + ": not JSON: " + error.what());
        }
        if (!json.is_object()) {
            throw std::invalid_argument("--remote " + text + ": not a JSON object");
        }
        try {
            script.origin = json.value("origin", script.origin);
            script.delayMs = json.value("delayMs", script.delayMs);
            script.fail = json.value("fail", script.fail);
            const auto values = json.value("values", nlohmann::json::object());
            for (const auto& [key, value] : values.items()) {
                script.values[key] = value.get<std::int64_t>();
            }
        } catch (const nlohmann::json::exception& error) {
            throw std::invalid_argument("--remote " + text + ": " + error.what());
        }
        return script;
    }
    if (text.find('=') == std::string::npos) {
        throw std::invalid_argument("--remote: no such file and no KEY=VALUE list: '" + text + "'");
    }
    for (const auto& item : SplitList(text)) {
        const auto equals = item.find('=');
        if (equals == std::string::npos) {
            throw std::invalid_argument("--remote: expected KEY=VALUE, got '" + item + "'");
        }
        const auto key = item.substr(0, equals);
        const auto value = item.substr(equals + 1);
        if (key == "origin") {
            script.origin = value;
        } else if (key == "delayMs") {
            script.delayMs = ParseInteger(value, "--remote delayMs");
        } else if (key == "fail") {
            script.fail = value == "true" || value == "1";
        } else {
            script.values[key] = ParseInteger(value, "--remote " + key);
        }
    }
    return script;
}

}  // namespace Kavu::Host
