/*
 * Checks the items a runner meets on the path, spawned in real item scopes by the fixture. One
 * test runs a table of persons against the items to see who detects what, before and after the
 * hydrant is interacted with. The other follows a tap handler and the tutorial hints from each
 * item into the fakes registered in that item's own scope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/spawning/path_items/IDetectableItem.h"
#include "tests/gameplay/items/ItemSceneFixture.h"
#include "timing/input/IUserInputContainer.h"
#include "timing/tutorial/ITutorialPresenter.h"

namespace Kavu::Testing::ItemScene {
namespace {

using Gameplay::Items::ItemKind;
using Gameplay::Spawning::PathItems::Custom::IDetectableItem;

class InteractableItemsTest : public ItemSceneFixture {};

TEST_F(InteractableItemsTest, WhoDetectsEachItem) {
    SpawnProp(false);
    SpawnHydrant();
    SpawnRoadSign();
    SpawnStartPoint();
    struct Case {
        const char* item;
        ItemKind person;
        bool backward = false;
        bool brokenHydrant = false;
        // Fields left out of a row stay false, so a row that does not name `detects` expects the
        // person to miss the item.
        bool detects = false;
    };
    const Case cases[] = {
        {.item = "prop", .person = ItemKind::Player, .detects = true},
        {.item = "prop", .person = ItemKind::Player, .backward = true, .detects = true},
        {.item = "prop", .person = ItemKind::ScorpionBoss},
        {.item = "prop", .person = ItemKind::Hobo},
        {.item = "prop", .person = ItemKind::Dog},
        {.item = "road sign", .person = ItemKind::Player, .detects = true},
        {.item = "road sign", .person = ItemKind::ScorpionBoss},
        {.item = "road sign", .person = ItemKind::Hobo},
        {.item = "road sign", .person = ItemKind::Girl},
        {.item = "hydrant", .person = ItemKind::Player, .detects = true},
        {.item = "hydrant", .person = ItemKind::Player, .backward = true},
        {.item = "hydrant", .person = ItemKind::ScorpionBoss},
        {.item = "hydrant", .person = ItemKind::Hobo},
        {.item = "hydrant", .person = ItemKind::Dog},
        {.item = "hydrant", .person = ItemKind::Player, .brokenHydrant = true},
        {.item = "hydrant", .person = ItemKind::ScorpionBoss, .brokenHydrant = true, .detects = true},
        {.item = "hydrant", .person = ItemKind::ScorpionBoss, .backward = true, .brokenHydrant = true},
        {.item = "hydrant", .person = ItemKind::Hobo, .brokenHydrant = true},
        {.item = "hydrant", .person = ItemKind::Dog, .brokenHydrant = true},
        {.item = "start point", .person = ItemKind::Player},
        {.item = "start point", .person = ItemKind::ScorpionBoss},
        {.item = "start point", .person = ItemKind::Hobo},
        {.item = "start point", .person = ItemKind::Dog},
    };
    // Any name not matched above the last return yields the start point, so a misspelt name in the
    // table would quietly test that item instead.
    const auto itemNamed = [&](const std::string& name) -> std::shared_ptr<IDetectableItem> {
        if (name == "prop") {
            return prop;
        }
        if (name == "road sign") {
            return roadSign;
        }
        if (name == "hydrant") {
            return hydrant;
        }
        return startPoint;
    };
    // The unbroken pass has to come first: the interaction changes the one hydrant all rows share,
    // and nothing restores it afterwards.
    for (const bool broken : {false, true}) {
        if (broken) {
            static_cast<void>(hydrant->InteractAsync());
        }
        for (const auto& row : cases) {
            // Only hydrant rows are tied to a pass. The row for a player and a broken hydrant runs
            // just in the second pass, while a prop row runs in both and so also shows that the
            // hydrant's state does not affect other items.
            if (row.brokenHydrant != broken && std::string(row.item) == "hydrant") {
                continue;
            }
            SCOPED_TRACE(testing::Message()
                         << row.item << " for " << Platform::Text::EnumName(row.person)
                         << (row.backward ? " moving backward" : "") << (row.brokenHydrant ? ", broken" : ""));
            EXPECT_EQ(itemNamed(row.item)->IsDetectableFor(std::make_shared<Walker>(row.person, row.backward)),
                      row.detects);
        }
    }
    // This runs after the hydrant interaction, so the zero score is expected of a used hydrant
    // too.
    for (const auto& item : std::vector<std::shared_ptr<IDetectableItem>>{prop, hydrant, roadSign, startPoint}) {
        EXPECT_EQ(item->Score(), 0);
    }
    EXPECT_EQ(startPoint->ItemKind(), ItemKind::StartPoint);
    EXPECT_EQ(hydrant->ItemKind(), ItemKind::Hydrant);
    EXPECT_EQ(roadSign->ItemKind(), ItemKind::RoadSign);
}

TEST_F(InteractableItemsTest, TapHandlersAndHintsReachTheItemScopesTapInput) {
    SpawnProp(true);
    SpawnHydrant();
    SpawnRoadSign();
    struct Case {
        const char* name;
        // The row holds plain pointers, which stay valid because the fixture's shared pointers
        // keep the scope and the item alive during the loop.
        Platform::DI::ContainerScope* scope;
        Gameplay::Timings::Input::IUserInputContainer* container;
        Gameplay::Tutorials::Presenters::ITutorialPresenter* hints;
    };
    // The same item is given twice in each row, once as the place to register a handler and once
    // as the presenter of hints.
    for (const auto& row : {Case{"prop", propScope.get(), prop.get(), prop.get()},
                            Case{"hydrant", hydrantScope.get(), hydrant.get(), hydrant.get()},
                            Case{"road sign", roadSignScope.get(), roadSign.get(), roadSign.get()}}) {
        SCOPED_TRACE(row.name);
        const auto handler = std::make_shared<IdleUserInputHandler>();
        row.container->RegisterUserInputHandler(handler);
        row.hints->Show();
        row.hints->WhilePerfect();
        row.hints->Hide();
        // The fakes are singletons of the item's scope, so resolving the interface returns the
        // instance the item itself works with, and the cast opens its records.
        const auto subscriber = std::dynamic_pointer_cast<FakeItemUserInputSubscriber>(
            row.scope->Resolve<Gameplay::Timings::Input::IUserInputSubscriber>());
        const auto presenter = std::dynamic_pointer_cast<FakeTapZonePresenter>(
            row.scope->Resolve<Gameplay::Tutorials::Presenters::ITapZonePresenter>());
        // Must be an assertion, since the next line indexes the first element. Exactly one entry
        // also shows that the handler was not registered twice.
        ASSERT_EQ(subscriber->registered.size(), 1u);
        EXPECT_EQ(subscriber->registered[0], handler);
        EXPECT_EQ(presenter->phases, (std::vector<std::string>{"Show", "WhilePerfect", "Hide"}));
    }
    // Both kinds come from the fixture's InteractableParameters, so this shows that the spawn
    // parameter reaches the item.
    EXPECT_EQ(hydrant->PendulumKind(), Gameplay::Timings::Pendulum::PendulumKind::Bad60Perfect1000);
    EXPECT_EQ(roadSign->PendulumKind(), Gameplay::Timings::Pendulum::PendulumKind::Bad60Perfect1000);
}

}  // namespace
}  // namespace Kavu::Testing::ItemScene
