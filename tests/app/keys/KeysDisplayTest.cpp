/*
 * Drives the key icons with a fake provider on simulated time and compares the logged events with
 * the expected ones. SetUp puts the provider into the reader's static model before Build creates
 * the scene, and Build runs one frame before a test acts. A test then raises the provider's
 * events, or calls the display directly, and lets time run past the delays. The provider belongs
 * to the fixture and not to the scene, so it can still raise events after the scene is gone.
 */
#include "app/keys/KeysDisplayController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/keys/IKeysProvider.h"
#include "app/keys/KeysInstaller.h"
#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UiGroup.h"
#include "tests/app/DisplayScopeFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace Keys = Kavu::Brask::Application::Keys;
using Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::CheckPoints::DoorState;
using Kavu::Platform::UI::UiGroup;

// The count and the two events work; the other answers are fixed, and the issuer is null, so
// nothing here may ask it for keys.
class FakeKeysProvider : public virtual Keys::IKeysProvider, public virtual Eng::Managed {
public:
    std::int32_t CollectedCount() const override { return _collected; }
    std::int32_t RequiredCount() const override { return 3; }
    Eng::EventView<> Collected() override { return Eng::EventView(_collectedEvent); }
    void Collect() override {
        ++_collected;
        _collectedEvent.Raise();
    }
    DoorState Save() override { return DoorState::Closed; }
    void ResetCollected() override { _collected = 0; }
    void SetNoKeysMode(bool) override {}
    std::shared_ptr<Keys::IKeysIssuer> CreateKeysIssuer(
        Kavu::Brask::Application::Episodes::Configs::Base::EpisodeKind) override {
        return nullptr;
    }
    void Loose() override {
        // Zeroed before the event is raised, so a handler that reads CollectedCount sees 0. A
        // second call finds nothing to lose and raises nothing.
        const auto lost = std::exchange(_collected, 0);
        if (lost > 0) {
            _lostEvent.Raise(lost);
        }
    }
    Eng::EventView<std::int32_t> Lost() override { return Eng::EventView(_lostEvent); }
    std::int32_t SavedKeys() const override { return 0; }
    void SetCollected(std::int32_t count) { _collected = count; }

private:
    std::int32_t _collected = 0;
    Eng::Event<> _collectedEvent;
    Eng::Event<std::int32_t> _lostEvent;
};

using Scope = Kavu::Testing::DisplayScope<Keys::IKeysProvider, Kavu::Testing::PopupInstaller, Keys::KeysInstaller>;
using Reader = Kavu::Testing::ReaderInstaller<Keys::IKeysProvider>;

class KeysDisplayTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Reader::Model() = provider;
    }
    void TearDown() override {
        // The model is static, so without this the provider would stay in it after the test.
        Reader::Model().reset();
        WidgetFixture::TearDown();
    }

    // Three icons under a display, a popup beside it, all under one scope.
    void Build() {
        Engine().BuildScene("Gameplay", [&](Eng::Scene& gameplay) {
            const auto root = gameplay.CreateChild("Spawner");
            scope = root->AddComponent<Scope>();
            const auto hud = root->CreateChild("Keys");
            std::vector<std::shared_ptr<UiGroup>> icons;
            // The icons fill in this order, Key1 first, and the event paths in the tests contain
            // these names.
            for (const char* name : {"Key1", "Key2", "Key3"}) {
                icons.push_back(hud->CreateChild(name)->AddComponent<UiGroup>());
            }
            AddSpeaker(*hud);
            display = hud->AddComponent<Keys::KeysDisplayController>([&](Keys::KeysDisplayController& d) {
                d._keyIcons = icons;
                d._newKeySound = found;
                d._loseKeySound = lost;
            });
            root->CreateChild("Popup")->AddComponent<Kavu::Testing::FakePopupController>();
            iconGroups = icons;
        });
        RunFrames(1);
    }

    std::shared_ptr<FakeKeysProvider> provider = std::make_shared<FakeKeysProvider>();
    // At 0.5 s it is longer than the 200 ms between keys in the first test, so the sounds overlap
    // there.
    Clip found = MakeClip("KeyFound", 0.5f);
    Clip lost = MakeClip("KeyLost", 0.1f);
    std::shared_ptr<Scope> scope;
    std::shared_ptr<Keys::KeysDisplayController> display;
    std::vector<std::shared_ptr<UiGroup>> iconGroups;
};

TEST_F(KeysDisplayTest, FoundKeysShowThePopupThenOneIconEachUpToTheIcons) {
    Build();
    for (const auto& icon : iconGroups) {
        EXPECT_EQ(icon->Alpha(), 0.0f);
    }
    provider->Collect();
    // The icon comes 1000 ms after the key: none at 990 ms, one at 1000 ms.
    RunFor(990);
    EXPECT_EQ(display->ShownKeys(), 0);
    RunFor(10);
    EXPECT_EQ(display->ShownKeys(), 1);
    ExpectSequence({{"ui", "Gameplay/Spawner/Popup", "Popup", {{"text", "Key found"}}},
                    {"tween", "Gameplay/Spawner/Keys/Key1", "FadeTo", {{"alpha", "1"}, {"seconds", "0.2"}}},
                    {"audio", "Gameplay/Spawner/Keys", "Play", {{"clip", "KeyFound"}}},
                    {"tween", "Gameplay/Spawner/Keys/Key1", "ShakeScale", {{"seconds", "2"}}}});

    // Three more keys, the next one while the found-key sound still plays: it restarts instead of refusing.
    for (int i = 0; i < 3; ++i) {
        provider->Collect();
        RunFor(200);
    }
    // The keys of the loop came at 1000, 1200 and 1400 ms and are due 1000 ms later, the last at
    // 2400 ms; this run ends at 2600 ms. With the first key that makes four for three icons, so
    // the count stops at 3 and only three fades are logged.
    RunFor(1000);
    EXPECT_EQ(display->ShownKeys(), 3);
    for (const auto& icon : iconGroups) {
        EXPECT_EQ(icon->Alpha(), 1.0f);
    }
    EXPECT_EQ(Engine().Events().Find({"tween", "", "FadeTo", {{"alpha", "1"}}}).size(), 3u);
}

TEST_F(KeysDisplayTest, ALossTakesTheIconsAwayLastToFirst) {
    Build();
    // Called on the display directly, so the provider still counts 0 and SetCollected has to
    // supply the 2 that Loose then reports.
    display->ShowNewKey();
    display->ShowNewKey();
    RunFor(2000);
    const auto mark = Engine().Events().Mark();
    provider->SetCollected(2);
    provider->Loose();
    RunFor(1200);

    const auto& log = Engine().Events();
    ExpectSequence(
        {{"tween", "Gameplay/Spawner/Keys/Key2", "PunchScale", {{"punch", "(0, -1, 0)"}, {"seconds", "0.5"}}},
         {"audio", "Gameplay/Spawner/Keys", "Play", {{"clip", "KeyLost"}}},
         {"tween", "Gameplay/Spawner/Keys/Key2", "ScaleTo", {{"scale", "(0, 0, 0)"}, {"seconds", "0.2"}}},
         {"tween", "Gameplay/Spawner/Keys/Key1", "PunchScale", {}},
         {"audio", "Gameplay/Spawner/Keys", "Play", {{"clip", "KeyLost"}}},
         {"tween", "Gameplay/Spawner/Keys/Key1", "ScaleTo", {}}});
    // Only two icons were shown, so a loss of 2 starts at Key2 and must leave Key3 alone.
    EXPECT_TRUE(log.Find({"tween", "Gameplay/Spawner/Keys/Key3", "", {}}, mark).empty());
    EXPECT_EQ(iconGroups[0]->Transform().LocalScale(), Eng::Vector3::Zero());
    EXPECT_EQ(iconGroups[1]->Transform().LocalScale(), Eng::Vector3::Zero());
    // The count stays at 2 although both icons are scaled to zero.
    EXPECT_EQ(display->ShownKeys(), 2);
}

TEST_F(KeysDisplayTest, TheEndedSceneNoLongerListensToTheProvider) {
    Build();
    Engine().UnloadScene(Engine().FindScene("Gameplay"));
    provider->Collect();
    provider->Loose();
    // Longer than the 1000 ms a key takes to reach its icon, so a subscription still alive would
    // have logged its popup by now.
    RunFor(1500);
    EXPECT_TRUE(Engine().Events().Find({"ui", "", "Popup", {}}).empty());
}

}  // namespace
