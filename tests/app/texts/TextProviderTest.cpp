/*
 * Checks the shared text table: chosen keys give their exact wording, each key of the enum gives a
 * non-empty text, and a number outside the enum is rejected.
 */
#include "app/texts/TextProvider.h"

#include <gtest/gtest.h>

#include "platform/engine/Errors.h"
#include "platform/text/Enum.h"

namespace {

using Kavu::Brask::Application::Texts::TextKey;
using Kavu::Brask::Application::Texts::TextProvider;

TEST(TextProviderTest, EveryKeyHasItsTextAndANumberThatIsNoKeyFails) {
    const auto& texts = *TextProvider::Instance();
    EXPECT_EQ(texts.GetText(TextKey::None), "TEXT NOT FOUND");
    EXPECT_EQ(texts.GetText(TextKey::DamagePerHit), "Strength");
    EXPECT_EQ(texts.GetText(TextKey::Sounds), "Sfx");
    EXPECT_EQ(texts.GetText(TextKey::GameOver), "You died");
    EXPECT_EQ(texts.GetText(TextKey::KeyFound), "You 've got a key");
    EXPECT_EQ(texts.GetText(TextKey::SomethingWentWrong), "Something went wrong :(");
    // The loop below picks up new keys by itself, but this count must be raised with them, and so
    // must the invalid number 39 once a key takes it.
    EXPECT_EQ(Kavu::Platform::Text::EnumMembers<TextKey>().size(), 39u);
    for (const auto& member : Kavu::Platform::Text::EnumMembers<TextKey>()) {
        SCOPED_TRACE(member.name);
        EXPECT_FALSE(texts.GetText(member.value).empty());
    }
    EXPECT_THROW(texts.GetText(static_cast<TextKey>(39)), Kavu::Platform::Engine::OutOfRangeError);
    EXPECT_EQ(TextProvider::Instance(), TextProvider::Instance());
}

}  // namespace
