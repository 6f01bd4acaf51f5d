/*
 * Turns the service's health values into a HealthBalance or falls back to a default-built one. The
 * fallback is silent when the origin is Default, and comes with a fatal log line when the values
 * are refused. Both outcomes leave _healthBalance set, as the getters dereference it without a
 * check.
 */
#include "app/server_configs/health_balances/HealthBalanceServerConfig.h"

#include "core/utils/logs/KavuException.h"
#include "core/utils/logs/KavuLogger.h"
#include "persons/health/balances/UpgradeBalance.h"

namespace Kavu::Brask::Application::ServerConfigs::HealthBalances {

using Gameplay::Items::Persons::Balances::HealthBalance;
using Gameplay::Items::Persons::Balances::UpgradeBalance;
using Platform::Sdk::ConfigOrigin;

HealthBalanceServerConfig::HealthBalanceServerConfig(const Platform::Sdk::IRemoteConfigService& configuration) {
    if (configuration.Origin() == ConfigOrigin::Default) {
        _healthBalance = std::make_shared<HealthBalance>();
        return;
    }
    // A missing key reads as 0, which counts as unusable, so it leads to the defaults below and
    // not to a person without health.
    const auto player = configuration.GetInt("Health_Player", 0);
    const auto scorpionBoss = configuration.GetInt("Health_ScorpionBoss", 0);
    const auto giantBoss = configuration.GetInt("Health_GiantBoss", 0);
    const auto mara = configuration.GetInt("Health_Mara", 0);
    const auto biface = configuration.GetInt("Health_Biface", 0);
    const auto headgut = configuration.GetInt("Health_Headgut", 0);
    const auto predator = configuration.GetInt("Health_Predator", 0);
    try {
        // The player's health is the health upgrade's starting value: above the most the upgrade reaches, it would
        // be saved into a progress that no load takes back.
        if (player > UpgradeBalance::HealthMaximum) {
            // A player's health equal to the maximum is still accepted.
            throw Core::Utils::Logs::KavuException("Player health is above the health upgrade's maximum")
                .SetData("player", player)
                .SetData("maximum", UpgradeBalance::HealthMaximum);
        }
        // Construction stays inside the try so that a KavuException thrown by HealthBalance ends
        // in the same fallback as the check above. An exception of another type leaves this
        // constructor, and no object is made.
        _healthBalance =
            std::make_shared<HealthBalance>(player, scorpionBoss, giantBoss, mara, biface, headgut, predator);
    } catch (const Core::Utils::Logs::KavuException& exception) {
        Core::Utils::Logs::KavuLogger::Fatal(InvalidRemoteConfigMessage, exception);
        _healthBalance = std::make_shared<HealthBalance>();
    }
}

}  // namespace Kavu::Brask::Application::ServerConfigs::HealthBalances
