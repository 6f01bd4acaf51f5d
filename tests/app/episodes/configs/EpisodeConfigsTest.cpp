/*
 * Checks each episode config made by ConfigFactory against a table row of expected facts, from its
 * type and title to its scene, skin and music. Plain values are compared directly, while scene,
 * skin and music calls are observed through the headless engine's event log, into which the
 * recording doubles write. Such a check takes a mark, makes the calls and reads the records after
 * that mark, so rows sharing one engine do not see each other's events. A second test covers the
 * factory's fresh instances and its answer to EpisodeKind::None.
 */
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
        // The field order matters: MusicSince reads the kind from fields[0] and the loop flag from
        // fields[1] by position.
        Platform::Engine::HeadlessEngine::Current().Record(
            "audio", "Music", "Play", {{"kind", Platform::Text::EnumName(kind)}, {"loop", loop ? "True" : "False"}});
        return Platform::Async::CompletedTask();
    }
    void Stop() override { Platform::Engine::HeadlessEngine::Current().Record("audio", "Music", "Stop"); }
};

// Logs the name of the called method as the verb on PlayerSkin, so ConfigCase::skin can hold that
// name and be matched as text.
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

// None is an expectation too: a row that leaves a key out asserts that the config returns None for
// it, as Giant does for all but the ground key.
struct SpawnerKeys {
    SpawnerKey extra = SpawnerKey::None;
    SpawnerKey stuff = SpawnerKey::None;
    SpawnerKey prop = SpawnerKey::None;
    SpawnerKey ground = SpawnerKey::None;
};

// One config as the game sees it; a row names only where the config departs from what most of them share.
struct ConfigCase {
    EpisodeKind kind;
    std::type_index type;
    // None: asking for the title throws.
    TextKey title = TextKey::None;
    // Easy, Hard and Giant keep the default of 3; Tutorial states 1 and the three scorpion kinds
    // 0.
    int keys = 3;
    bool isLast = false;
    bool isNextToLast = false;
    bool isTutorial = false;
    const char* scene = "LoadGameplayAsync";
    const char* skin = "ApplyGameplaySkinAsync";
    // "Stop" or the kind played, looping, for each music command.
    std::vector<std::string> music{};
    // Empty means PlayContextMusic must send no command at all, as for Hard and Giant. Order
    // counts, so {"Stop", "EasyEpisode"} fails if the stop comes second.
    std::vector<std::string> contextMusic{};
    SpawnerKeys spawners{};
};

class EpisodeConfigsTest : public EngineFixture {
protected:
    // "Stop" or "<kind>" for each music command after the mark.
    std::vector<std::string> MusicSince(std::size_t mark) {
        std::vector<std::string> commands;
        // The query leaves the verb empty to get Play and Stop together; the loop tells them
        // apart.
        for (const auto* record : Engine().Events().Find(LogQuery{"audio", "Music", "", {}}, mark)) {
            // Stop is recorded without fields, so the verb has to be tested before fields[0] is
            // read.
            commands.push_back(record->verb == "Stop" ? "Stop" : record->fields[0].second);
            if (record->verb == "Play") {
                EXPECT_EQ(record->fields[1].second, "True");
            }
        }
        return commands;
    }

    void ExpectFacts(const Base::IEpisodeConfig& config, const ConfigCase& row) {
        // typeid on a reference to a polymorphic object gives the dynamic type, so this compares
        // the concrete class behind the interface.
        EXPECT_EQ(std::type_index(typeid(config)), row.type);
        if (row.title == TextKey::None) {
            try {
                (void)config.Title();
                // ADD_FAILURE does not leave the function, so the remaining facts of the row are
                // still compared.
                ADD_FAILURE() << "no exception";
            } catch (const KavuException& error) {
                EXPECT_EQ(error.BaseMessage(), "Not implemented");
            }
        } else {
            EXPECT_EQ(config.Title(), row.title);
        }
        EXPECT_EQ(config.KeysCount(), row.keys);
        EXPECT_EQ(config.IsLast(), row.isLast);
        EXPECT_EQ(config.IsNextToLast(), row.isNextToLast);
        EXPECT_EQ(config.IsTutorial(), row.isTutorial);
        EXPECT_EQ(config.ExtraSpawnerKey(), row.spawners.extra);
        EXPECT_EQ(config.ExtraStuffSpawnerKey(), row.spawners.stuff);
        EXPECT_EQ(config.PropSpawnerKey(), row.spawners.prop);
        EXPECT_EQ(config.GroundSpawnerKey(), row.spawners.ground);
    }

    void ExpectSceneAndSkin(Base::IEpisodeConfig& config, const ConfigCase& row) {
        const auto mark = Engine().Events().Mark();
        EXPECT_TRUE(config.LoadEpisodeAsync().IsCompletedSuccessfully());
        EXPECT_TRUE(config.ApplySkinAsync(std::make_shared<RecordingSkins>()).IsCompletedSuccessfully());
        EXPECT_EQ(Engine().Events().Find(LogQuery{"scene", "SceneLoader", row.scene, {}}, mark).size(), 1U);
        // Counting scene events of whatever name as well catches a config that loads the right
        // scene and then another one.
        EXPECT_EQ(Engine().Events().Find(LogQuery{"scene", "", "", {}}, mark).size(), 1U);
        EXPECT_EQ(Engine().Events().Find(LogQuery{"object", "PlayerSkin", row.skin, {}}, mark).size(), 1U);
    }

    void ExpectMusic(Base::IEpisodeConfig& config, const ConfigCase& row) {
        const auto music = std::make_shared<RecordingMusic>();
        auto mark = Engine().Events().Mark();
        config.PlayMusic(music);
        EXPECT_EQ(MusicSince(mark), row.music);
        // A new mark keeps the commands of PlayMusic out of the context result. For Easy the first
        // list is {"EasyEpisode"} and the second {"Stop", "EasyEpisode"}.
        mark = Engine().Events().Mark();
        config.PlayContextMusic(music);
        EXPECT_EQ(MusicSince(mark), row.contextMusic);
    }

    std::shared_ptr<ConfigFactory> _configs = std::make_shared<ConfigFactory>();
};

TEST_F(EpisodeConfigsTest, EachConfigStatesItsFixedFacts) {
    namespace C = Configs;
    using K = SpawnerKey;
    constexpr SpawnerKeys episode1{.extra = K::ExtraEpisode1,
                                   .stuff = K::ExtraStuffEpisode1,
                                   .prop = K::PropEpisode1,
                                   .ground = K::GroundEpisode1};
    // prop stays None. The Scorpion row spells out its own keys because its stuff key is
    // ExtraEpisode3Billboards, while the ScorpionHydrant and ScorpionBo rows share this set.
    constexpr SpawnerKeys episode3{
        .extra = K::ExtraEpisode3, .stuff = K::ExtraStuffEpisode3, .ground = K::GroundEpisode3};
    // Designated initialisers must follow the declaration order of ConfigCase, so reordering its
    // fields breaks these rows at compile time. std::type_index has no default constructor, so
    // each row has to name its type.
    const ConfigCase rows[] = {
        {.kind = EpisodeKind::Tutorial,
         .type = typeid(C::TutorialEpisodeConfig),
         .keys = 1,
         .isTutorial = true,
         .contextMusic = {"EasyEpisode"},
         .spawners = episode1},
        {.kind = EpisodeKind::Easy,
         .type = typeid(C::EasyEpisodeConfig),
         .title = TextKey::Episode1,
         .music = {"EasyEpisode"},
         .contextMusic = {"Stop", "EasyEpisode"},
         .spawners = episode1},
        {.kind = EpisodeKind::Hard,
         .type = typeid(C::HardEpisodeConfig),
         .title = TextKey::Episode2,
         .scene = "LoadHorrorGameplayAsync",
         .music = {"Stop", "HardEpisode"},
         .spawners = {.extra = K::ExtraEpisode2,
                      .stuff = K::ExtraStuffEpisode2,
                      .prop = K::PropEpisode2,
                      .ground = K::GroundEpisode2}},
        {.kind = EpisodeKind::Scorpion,
         .type = typeid(C::ScorpionEpisodeConfig),
         .title = TextKey::Episode3,
         .keys = 0,
         .isNextToLast = true,
         .scene = "LoadIndustrialGameplayAsync",
         .contextMusic = {"Stop", "ScorpionEpisode"},
         .spawners = {.extra = K::ExtraEpisode3, .stuff = K::ExtraEpisode3Billboards, .ground = K::GroundEpisode3}},
        {.kind = EpisodeKind::ScorpionHydrant,
         .type = typeid(C::ScorpionHydrantEpisodeConfig),
         .title = TextKey::Episode3,
         .keys = 0,
         .isNextToLast = true,
         .scene = "LoadIndustrialGameplayAsync",
         .spawners = episode3},
        {.kind = EpisodeKind::ScorpionBo,
         .type = typeid(C::ScorpionBoEpisodeConfig),
         .title = TextKey::Episode3,
         .keys = 0,
         .isNextToLast = true,
         .scene = "LoadIndustrialGameplayAsync",
         .spawners = episode3},
        {.kind = EpisodeKind::Giant,
         .type = typeid(C::GiantEpisodeConfig),
         .title = TextKey::Episode4,
         .isLast = true,
         .scene = "LoadHospitalStreetAsync",
         .skin = "ApplyHospitalStreetSkinAsync",
         .music = {"GiantEpisode"},
         .spawners = {.ground = K::GroundEpisode4}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Platform::Text::EnumName(row.kind));
        const auto config = _configs->Create(row.kind);
        ExpectFacts(*config, row);
        ExpectSceneAndSkin(*config, row);
        ExpectMusic(*config, row);
    }
}

TEST_F(EpisodeConfigsTest, FactoryGivesAFreshConfigPerCallAndNoneForNone) {
    const auto first = _configs->Create(EpisodeKind::Hard);
    // first stays alive during the second call, so a new config cannot reuse its address and pass
    // for the same object.
    EXPECT_FALSE(Platform::Engine::SameObject(first, _configs->Create(EpisodeKind::Hard)));
    try {
        (void)_configs->Create(EpisodeKind::None);
        FAIL() << "no exception";
    } catch (const KavuException& error) {
        EXPECT_EQ(error.BaseMessage(), "No implementation for key");
    }
    std::shared_ptr<Base::IEpisodeConfig> config;
    // TryCreate reports the unknown kind by returning false, where Create throws.
    EXPECT_FALSE(_configs->TryCreate(EpisodeKind::None, config));
}

}  // namespace
}  // namespace Kavu::Testing::Episodes
