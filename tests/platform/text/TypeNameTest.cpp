/*
 * Type names are produced in a short form without namespaces and a full form with dots in place of
 * colons. The table sets both against expected text for plain, nested and templated types.
 */
#include "platform/text/TypeName.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kavu::Testing::Samples {
// The samples sit in a named namespace, so their full names have a fixed path to compare with.
struct Plain {};
template <class A, class B>
struct Pair {};
// Inner checks that the short form drops the enclosing type, while the full form keeps it.
struct Outer {
    struct Inner {};
};
}  // namespace Kavu::Testing::Samples

namespace {

using namespace Kavu::Testing::Samples;
using Kavu::Platform::Text::FullTypeName;
using Kavu::Platform::Text::TypeName;

TEST(TypeNameTest, NamesTypesWithTheirArgumentsAndWithoutStandardDefaults) {
    struct Case {
        std::string friendly;
        std::string full;
        std::string expectedFriendly;
        std::string expectedFull;
    };
    // Defaulted arguments must vanish at each depth: the map shows neither its comparator nor its
    // allocator, and the vector inside it hides its allocator as well. std::string reads as string
    // and not as the template behind it.
    const Case cases[] = {
        {TypeName<Plain>(), FullTypeName<Plain>(), "Plain", "Kavu.Testing.Samples.Plain"},
        {TypeName<Outer::Inner>(), FullTypeName<Outer::Inner>(), "Inner", "Kavu.Testing.Samples.Outer.Inner"},
        {TypeName<std::vector<std::string>>(), FullTypeName<std::vector<std::string>>(), "vector<string>",
         "std.vector<std.string>"},
        {TypeName<Pair<int, Plain>>(), FullTypeName<Pair<int, Plain>>(), "Pair<int, Plain>",
         "Kavu.Testing.Samples.Pair<int, Kavu.Testing.Samples.Plain>"},
        {TypeName<std::map<int, std::vector<Plain>>>(), FullTypeName<std::map<int, std::vector<Plain>>>(),
         "map<int, vector<Plain>>", "std.map<int, std.vector<Kavu.Testing.Samples.Plain>>"},
        {TypeName<std::shared_ptr<Pair<Plain, std::string>>>(), "", "shared_ptr<Pair<Plain, string>>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectedFriendly);
        EXPECT_EQ(c.friendly, c.expectedFriendly);
        EXPECT_EQ(c.full, c.expectedFull);
    }
}

}  // namespace
