/*
 * Checks how a display name is cut from a resolver's origin text: a stub resolver hands back one
 * chosen text, and a table pairs each text with the name expected for it.
 */
#include "core/di/lifetime_scopes/ObjectResolverExtensions.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/di/IResolver.h"

namespace {

using Kavu::Brask::Core::DI::LifetimeScopes::ObjectResolverExtensions;

struct FixedOrigin : Kavu::Platform::DI::IResolver {
    explicit FixedOrigin(std::string text) : origin(std::move(text)) {}
    std::string OriginText() const override { return origin; }
    std::shared_ptr<void> ResolveObject(Kavu::Platform::DI::TypeId) override { return nullptr; }
    std::vector<std::shared_ptr<void>> ResolveAllObjects(Kavu::Platform::DI::TypeId) override { return {}; }
    std::shared_ptr<void> ResolveValueObject(Kavu::Platform::DI::TypeId) override { return nullptr; }
    std::string origin;
};

TEST(ObjectResolverExtensionsTest, OriginDisplayNameIsTheFirstBlankTerminatedWordOrAFixedText) {
    EXPECT_EQ(ObjectResolverExtensions::GetOriginDisplayName(nullptr), "Origin is null");
    // The name ends at the first blank, so "Player(Clone) (PersonScope) extra" gives
    // "Player(Clone)" with its brackets kept. A text without a blank is not used as the name; it
    // comes back inside a parse message.
    const struct {
        const char* origin;
        const char* shown;
    } cases[] = {
        {"", "Origin is null or empty"},
        {"GameplayScope (GameplayScope)", "GameplayScope"},
        {"Player(Clone) (PersonScope) extra", "Player(Clone)"},
        {"NoBlank", "Cannot parse applicationOrigin: NoBlank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.origin);
        const FixedOrigin resolver(c.origin);
        EXPECT_EQ(ObjectResolverExtensions::GetOriginDisplayName(&resolver), c.shown);
    }
}

}  // namespace
