#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Kavu::Platform::Engine {

class HeadlessEngine;

// Scripted taps, clicks, collider presses and pause notices, delivered in the input phase of the first frame whose
// time has reached their moment, in the order of their moments and then of their scheduling. A kind of input goes
// to the layer that routes it ("click", "collider", and "slider" with the value it is dragged to); one no layer
// routes is recorded as ignored.
class ScriptedInput {
public:
    using Route = std::function<void(const std::string& path)>;
    using ValueRoute = std::function<void(const std::string& path, float value)>;

    explicit ScriptedInput(HeadlessEngine& engine) : _engine(engine) {}

    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    void SetRoute(std::string kind, Route route);
    void SetValueRoute(std::string kind, ValueRoute route);
    void Schedule(std::int64_t atUs, std::string kind, std::string path);
    void ScheduleValue(std::int64_t atUs, std::string kind, std::string path, float value);
    // OnApplicationPause(paused) reaches every started component, in pre-order.
    void SchedulePause(std::int64_t atUs, bool paused);

    // The input phase. Input scheduled while it runs waits for the next frame.
    void RunPhase(std::int64_t nowUs);

private:
    struct Entry {
        std::int64_t atUs = 0;
        std::uint64_t sequence = 0;
        std::string kind;
        std::string path;
        bool paused = false;
        // Set for an input that carries a value to its route.
        std::optional<float> value;
    };

    void Deliver(const Entry& input);
    void DeliverValue(const Entry& input);
    void DeliverPause(bool paused);

    HeadlessEngine& _engine;
    std::map<std::string, Route, std::less<>> _routes;
    std::map<std::string, ValueRoute, std::less<>> _valueRoutes;
    std::vector<Entry> _scheduled;
    std::vector<Entry> _due;
    std::uint64_t _sequence = 0;
};

}  // namespace Kavu::Platform::Engine
