/*
 * Pins the readable form of type names: no namespace prefix, and defaulted template arguments such
 * as allocators left out.
 */
#include "core/utils/types/TypeExtensions.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>

namespace {

using Kavu::Brask::Core::Utils::Types::TypeExtensions;

TEST(TypeExtensionsTest, GenericTypesShowTheirArgumentsInAngleBrackets) {
    EXPECT_EQ(TypeExtensions::GetFriendlyName<std::list<std::string>>(), "list<string>");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((TypeExtensions::GetFriendlyName<std::map<std::string, int>>()), "map<string, int>");
    EXPECT_EQ(TypeExtensions::GetFriendlyName<int>(), "int");
}

}  // namespace
