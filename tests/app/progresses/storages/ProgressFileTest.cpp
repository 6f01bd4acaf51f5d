/*
 * Fixes the text form of a saved game: what is written, what is read back and why a text is
 * refused. The text holds each value twice, first nested in its part and then in a trailing block
 * of copies. Reading requires the parts, lets trailing upgrade objects override them and ignores
 * the trailing integers. Many cases patch the fresh text, so whether a pattern matches the part,
 * the copy or both decides what is being checked.
 */
#include "app/progresses/storages/ProgressFile.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/progresses/GameProgress.h"
#include "platform/text/Enum.h"

namespace {

namespace Progresses = Kavu::Brask::Application::Progresses;
using Kavu::Brask::Application::Episodes::Playthrough::Playthrough;
using Kavu::Brask::Application::Episodes::Playthrough::TeleportKind;
using Progresses::GameProgress;
using Progresses::Storages::ProgressFile;
using Progresses::Storages::ProgressFileError;

// Member order and spacing matter, since the written text is compared with this as a whole. The
// copies start at the second Health, right after ScoreProgress.
constexpr const char* FreshText =
    R"({"AudioSettingsProgress":{"MusicVolume":100,"SoundVolume":100},"KeysProgress":{"SavedKeys":0},)"
    R"("PlaythroughProgress":{"Playthrough":0,"TeleportKind":0},"UpgradeProgress":{"Health":{"Value":80,"Level":0},)"
    R"("DamagePerHit":{"Value":33,"Level":0},"Reaction":{"Value":1,"Level":0}},"ScoreProgress":{"Score":0},)"
    R"("Health":{"Value":80,"Level":0},"DamagePerHit":{"Value":33,"Level":0},"Reaction":{"Value":1,"Level":0},)"
    R"("Score":0,"SavedKeys":0,"Playthrough":0,"TeleportKind":0,"MusicVolume":100,"SoundVolume":100})";

std::shared_ptr<GameProgress> Fresh() {
    return std::make_shared<GameProgress>(
        *Progresses::Playthroughs::PlaythroughProgress::Empty(), Progresses::Upgrades::UpgradeProgress(80, 33, 1),
        *Progresses::Score::ScoreProgress::Empty(), *Progresses::Episodes::KeysProgress::Empty(),
        *Progresses::Audio::AudioSettingsProgress::Empty());
}

std::shared_ptr<GameProgress> Read(const std::string& text) {
    return ProgressFile::Read(text);
}

// The fresh text with every `from` replaced by `to`.
std::string With(const std::string& from, const std::string& to) {
    std::string text = FreshText;
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again. Without a match the fresh text comes back unchanged, and a refusal case
    // would then fail because the text reads.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The reason the text is refused for, or "" when it reads.
std::string Refusal(const std::string& text) {
    try {
        Read(text);
    } catch (const ProgressFileError& error) {
        return error.what();
    }
    return "";
}

TEST(ProgressFileTest, FreshProgressIsTheGoldenCompactTextAndReadsBackToTheSameBytes) {
    const auto text = ProgressFile::Write(*Fresh());
    EXPECT_EQ(text, FreshText);
    EXPECT_EQ(ProgressFile::Write(*Read(text)), text);
}

TEST(ProgressFileTest, EveryPartRoundTripsIncludingAPlaythroughThatNamesNoMember) {
    const auto progress = Fresh();
    progress->AudioSettingsProgress()->SetMusicVolume(35);
    progress->AudioSettingsProgress()->SetSoundVolume(0);
    progress->KeysProgress()->SetSavedKeys(2);
    // The number names no member and must come back as 30 rather than be refused or mapped to a
    // named one.
    progress->PlaythroughProgress()->SetPlaythrough(static_cast<Playthrough>(30));
    progress->PlaythroughProgress()->SetTeleportKind(TeleportKind::Bloody);
    progress->Health()->SetValue(90);
    progress->Health()->SetLevel(1);
    progress->Reaction()->SetLevel(4);
    progress->ScoreProgress()->SetScore(2147483647);

    const auto text = ProgressFile::Write(*progress);
    const auto read = Read(text);
    EXPECT_EQ(read->MusicVolume(), 35);
    EXPECT_EQ(read->SoundVolume(), 0);
    EXPECT_EQ(read->SavedKeys(), 2);
    EXPECT_EQ(static_cast<int>(read->Playthrough()), 30);
    EXPECT_EQ(read->TeleportKind(), TeleportKind::Bloody);
    EXPECT_EQ(read->Health()->Value(), 90);
    EXPECT_EQ(read->Health()->Level(), 1);
    EXPECT_EQ(read->Reaction()->Level(), 4);
    EXPECT_EQ(read->Score(), 2147483647);
    EXPECT_EQ(ProgressFile::Write(*read), text);
}

TEST(ProgressFileTest, TrailingUpgradeObjectsWinAndTrailingIntegersAreNotReadBack) {
    std::string text = FreshText;
    const std::string nestedHealth = R"("Health":{"Value":80,"Level":0})";
    // The last match is the trailing copy, so the part keeps 80 and level 0 while the copy says
    // 120 and 4.
    text.replace(text.rfind(nestedHealth), nestedHealth.size(), R"("Health":{"Value":120,"Level":4})");
    // Only the trailing score is followed by SavedKeys; the one in the part is followed by a
    // brace. The replaced length is that of the score member alone, so the text behind it stays.
    text.replace(text.find(R"("Score":0,"SavedKeys")"), std::string(R"("Score":0)").size(), R"("Score":999)");

    const auto read = Read(text);
    EXPECT_EQ(read->Health()->Value(), 120);
    EXPECT_EQ(read->Health()->Level(), 4);
    EXPECT_EQ(read->Score(), 0);
}

TEST(ProgressFileTest, UnknownMembersAreIgnored) {
    // With its closing brace the pattern fits only the part. The trailing copy still says 0, so
    // reading 3 shows that the copy is not used.
    std::string text = With(R"("SavedKeys":0})", R"("SavedKeys":3,"Extra":"a"})");
    const std::string firstLevel = R"("Level":0})";
    // The first match closes Health inside UpgradeProgress, so Tier lands in that object and
    // Armour next to it.
    text.replace(text.find(firstLevel), firstLevel.size(), R"("Level":0,"Tier":9},"Armour":{"Value":1})");
    // Position 1 is right behind the opening brace, which makes this the first member of the
    // record.
    text.insert(1, R"("Future":[1,2,{"x":null}],)");
    const auto read = Read(text);
    EXPECT_EQ(read->SavedKeys(), 3);
    EXPECT_EQ(read->Health()->Value(), 80);
    // The unknown members are gone from the written text, and 3 now stands in both the part and
    // the copy.
    EXPECT_EQ(ProgressFile::Write(*read), With(R"("SavedKeys":0)", R"("SavedKeys":3)"));
}

TEST(ProgressFileTest, EveryPartAndItsMembersMustBeThereWhileTheTrailingCopiesMayBeMissing) {
    struct Case {
        std::string text;
        std::string reason;
    };
    // The patterns change the parts and leave the trailing copies, which do not make up for what
    // is missing: without UpgradeProgress.Health the text is refused although the trailing Health
    // is there. When all parts are absent, as in {}, the first one is named.
    const Case cases[] = {
        {.text = "{}", .reason = "AudioSettingsProgress is missing"},
        {.text = With(R"("KeysProgress":{"SavedKeys":0},)", ""), .reason = "KeysProgress is missing"},
        {.text = With(R"("ScoreProgress":{"Score":0},)", ""), .reason = "ScoreProgress is missing"},
        {.text = With(R"({"SavedKeys":0})", "{}"), .reason = "KeysProgress.SavedKeys is missing"},
        {.text = With(R"("MusicVolume":100,"SoundVolume":100})", R"("MusicVolume":100})"),
         .reason = "AudioSettingsProgress.SoundVolume is missing"},
        {.text = With(R"("Playthrough":0,"TeleportKind":0})", R"("Playthrough":0})"),
         .reason = "PlaythroughProgress.TeleportKind is missing"},
        {.text = With(R"({"Health":{"Value":80,"Level":0},)", "{"), .reason = "UpgradeProgress.Health is missing"},
        {.text = With(R"("Reaction":{"Value":1,"Level":0}},)", R"("Reaction":{"Value":1}},)"),
         .reason = "UpgradeProgress.Reaction.Level is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Refusal(c.text), c.reason);
    }

    // The leading comma rules out the nested Health, which follows a brace, so the cut falls just
    // before the copies.
    const auto trailing = std::string(FreshText).find(R"(,"Health":{"Value":80,"Level":0},"DamagePerHit")");
    // Through fmt: g++ 12 sees a false out-of-bounds copy in the concatenation once <string> is precompiled.
    const auto partsOnly = fmt::format("{}}}", std::string_view(FreshText).substr(0, trailing));
    // The format above closes the cut text with one brace, written as }}. Writing makes the copies
    // again from the parts, which gives the full fresh text.
    EXPECT_EQ(ProgressFile::Write(*Read(partsOnly)), FreshText);
}

TEST(ProgressFileTest, ValuesOutsideWhatTheGameCanHoldAreUnreadable) {
    struct Case {
        std::string from;
        std::string to;
        std::string reason;
    };
    // These numbers fit a 32-bit integer but break the game's limits, and the message gives the
    // value and both bounds. The patterns hit part and copy alike. Several values sit just past a
    // bound: 21 for a limit of 20, 151 for 150, and 0 for health, which starts at 1.
    const Case cases[] = {
        {.from = R"("Score":0)", .to = R"("Score":-1)", .reason = "Score is out of range (-1; 0 to 2147483647)"},
        {.from = R"("SavedKeys":0)",
         .to = R"("SavedKeys":-1)",
         .reason = "SavedKeys is out of range (-1; 0 to 2147483647)"},
        {.from = R"("MusicVolume":100)",
         .to = R"("MusicVolume":999)",
         .reason = "MusicVolume is out of range (999; 0 to 100)"},
        {.from = R"("SoundVolume":100)",
         .to = R"("SoundVolume":-1)",
         .reason = "SoundVolume is out of range (-1; 0 to 100)"},
        {.from = R"("TeleportKind":0)",
         .to = R"("TeleportKind":3)",
         .reason = "TeleportKind is out of range (3; 0 to 2)"},
        {.from = R"("Health":{"Value":80)",
         .to = R"("Health":{"Value":-100)",
         .reason = "Health.Value is out of range (-100; 1 to 200)"},
        {.from = R"("Health":{"Value":80)",
         .to = R"("Health":{"Value":0)",
         .reason = "Health.Value is out of range (0; 1 to 200)"},
        {.from = R"("Health":{"Value":80,"Level":0})",
         .to = R"("Health":{"Value":80,"Level":21})",
         .reason = "Health.Level is out of range (21; 0 to 20)"},
        {.from = R"("DamagePerHit":{"Value":33)",
         .to = R"("DamagePerHit":{"Value":151)",
         .reason = "DamagePerHit.Value is out of range (151; 0 to 150)"},
        {.from = R"("DamagePerHit":{"Value":33,"Level":0})",
         .to = R"("DamagePerHit":{"Value":33,"Level":-1})",
         .reason = "DamagePerHit.Level is out of range (-1; 0 to 15)"},
        {.from = R"("Reaction":{"Value":1)",
         .to = R"("Reaction":{"Value":11)",
         .reason = "Reaction.Value is out of range (11; 0 to 10)"},
        {.from = R"("Reaction":{"Value":1,"Level":0})",
         .to = R"("Reaction":{"Value":1,"Level":11})",
         .reason = "Reaction.Level is out of range (11; 0 to 10)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        EXPECT_EQ(Refusal(With(c.from, c.to)), c.reason);
    }
    // Only a trailing copy out of range: it is applied onto the part, so the record is out of range too.
    std::string text = FreshText;
    const std::string trailingReaction = R"("Reaction":{"Value":1)";
    // The last match is the copy, so the part still holds an allowed 1.
    text.replace(text.rfind(trailingReaction), trailingReaction.size(), R"("Reaction":{"Value":99)");
    EXPECT_EQ(Refusal(text), "Reaction.Value is out of range (99; 0 to 10)");
}

TEST(ProgressFileTest, TextsThatCannotBeTakenAsAProgressAreUnreadableWithTheirReason) {
    struct Case {
        std::string text;
        std::string reason;
    };
    // The padding alone has MaxBytes characters and the wrapping adds 10, so the text is 65546
    // bytes. It is valid JSON, so the expected reason can only come from the size.
    const std::string tooLarge = "{\"Pad\":\"" + std::string(ProgressFile::MaxBytes, 'x') + "\"}";
    // Integers that are wrong in type or too large for 32 bits are named with their path.
    // 4294967336 is 2^32 + 40, so cutting it to 32 bits would give 40, a valid playthrough. 1e400
    // exceeds a double and is refused even in an unknown member, and 3.0 does not count as an
    // integer. The last pattern ends with Score so that only the trailing Health changes.
    const std::vector<Case> cases = {
        {std::string(FreshText).substr(0, 120), "not valid JSON"},
        {"", "not valid JSON"},
        {R"({"Future":1e400})", "not valid JSON"},
        {"[1,2]", "not a JSON object"},
        {"null", "not a JSON object"},
        {tooLarge, "larger than 65536 bytes"},
        {With(R"("KeysProgress":{"SavedKeys":0})", R"("KeysProgress":3)"), "KeysProgress is not an object"},
        {With(R"({"SavedKeys":0})", R"({"SavedKeys":"3"})"), "KeysProgress.SavedKeys is not an integer"},
        {With(R"({"SavedKeys":0})", R"({"SavedKeys":3.0})"), "KeysProgress.SavedKeys is not an integer"},
        {With(R"({"SavedKeys":0})", R"({"SavedKeys":null})"), "KeysProgress.SavedKeys is not an integer"},
        {With(R"({"Score":0})", R"({"Score":2147483648})"), "ScoreProgress.Score is out of range (2147483648)"},
        {With(R"({"Score":0})", R"({"Score":-2147483649})"), "ScoreProgress.Score is out of range (-2147483649)"},
        {With(R"({"Score":0})", R"({"Score":18446744073709551615})"), "ScoreProgress.Score is out of range"},
        {With(R"({"Playthrough":0)", R"({"Playthrough":4294967336)"),
         "PlaythroughProgress.Playthrough is out of range"},
        {With(R"({"Health":{"Value":80,"Level":0},)", R"({"Health":[],)"), "UpgradeProgress.Health is not an object"},
        {With(
             R"("Health":{"Value":80,"Level":0},"DamagePerHit":{"Value":33,"Level":0},"Reaction":{"Value":1,"Level":0},"Score")",
             R"("Health":{"Level":true},"DamagePerHit":{"Value":33,"Level":0},"Reaction":{"Value":1,"Level":0},"Score")"),
         "Health.Level is not an integer"},
    };
    for (const auto& c : cases) {
        // Cut short so that the oversized text does not flood the message.
        SCOPED_TRACE(c.text.substr(0, 80));
        try {
            Read(c.text);
            ADD_FAILURE() << "read without error";
        } catch (const ProgressFileError& error) {
            // Searched for inside the message, which may say more than the reason; the refusal
            // tests above compare the whole message.
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

}  // namespace
