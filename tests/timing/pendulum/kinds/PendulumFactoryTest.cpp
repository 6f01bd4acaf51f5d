/*
 * Checks which class the generated factory returns for each kind and how long that object lives.
 * Fixed kinds come back as the same object on each request, while the two fight kinds are built
 * anew so that each bar has a period of its own. The factory comes from the scope's container,
 * which the base fixture must set up first.
 */
#include "timing/pendulum/kinds/PendulumFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "tests/support/KavuExceptionMatch.h"
#include "tests/timing/PendulumScopeFixture.h"
#include "timing/pendulum/kinds/FightingPendulumKinds.h"
#include "timing/pendulum/kinds/FixedPendulumKinds.h"

namespace {

namespace Pendulum = Kavu::Brask::Gameplay::Timings::Pendulum;
namespace Kinds = Pendulum::Kinds;
using Kavu::Platform::Engine::SameObject;
using Pendulum::PendulumKind;

class PendulumFactoryTest : public Kavu::Testing::PendulumScopeFixture {
protected:
    void SetUp() override {
        PendulumScopeFixture::SetUp();
        factory = container->Resolve<Kavu::Brask::Generated::Factories::ByKey::IPendulumFactory>();
    }
    void TearDown() override {
        // Lets go of the factory before the base fixture takes the scope down, the reverse of the
        // order in the setup.
        factory.reset();
        PendulumScopeFixture::TearDown();
    }

    template <class T>
    static std::function<bool(const std::shared_ptr<Pendulum::IPendulum>&)> Is() {
        // The cast also accepts a class derived from the wanted one. A null pointer gives false,
        // so a factory that returned nothing would fail the check.
        return [](const std::shared_ptr<Pendulum::IPendulum>& p) { return std::dynamic_pointer_cast<T>(p) != nullptr; };
    }

    std::shared_ptr<Kavu::Brask::Generated::Factories::ByKey::IPendulumFactory> factory;
};

// The kind's name and its class need not match: EasyHoboFighting yields MaraFighting.
TEST_F(PendulumFactoryTest, EachKindIsItsClassTheFixedOnesSharedTheFightBarsNewOnEveryRequest) {
    struct Row {
        PendulumKind kind;
        std::function<bool(const std::shared_ptr<Pendulum::IPendulum>&)> isClass;
        bool shared;
    };
    const std::vector<Row> rows{
        {PendulumKind::Bad1000, Is<Kinds::Bad1000>(), true},
        {PendulumKind::Bad40Normal80Perfect1000, Is<Kinds::Bad40Normal80Perfect1000>(), true},
        {PendulumKind::Bad40Normal80Perfect2000, Is<Kinds::Bad40Normal80Perfect2000>(), true},
        {PendulumKind::Bad90Normal1000, Is<Kinds::Bad90Normal1000>(), true},
        {PendulumKind::Bad80Normal1000, Is<Kinds::Bad80Normal1000>(), true},
        {PendulumKind::Bad60Normal2000, Is<Kinds::Bad60Normal2000>(), true},
        {PendulumKind::Bad60Perfect1000, Is<Kinds::Bad60Perfect1000>(), true},
        {PendulumKind::Bad60Perfect2000, Is<Kinds::Bad60Perfect2000>(), true},
        {PendulumKind::PerfectEvenExpired1000, Is<Kinds::PerfectEvenExpired1000>(), true},
        {PendulumKind::Perfect1500, Is<Kinds::Perfect1500>(), true},
        {PendulumKind::Perfect2000, Is<Kinds::Perfect2000>(), true},
        {PendulumKind::EasyHoboFighting, Is<Kinds::MaraFighting>(), false},
        {PendulumKind::HardHoboFighting, Is<Kinds::HardHoboFighting>(), false},
        {PendulumKind::ExtremeFast, Is<Kinds::ExtremeFast>(), true},
        {PendulumKind::Dog, Is<Kinds::Dog>(), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(row.kind));
        const auto first = factory->Create(row.kind);
        EXPECT_TRUE(row.isClass(first));
        // The first object is still held while the second is made, so a new bar cannot reuse its
        // address and pass for a shared one.
        EXPECT_EQ(SameObject(first, factory->Create(row.kind)), row.shared);
    }
}

TEST_F(PendulumFactoryTest, EveryFightBarDrawsItsOwnPeriod) {
    // A draw takes up to 0.3 s off this bar's 0.8 s: 0 leaves 0.8, and 0.5 takes off 0.15 and
    // leaves 0.65. Had the second request returned the first bar, both periods would be 0.8.
    QueueRandom({0.0f, 0.5f});
    const auto first = factory->Create(PendulumKind::HardHoboFighting);
    const auto second = factory->Create(PendulumKind::HardHoboFighting);
    EXPECT_EQ(first->PeriodSeconds(), 0.8f);
    EXPECT_NEAR(second->PeriodSeconds(), 0.65f, 1e-6f);
}

TEST_F(PendulumFactoryTest, NoneHasNoBar) {
    // None is a valid enum value without a registered class, so the factory throws instead of
    // returning null. The exception data names the key together with its enum type.
    const auto data = Kavu::Testing::ExpectKavuException([this] { factory->Create(PendulumKind::None); },
                                                         "No implementation for key", {"Origin", "type", "key"});
    EXPECT_EQ(Kavu::Testing::DataValue(data, "key"), "PendulumKind.None");
}

}  // namespace
