#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "gameplay/spawning/spawners/keys/SpawnerKey.h"
#include "platform/text/Enum.h"
#include "tests/app/episodes/SeededBuilds.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing::Enemies {
namespace {

using Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey;

using DogEpisodesTest = EngineFixture;

// A dog's loop takes the first item it reaches within 1.1 ahead, and the dog has no reaction to any item but the
// player. The items that every person detects must therefore never stand that close to a dog; hobos and props
// are not detectable for a dog at all.
TEST_F(DogEpisodesTest, NoItemADogCouldReachBeforeThePlayerStandsWithin1Point1OfAnyDogOfTheRandomisedEpisodes) {
    const std::set<SpawnerKey> detectedByEveryone{
        SpawnerKey::WallTrap,        SpawnerKey::ElectricFenceTrap, SpawnerKey::BrokenElectricFenceTrap,
        SpawnerKey::ChasmTrap,       SpawnerKey::DownhillTrap,      SpawnerKey::DeadEndTrap,
        SpawnerKey::CheckPointStart, SpawnerKey::CheckPointFinish};
    int dogs = 0;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& episode : Episodes::EasyAndHardBuilds(50)) {
        const auto& entries = episode->GetItemSetups();
        for (const auto& dog : entries) {
            if (dog.ItemSetup()->Key().Key() != SpawnerKey::ZombieDog) {
                continue;
            }
            ++dogs;
            for (const auto& other : entries) {
                if (detectedByEveryone.count(other.ItemSetup()->Key().Key()) == 1) {
                    nearest = std::min(nearest, std::abs(other.Distance() - dog.Distance()));
                    EXPECT_GT(std::abs(other.Distance() - dog.Distance()), 1.1F)
                        << dog.ToString() << " " << other.ToString();
                }
            }
        }
    }
    // The balances give dogs to both episodes; a build set without one would prove nothing.
    EXPECT_GT(dogs, 0);
    RecordProperty("NearestDetectedItem", std::to_string(nearest));
}

}  // namespace
}  // namespace Kavu::Testing::Enemies
