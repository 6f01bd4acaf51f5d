/*
 * Builds a two-state animator controller whose behaviours write each callback into a journal, so
 * that a test can compare the callback sequence as plain text. ScriptedController makes the asset
 * and registers its state names; the behaviours then append a line per callback, and the test
 * drains the lines with Take. Factories and behaviours hold the journal by shared pointer, so it
 * lives at least as long as they do.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerAsset.h"
#include "platform/animation/NameHash.h"
#include "platform/animation/StateBehaviour.h"

namespace Kavu::Testing {

// What the behaviours of a scripted controller saw, one line per callback: "<tag>enter A 0.00".
struct AnimatorJournal {
    std::vector<std::string> lines;
    std::map<std::int32_t, std::string> names;

    // A state that was not registered through NameStates reads as its decimal hash, so its line is
    // still recorded.
    std::string Name(std::int32_t hash) const {
        const auto it = names.find(hash);
        return it != names.end() ? it->second : std::to_string(hash);
    }
    // Leaves the list empty, so each call returns just the lines written since the one before; the
    // names stay registered.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class RecordingBehaviour : public Platform::Animation::StateBehaviour {
public:
    RecordingBehaviour(std::shared_ptr<AnimatorJournal> journal, std::string tag)
        : _journal(std::move(journal)), _tag(std::move(tag)) {}

    void OnStateEntered(Platform::Animation::Animator&, const Platform::Animation::StateInfo& info, int) override {
        ++entered;
        Write("enter", info);
    }
    void OnStateUpdated(Platform::Animation::Animator&, const Platform::Animation::StateInfo& info, int) override {
        Write("update", info);
    }
    void OnStateExited(Platform::Animation::Animator&, const Platform::Animation::StateInfo& info, int) override {
        ++exited;
        Write("exit", info);
    }

    // Counts for this one instance; draining the journal does not reset them.
    int entered = 0;
    int exited = 0;

private:
    void Write(const char* verb, const Platform::Animation::StateInfo& info) {
        // The tag is joined to the verb with no separator: tag "x:", state A and time 0.256 give
        // "x:enter A 0.26".
        _journal->lines.push_back(
            fmt::format("{}{} {} {:.2f}", _tag, verb, _journal->Name(info.shortNameHash), info.normalizedTime));
    }

    std::shared_ptr<AnimatorJournal> _journal;
    std::string _tag;
};

inline Platform::Animation::BehaviourFactory Recording(const std::shared_ptr<AnimatorJournal>& journal,
                                                       std::string tag = "") {
    // Each run of the factory makes a new behaviour with its own counters, while all of them write
    // to the same journal.
    return {[journal, tag] { return std::make_shared<RecordingBehaviour>(journal, tag); }};
}

// Names the states of a controller in the journal, so that its lines read by name.
inline void NameStates(AnimatorJournal& journal, const Platform::Animation::AnimatorControllerAsset& controller) {
    for (const auto& state : controller.states) {
        // The key must be the hash of the bare state name, because Write looks names up by
        // shortNameHash.
        journal.names[Platform::Animation::NameHash(state.name)] = state.name;
    }
}

// A (1 s, looping) and B (0.5 s), each with one recording behaviour, and an int parameter Run; A is the default.
inline std::shared_ptr<Platform::Animation::AnimatorControllerAsset> ScriptedController(
    const std::shared_ptr<AnimatorJournal>& journal, std::string tag = "") {
    namespace Anim = Platform::Animation;
    // There are no transitions here; a test that needs them can add them to the returned asset,
    // which is not const.
    auto controller = std::make_shared<Anim::AnimatorControllerAsset>(Anim::AnimatorControllerAsset{
        .name = "Scripted",
        .parameters = {{.name = "Run", .type = Anim::ParameterType::Int},
                       {.name = "Mirror", .type = Anim::ParameterType::Bool}},
        .states = {{.name = "A", .clip = {.seconds = 1.0f, .loop = true}, .behaviours = {Recording(journal, tag)}},
                   {.name = "B", .clip = {.seconds = 0.5f}, .behaviours = {Recording(journal, tag)}}},
        .transitions = {},
        .defaultState = "A"});
    NameStates(*journal, *controller);
    return controller;
}

}  // namespace Kavu::Testing
