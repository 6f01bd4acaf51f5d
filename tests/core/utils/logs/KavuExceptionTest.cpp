/*
 * Pins the text an exception builds from its base message and its data: the message first, then
 * one `key: value` line per entry, each line closed by a newline. SetData can be chained on a
 * temporary, so an error can be built and thrown in one expression, and what() and Message() give
 * the same text.
 */
#include "core/utils/logs/KavuException.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using Kavu::Brask::Core::Utils::Logs::KavuException;

TEST(KavuExceptionTest, TextIsTheMessageThenOneLinePerDatumInFirstSetOrder) {
    EXPECT_STREQ(KavuException("A").what(), "A\n");

    auto error = KavuException("A").SetData("k", 1).SetData("m", "x");
    EXPECT_EQ(error.Message(), "A\nk: 1\nm: x\n");
    EXPECT_STREQ(error.what(), "A\nk: 1\nm: x\n");

    // Setting a known key replaces its value where it stands: k goes from 1 to 2 and stays ahead
    // of m.
    error.SetData("k", std::string("2"));
    EXPECT_EQ(error.Message(), "A\nk: 2\nm: x\n");
}

TEST(KavuExceptionTest, MissingValuesReadAsEmptyText) {
    const std::shared_ptr<int> none;
    const auto error = KavuException("A")
                           .SetData("k", std::optional<int>())
                           .SetData("p", none)
                           .SetData("c", static_cast<const char*>(nullptr))
                           .SetData("b", true);
    EXPECT_EQ(error.Message(), "A\nk: \np: \nc: \nb: True\n");
}

TEST(KavuExceptionTest, ThrownFromAChainKeepsItsData) {
    try {
        throw KavuException("Cannot resolve type").SetData("Type", "IFoo").SetData("Origin", "Scope");
    } catch (const KavuException& error) {
        // ASSERT ends the test on a wrong size, so the index below cannot run past the end.
        ASSERT_EQ(error.Data().size(), 2U);
        EXPECT_EQ(error.Data()[0].first, "Type");
        EXPECT_EQ(error.BaseMessage(), "Cannot resolve type");
    }
}

}  // namespace
