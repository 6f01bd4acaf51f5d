/*
 * Checks the argument guards with one table: each row runs a guard and gives the message and data
 * it must throw, or nothing where the argument is accepted. A helper runs the guard and turns its
 * exception into a plain value. The loop can then compare accepted and rejected arguments in the
 * same way, first whether anything was thrown and then what it said.
 */
#include "core/utils/Argument.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <forward_list>
#include <string>
#include <vector>

namespace {

using Kavu::Brask::Core::Utils::Argument;
using Kavu::Brask::Core::Utils::Logs::KavuException;
using Kavu::Platform::Text::TypeOf;
using Data = KavuException::DataEntries;

struct IShape {
    virtual ~IShape() = default;
};
// The type checks use Circle as the class that implements IShape and Stone as the one that does
// not.
struct Circle : IShape {};
struct Stone {};

struct Failure {
    std::string message;
    Data data;
};

// An empty result means the guard accepted its argument. Only KavuException is caught, so another
// kind of exception escapes and fails the test instead of passing for a guard's answer.
std::optional<Failure> RunGuard(const std::function<void()>& guard) {
    try {
        guard();
    } catch (const KavuException& error) {
        return Failure{error.BaseMessage(), error.Data()};
    }
    return std::nullopt;
}

TEST(ArgumentTest, EachGuardThrowsItsMessageWithItsDataInOrder) {
    // The guards capture these values by reference and run later in the loop, so they must stay in
    // scope until it ends.
    const std::shared_ptr<int> none;
    const std::vector<int> empty;
    const std::vector<int> one{1};
    const std::vector<std::shared_ptr<int>> withNull{std::make_shared<int>(1), nullptr};
    // A null pointer that still has a list type, for a list that is absent. Its argument entry is
    // empty text, while a list that exists but has no elements is shown by its type,
    // "std.vector<int>".
    const std::vector<int>* absent = nullptr;
    struct Case {
        const char* name;
        std::function<void()> guard;
        std::optional<Failure> expected;
    };
    // An empty origin still gets an entry, with empty text. A missing number is rejected just like
    // 0 and -4, and 1 is the smallest value that passes. The list of plain ints passes the
    // null-element check, since an int cannot be null. The two forms of ImplementsInterface share
    // a message but name their data differently: classType and interfaceType, or type and
    // interface for the generic form.
    const Case cases[] = {
        {"null", [&] { Argument::IsNotNull(none, "source", {}); },
         Failure{"Argument cannot be null", {{"argumentName", "source"}, {"origin", ""}}}},
        {"null with origin", [&] { Argument::IsNotNull(none, "source", "Scope"); },
         Failure{"Argument cannot be null", {{"argumentName", "source"}, {"origin", "Scope"}}}},
        {"present", [&] { Argument::IsNotNull(std::make_shared<int>(1), "source"); }, std::nullopt},
        {"zero", [] { Argument::IsGreaterThanZero(0, "health"); },
         Failure{"Argument must be greater then zero", {{"argument", "0"}, {"argumentName", "health"}}}},
        {"negative", [] { Argument::IsGreaterThanZero(-4, "health"); },
         Failure{"Argument must be greater then zero", {{"argument", "-4"}, {"argumentName", "health"}}}},
        {"no value", [] { Argument::IsGreaterThanZero(std::nullopt, "health"); },
         Failure{"Argument must be greater then zero", {{"argument", ""}, {"argumentName", "health"}}}},
        {"one", [] { Argument::IsGreaterThanZero(1, "health"); }, std::nullopt},
        {"empty text", [] { Argument::IsNotNullOrEmpty(std::string(), "source"); },
         Failure{"Argument cannot be null or empty", {{"argumentName", "source"}}}},
        {"text", [] { Argument::IsNotNullOrEmpty("Wall", "source"); }, std::nullopt},
        {"empty list", [&] { Argument::IsNotNullOrEmpty(empty, "items"); },
         Failure{"Argument cannot be null or empty", {{"argument", "std.vector<int>"}, {"argumentName", "items"}}}},
        {"absent list", [&] { Argument::IsNotNullOrEmpty(absent, "items"); },
         Failure{"Argument cannot be null or empty", {{"argument", ""}, {"argumentName", "items"}}}},
        {"list", [&] { Argument::IsNotNullOrEmpty(one, "items"); }, std::nullopt},
        // A sequence that cannot tell its count without walking it passes, as a lazily produced one does.
        {"unsized sequence", [] { Argument::IsNotNullOrEmpty(std::forward_list<int>(), "items"); }, std::nullopt},
        {"null element", [&] { Argument::HasNoNullElements(withNull, "items"); },
         Failure{"Argument cannot contain null elements", {{"argumentName", "items"}}}},
        {"absent sequence", [&] { Argument::HasNoNullElements(absent, "items"); },
         Failure{"Argument cannot be null", {{"argumentName", "items"}}}},
        {"no null element", [&] { Argument::HasNoNullElements(one, "items"); }, std::nullopt},
        {"not implemented", [] { Argument::ImplementsInterface(TypeOf<IShape>, TypeOf<Stone>); },
         Failure{"Type does not implement interface",
                 {{"classType", "(anonymous namespace).Stone"}, {"interfaceType", "(anonymous namespace).IShape"}}}},
        {"implemented", [] { Argument::ImplementsInterface(TypeOf<IShape>, TypeOf<Circle>); }, std::nullopt},
        {"generic not implemented", [] { Argument::ImplementsInterface<IShape>(TypeOf<Stone>); },
         Failure{"Type does not implement interface",
                 {{"type", "(anonymous namespace).Stone"}, {"interface", "(anonymous namespace).IShape"}}}},
        {"generic implemented", [] { Argument::ImplementsInterface<IShape>(TypeOf<Circle>); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto failure = RunGuard(c.guard);
        // Stops the test if one side has a failure and the other does not. Past this line both are
        // set or both are empty, so testing failure alone is enough before reading expected.
        ASSERT_EQ(failure.has_value(), c.expected.has_value());
        if (failure) {
            EXPECT_EQ(failure->message, c.expected->message);
            EXPECT_EQ(failure->data, c.expected->data);
        }
    }
}

}  // namespace
