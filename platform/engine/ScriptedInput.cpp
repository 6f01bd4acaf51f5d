/*
 * Holds scripted input until the frame time reaches its moment, then hands it to a handler or to
 * the components. The schedule calls append entries stamped with a rising sequence. RunPhase moves
 * the due ones out of _scheduled into _due, sorts them and delivers from there, so a handler may
 * schedule more without disturbing the loop. Plain and value inputs use separate route tables,
 * looked up only at delivery.
 */
#include "platform/engine/ScriptedInput.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentIndex.h"
#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Platform::Engine {
namespace {

// Deliver tests for this kind before any route, so a route set under this name is never reached.
constexpr std::string_view PauseKind = "pause";

}  // namespace

// Setting a kind again replaces its earlier route.
void ScriptedInput::SetRoute(std::string kind, Route route) {
    _routes[std::move(kind)] = std::move(route);
}

void ScriptedInput::SetValueRoute(std::string kind, ValueRoute route) {
    _valueRoutes[std::move(kind)] = std::move(route);
}

void ScriptedInput::Schedule(std::int64_t atUs, std::string kind, std::string path) {
    _scheduled.push_back(Entry{atUs, ++_sequence, std::move(kind), std::move(path), false, std::nullopt});
}

void ScriptedInput::ScheduleValue(std::int64_t atUs, std::string kind, std::string path, float value) {
    _scheduled.push_back(Entry{atUs, ++_sequence, std::move(kind), std::move(path), false, value});
}

void ScriptedInput::SchedulePause(std::int64_t atUs, bool paused) {
    _scheduled.push_back(Entry{atUs, ++_sequence, std::string(PauseKind), std::string(), paused, std::nullopt});
}

void ScriptedInput::RunPhase(std::int64_t nowUs) {
    if (_scheduled.empty()) {
        return;
    }
    // The next free slot for an entry that stays. With moments 5, 20, 10, 30 and nowUs 10, the
    // entries for 5 and 10 go to _due, 20 and 30 slide into slots 0 and 1, and the erase below
    // cuts the two moved-from leftovers.
    std::size_t kept = 0;
    for (auto& input : _scheduled) {
        if (input.atUs <= nowUs) {
            _due.push_back(std::move(input));
        } else {
            // Never a self-move: a moved-onto-itself string may come out empty, and a later input would lose its
            // kind and path while it waits.
            if (&_scheduled[kept] != &input) {
                _scheduled[kept] = std::move(input);
            }
            ++kept;
        }
    }
    _scheduled.erase(_scheduled.begin() + static_cast<std::ptrdiff_t>(kept), _scheduled.end());
    // Sequences are unique, so this order is total and needs no stable sort.
    std::sort(_due.begin(), _due.end(), [](const Entry& a, const Entry& b) {
        return a.atUs != b.atUs ? a.atUs < b.atUs : a.sequence < b.sequence;
    });
    for (const auto& input : _due) {
        Deliver(input);
    }
    _due.clear();
}

void ScriptedInput::Deliver(const Entry& input) {
    if (input.kind == PauseKind) {
        DeliverPause(input.paused);
        return;
    }
    // Tests whether a value is present, not its size: a slider dragged to 0 still takes the value
    // route.
    if (input.value) {
        DeliverValue(input);
        return;
    }
    const auto route = _routes.find(input.kind);
    if (route == _routes.end()) {
        _engine.Record("input", input.path, "Ignored", {{"kind", input.kind}});
        return;
    }
    _engine.Guard("input " + input.kind, input.path, "Input", [&] { route->second(input.path); });
}

void ScriptedInput::DeliverValue(const Entry& input) {
    const auto route = _valueRoutes.find(input.kind);
    if (route == _valueRoutes.end()) {
        _engine.Record("input", input.path, "Ignored", {{"kind", input.kind}});
        return;
    }
    _engine.Guard("input " + input.kind, input.path, "Input", [&] { route->second(input.path, *input.value); });
}

void ScriptedInput::DeliverPause(bool paused) {
    _engine.Record("input", "Application", "Pause", {{"paused", paused ? "True" : "False"}});
    _engine.ComponentIndex().All().ForEach<Component>([&](Component& component) {
        // Checked as each component's turn comes, so what an earlier handler did to these states
        // counts.
        if (component.IsStarted() && component.IsAlive()) {
            _engine.Guard("OnApplicationPause", component, [&] { component.OnApplicationPause(paused); });
        }
    });
}

}  // namespace Kavu::Platform::Engine
