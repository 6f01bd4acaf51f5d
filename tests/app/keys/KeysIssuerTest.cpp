/*
 * Feeds queued random values to an issuer and checks which draws win, and that an issuer with no
 * keys left takes no draw.
 */
#include "app/keys/KeysIssuer.h"

#include <gtest/gtest.h>

#include "platform/engine/Random.h"
#include "tests/support/EngineFixture.h"

namespace {

using Kavu::Brask::Application::Keys::KeysIssuerFactory;

class KeysIssuerTest : public Kavu::Testing::EngineFixture {};

TEST_F(KeysIssuerTest, HandsOutItsKeysOnWinningDrawsAndThenDrawsNoMore) {
    const auto issuer = KeysIssuerFactory().Create(2);
    // The limit lies between the first two values: 0.5 makes 51 and loses, 0.49 makes 50 and wins.
    // The third value wins the second key and the fourth stays queued.
    QueueRandom({0.5f, 0.49f, 0.0f, 0.0f});
    EXPECT_FALSE(issuer->TryIssue()) << "a roll of 51 loses";
    EXPECT_TRUE(issuer->TryIssue()) << "a roll of 50 wins";
    EXPECT_TRUE(issuer->TryIssue());
    EXPECT_FALSE(issuer->TryIssue());
    // The draw left in the queue shows that the exhausted issuer took none.
    EXPECT_FLOAT_EQ(Kavu::Platform::Engine::Random::Value(), 0.0f);
}

TEST_F(KeysIssuerTest, AnIssuerOfNoneOrFewerKeysNeverDraws) {
    QueueRandom({0.0f});
    EXPECT_FALSE(KeysIssuerFactory().Create(0)->TryIssue());
    EXPECT_FALSE(KeysIssuerFactory().Create(-2)->TryIssue());
    EXPECT_FLOAT_EQ(Kavu::Platform::Engine::Random::Value(), 0.0f);
}

}  // namespace
