#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>

#include "tests/app/episodes/EpisodeDoubles.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing::Episodes {
namespace {

using Base::EpisodeKind;
using Brask::Application::Audio::Music::MusicKind;
using Brask::Application::Texts::TextKey;
using Brask::Core::Utils::Logs::KavuException;
using Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey;
using Platform::Engine::LogQuery;

// Records `audio Music Play kind=<kind> loop=<flag>` and `audio Music Stop`.
class RecordingMusic : public Brask::Application::Audio::Controllers::IAudioController<MusicKind>,
                       public Platform::Engine::Managed {
public:
    Platform::Async::Task<> PlayAsync(MusicKind kind, bool loop) override {
        Platform::Engine::HeadlessEngine::Current().Record(
            "audio", "Music", "Play", {{"kind", Platform::Text::EnumName(kind)}, {"loop", loop ? "True" : "False"}});
        return Platform::Async::CompletedTask();
    }
    void Stop() override { Platform::Engine::HeadlessEngine::Current().Record("audio", "Music", "Stop"); }
};

class RecordingSkins : public Brask::Gameplay::Items::Persons::Players::Skins::IPlayerSkinPresenter,
                       public Platform::Engine::Managed {
public:
    Platform::Async::Task<> ApplyHospitalStreetSkinAsync() override { return Record("ApplyHospitalStreetSkinAsync"); }
    Platform::Async::Task<> ApplyGameplaySkinAsync() override { return Record("ApplyGameplaySkinAsync"); }

private:
    static Platform::Async::Task<> Record(const std::string& verb) {
        Platform::Engine::HeadlessEngine::Current().Record("object", "PlayerSkin", verb);
        return Platform::Async::CompletedTask();
    }
};

struct Facts {
    EpisodeKind kind;
    std::type_index type;
    TextKey title;
    int keys;
    bool isLast, isNextToLast, isTutorial;
    const char* scene;
    const char* skin;
    std::vector<std::string> music;
    std::vector<std::string> contextMusic;
    SpawnerKey extra, stuff, prop, ground;
};

class EpisodeConfigsTest : public EngineFixture {
protected:
    // "Stop" or "<kind>" for each music command after the mark.
    std::vector<std::string> MusicSince(std::size_t mark) {
        std::vector<std::string> commands;
        for (const auto* record : Engine().Events().Find(LogQuery{"audio", "Music", "", {}}, mark)) {
            commands.push_back(record->verb == "Stop" ? "Stop" : record->fields[0].second);
            if (record->verb == "Play") {
                EXPECT_EQ(record->fields[1].second, "True");
            }
        }
        return commands;
    }

    std::shared_ptr<ConfigFactory> _configs = std::make_shared<ConfigFactory>();
};

TEST_F(EpisodeConfigsTest, EachConfigStatesItsFixedFacts) {
    namespace C = Configs;
    using K = SpawnerKey;
    const Facts rows[] = {
        {EpisodeKind::Tutorial,
         typeid(C::TutorialEpisodeConfig),
         TextKey::None,
         1,
         false,
         false,
         true,
         "LoadGameplayAsync",
         "ApplyGameplaySkinAsync",
         {},
         {"EasyEpisode"},
         K::ExtraEpisode1,
         K::ExtraStuffEpisode1,
         K::PropEpisode1,
         K::GroundEpisode1},
        {EpisodeKind::Easy,
         typeid(C::EasyEpisodeConfig),
         TextKey::Episode1,
         3,
         false,
         false,
         false,
         "LoadGameplayAsync",
         "ApplyGameplaySkinAsync",
         {"EasyEpisode"},
         {"Stop", "EasyEpisode"},
         K::ExtraEpisode1,
         K::ExtraStuffEpisode1,
         K::PropEpisode1,
         K::GroundEpisode1},
        {EpisodeKind::Hard,
         typeid(C::HardEpisodeConfig),
         TextKey::Episode2,
         3,
         false,
         false,
         false,
         "LoadHorrorGameplayAsync",
         "ApplyGameplaySkinAsync",
         {"Stop", "HardEpisode"},
         {},
         K::ExtraEpisode2,
         K::ExtraStuffEpisode2,
         K::PropEpisode2,
         K::GroundEpisode2},
        {EpisodeKind::Scorpion,
         typeid(C::ScorpionEpisodeConfig),
         TextKey::Episode3,
         0,
         false,
         true,
         false,
         "LoadIndustrialGameplayAsync",
         "ApplyGameplaySkinAsync",
         {},
         {"Stop", "ScorpionEpisode"},
         K::ExtraEpisode3,
         K::ExtraEpisode3Billboards,
         K::None,
         K::GroundEpisode3},
        {EpisodeKind::ScorpionHydrant,
         typeid(C::ScorpionHydrantEpisodeConfig),
         TextKey::Episode3,
         0,
         false,
         true,
         false,
         "LoadIndustrialGameplayAsync",
         "ApplyGameplaySkinAsync",
         {},
         {},
         K::ExtraEpisode3,
         K::ExtraStuffEpisode3,
         K::None,
         K::GroundEpisode3},
        {EpisodeKind::ScorpionBo,
         typeid(C::ScorpionBoEpisodeConfig),
         TextKey::Episode3,
         0,
         false,
         true,
         false,
         "LoadIndustrialGameplayAsync",
         "ApplyGameplaySkinAsync",
         {},
         {},
         K::ExtraEpisode3,
         K::ExtraStuffEpisode3,
         K::None,
         K::GroundEpisode3},
        {EpisodeKind::Giant,
         typeid(C::GiantEpisodeConfig),
         TextKey::Episode4,
         3,
         true,
         false,
         false,
         "LoadHospitalStreetAsync",
         "ApplyHospitalStreetSkinAsync",
         {"GiantEpisode"},
         {},
         K::None,
         K::None,
         K::None,
         K::GroundEpisode4},
    };
    const auto music = std::make_shared<RecordingMusic>();
    const auto skins = std::make_shared<RecordingSkins>();
    for (const auto& row : rows) {
        SCOPED_TRACE(Platform::Text::EnumName(row.kind));
        const auto config = _configs->Create(row.kind);
        const auto& object = *config;
        EXPECT_EQ(std::type_index(typeid(object)), row.type);
        if (row.kind == EpisodeKind::Tutorial) {
            EXPECT_THROW((void)config->Title(), KavuException);
        } else {
            EXPECT_EQ(config->Title(), row.title);
        }
        EXPECT_EQ(config->KeysCount(), row.keys);
        EXPECT_EQ(config->IsLast(), row.isLast);
        EXPECT_EQ(config->IsNextToLast(), row.isNextToLast);
        EXPECT_EQ(config->IsTutorial(), row.isTutorial);
        EXPECT_EQ(config->ExtraSpawnerKey(), row.extra);
        EXPECT_EQ(config->ExtraStuffSpawnerKey(), row.stuff);
        EXPECT_EQ(config->PropSpawnerKey(), row.prop);
        EXPECT_EQ(config->GroundSpawnerKey(), row.ground);

        auto mark = Engine().Events().Mark();
        EXPECT_TRUE(config->LoadEpisodeAsync().IsCompletedSuccessfully());
        EXPECT_TRUE(config->ApplySkinAsync(skins).IsCompletedSuccessfully());
        EXPECT_EQ(Engine().Events().Find(LogQuery{"scene", "SceneLoader", row.scene, {}}, mark).size(), 1U);
        EXPECT_EQ(Engine().Events().Find(LogQuery{"scene", "", "", {}}, mark).size(), 1U);
        EXPECT_EQ(Engine().Events().Find(LogQuery{"object", "PlayerSkin", row.skin, {}}, mark).size(), 1U);

        mark = Engine().Events().Mark();
        config->PlayMusic(music);
        EXPECT_EQ(MusicSince(mark), row.music);
        mark = Engine().Events().Mark();
        config->PlayContextMusic(music);
        EXPECT_EQ(MusicSince(mark), row.contextMusic);
    }
}

TEST_F(EpisodeConfigsTest, FactoryGivesAFreshConfigPerCallAndNoneForNone) {
    const auto first = _configs->Create(EpisodeKind::Hard);
    EXPECT_FALSE(Platform::Engine::SameObject(first, _configs->Create(EpisodeKind::Hard)));
    try {
        (void)_configs->Create(EpisodeKind::None);
        FAIL() << "no exception";
    } catch (const KavuException& error) {
        EXPECT_EQ(error.BaseMessage(), "No implementation for key");
    }
    std::shared_ptr<Base::IEpisodeConfig> config;
    EXPECT_FALSE(_configs->TryCreate(EpisodeKind::None, config));
}

}  // namespace
}  // namespace Kavu::Testing::Episodes
