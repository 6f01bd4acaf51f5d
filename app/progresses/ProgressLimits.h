#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "app/episodes/playthrough/TeleportKind.h"
#include "app/progresses/IGameProgress.h"
#include "persons/health/balances/UpgradeBalance.h"

namespace Kavu::Brask::Application::Progresses {

// The range of one integer of the progress record: what the game can hold there. A loaded record outside it is
// unreadable content, as a file that does not parse is. The playthrough has no row: a number that names no stage is
// kept, and the start-up refuses it.
struct ProgressLimit {
    std::string_view name;
    std::int32_t min;
    std::int32_t max;
    std::int32_t (*read)(const IGameProgress& progress);
};

namespace LimitRows {

using Balance = Gameplay::Items::Persons::Balances::UpgradeBalance;
constexpr std::int32_t Unbounded = std::numeric_limits<std::int32_t>::max();
// The player's health is never below 1 (its balance asks for more than 0); nothing is below 0.
constexpr std::int32_t LowestHealth = 1;

// A purchase is offered only while its step is above 0 and adds the step capped at the maximum, so from the lowest
// value no more purchases than this fit below the maximum.
constexpr std::int32_t MostLevels(std::int32_t lowest, std::int32_t maximum, std::int32_t step) {
    return (maximum - lowest + step - 1) / step;
}

}  // namespace LimitRows

// Saved progress never leaves them: volumes come from 0-to-100 sliders, a spend never takes the score below 0, keys
// are counted up from 0, and the upgrade rows follow from the balance.
inline constexpr std::array<ProgressLimit, 11> ProgressLimits = {{
    {.name = "MusicVolume", .min = 0, .max = 100, .read = [](const IGameProgress& p) { return p.MusicVolume(); }},
    {.name = "SoundVolume", .min = 0, .max = 100, .read = [](const IGameProgress& p) { return p.SoundVolume(); }},
    {.name = "SavedKeys",
     .min = 0,
     .max = LimitRows::Unbounded,
     .read = [](const IGameProgress& p) { return p.SavedKeys(); }},
    {.name = "TeleportKind",
     .min = static_cast<std::int32_t>(Application::Episodes::Playthrough::TeleportKind::None),
     .max = static_cast<std::int32_t>(Application::Episodes::Playthrough::TeleportKind::Bloody),
     .read = [](const IGameProgress& p) { return static_cast<std::int32_t>(p.TeleportKind()); }},
    {.name = "Health.Value",
     .min = LimitRows::LowestHealth,
     .max = LimitRows::Balance::HealthMaximum,
     .read = [](const IGameProgress& p) { return p.Health()->Value(); }},
    {.name = "Health.Level",
     .min = 0,
     .max = LimitRows::MostLevels(LimitRows::LowestHealth, LimitRows::Balance::HealthMaximum,
                                  LimitRows::Balance::HealthStep),
     .read = [](const IGameProgress& p) { return p.Health()->Level(); }},
    {.name = "DamagePerHit.Value",
     .min = 0,
     .max = LimitRows::Balance::DamagePerHitMaximum,
     .read = [](const IGameProgress& p) { return p.DamagePerHit()->Value(); }},
    {.name = "DamagePerHit.Level",
     .min = 0,
     .max = LimitRows::MostLevels(0, LimitRows::Balance::DamagePerHitMaximum, LimitRows::Balance::DamagePerHitStep),
     .read = [](const IGameProgress& p) { return p.DamagePerHit()->Level(); }},
    {.name = "Reaction.Value",
     .min = 0,
     .max = LimitRows::Balance::ReactionMaximum,
     .read = [](const IGameProgress& p) { return p.Reaction()->Value(); }},
    {.name = "Reaction.Level",
     .min = 0,
     .max = LimitRows::MostLevels(0, LimitRows::Balance::ReactionMaximum, LimitRows::Balance::ReactionStep),
     .read = [](const IGameProgress& p) { return p.Reaction()->Level(); }},
    {.name = "Score", .min = 0, .max = LimitRows::Unbounded, .read = [](const IGameProgress& p) { return p.Score(); }},
}};

static_assert(ProgressLimits[5].max == 20 && ProgressLimits[7].max == 15 && ProgressLimits[9].max == 10);

// "<name> is out of range (<value>; <min> to <max>)" for the first limit the record is outside of.
std::optional<std::string> FindOutOfLimits(const IGameProgress& progress);

}  // namespace Kavu::Brask::Application::Progresses
