#include "app/progresses/storages/ProgressFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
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
    return ProgressFile::Read(text, *Fresh());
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
    progress->PlaythroughProgress()->SetPlaythrough(static_cast<Playthrough>(30));
    progress->PlaythroughProgress()->SetTeleportKind(TeleportKind::Bloody);
    progress->Health()->SetValue(90);
    progress->Health()->SetLevel(1);
    progress->Reaction()->SetLevel(4);
    progress->ScoreProgress()->SetScore(-2147483647 - 1);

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
    EXPECT_EQ(read->Score(), -2147483647 - 1);
    EXPECT_EQ(ProgressFile::Write(*read), text);
}

TEST(ProgressFileTest, TrailingUpgradeObjectsWinAndTrailingIntegersAreNotReadBack) {
    std::string text = FreshText;
    const std::string nestedHealth = R"("Health":{"Value":80,"Level":0})";
    text.replace(text.rfind(nestedHealth), nestedHealth.size(), R"("Health":{"Value":120,"Level":4})");
    text.replace(text.find(R"("Score":0,"SavedKeys")"), std::string(R"("Score":0)").size(), R"("Score":999)");

    const auto read = Read(text);
    EXPECT_EQ(read->Health()->Value(), 120);
    EXPECT_EQ(read->Health()->Level(), 4);
    EXPECT_EQ(read->Score(), 0);
}

TEST(ProgressFileTest, UnknownMembersAreIgnored) {
    const auto read =
        Read(R"({"Future":[1,2,{"x":null}],"KeysProgress":{"SavedKeys":3,"Extra":"a"},"ScoreProgress":{"Score":5},)"
             R"("UpgradeProgress":{"Health":{"Value":100,"Level":2,"Tier":9},"Armour":{"Value":1}}})");
    EXPECT_EQ(read->SavedKeys(), 3);
    EXPECT_EQ(read->Score(), 5);
    EXPECT_EQ(read->Health()->Value(), 100);
    EXPECT_EQ(read->Health()->Level(), 2);
}

TEST(ProgressFileTest, MissingPartsAndUpgradeObjectsTakeFreshValuesAndMissingIntegersReadZero) {
    const auto read =
        Read(R"({"AudioSettingsProgress":{"MusicVolume":40},"UpgradeProgress":{"Reaction":{"Value":3}}})");
    EXPECT_EQ(read->MusicVolume(), 40);
    EXPECT_EQ(read->SoundVolume(), 0);
    EXPECT_EQ(read->SavedKeys(), 0);
    EXPECT_EQ(read->Playthrough(), Playthrough::None);
    EXPECT_EQ(read->Health()->Value(), 80);
    EXPECT_EQ(read->DamagePerHit()->Value(), 33);
    EXPECT_EQ(read->Reaction()->Value(), 3);
    EXPECT_EQ(read->Reaction()->Level(), 0);
    ASSERT_NE(read->ScoreProgress(), nullptr);

    const auto empty = Read("{}");
    EXPECT_EQ(ProgressFile::Write(*empty), FreshText);
}

TEST(ProgressFileTest, TextsThatCannotBeTakenAsAProgressAreUnreadableWithTheirReason) {
    struct Case {
        std::string text;
        std::string reason;
    };
    const std::string tooLarge = "{\"Pad\":\"" + std::string(ProgressFile::MaxBytes, 'x') + "\"}";
    const std::vector<Case> cases = {
        {std::string(FreshText).substr(0, 120), "not valid JSON"},
        {"", "not valid JSON"},
        {R"({"Future":1e400})", "not valid JSON"},
        {"[1,2]", "not a JSON object"},
        {"null", "not a JSON object"},
        {tooLarge, "larger than 65536 bytes"},
        {R"({"KeysProgress":3})", "KeysProgress is not an object"},
        {R"({"KeysProgress":{"SavedKeys":"3"}})", "KeysProgress.SavedKeys is not an integer"},
        {R"({"KeysProgress":{"SavedKeys":3.0}})", "KeysProgress.SavedKeys is not an integer"},
        {R"({"KeysProgress":{"SavedKeys":null}})", "KeysProgress.SavedKeys is not an integer"},
        {R"({"ScoreProgress":{"Score":2147483648}})", "ScoreProgress.Score is out of range (2147483648)"},
        {R"({"ScoreProgress":{"Score":-2147483649}})", "ScoreProgress.Score is out of range (-2147483649)"},
        {R"({"ScoreProgress":{"Score":18446744073709551615}})", "ScoreProgress.Score is out of range"},
        {R"({"PlaythroughProgress":{"Playthrough":4294967336}})", "PlaythroughProgress.Playthrough is out of range"},
        {R"({"UpgradeProgress":{"Health":[]}})", "UpgradeProgress.Health is not an object"},
        {R"({"Health":{"Level":true}})", "Health.Level is not an integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        try {
            Read(c.text);
            ADD_FAILURE() << "read without error";
        } catch (const ProgressFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

}  // namespace
