/*
 * Checks a downcast of shared pointers across virtual inheritance: success gives a pointer to the
 * same object, while an object of another type or a null pointer throws an error with its own
 * wording. CastError turns the throw into its text so that the failures can be compared as
 * strings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/utils/types/CheckedCast.h"
#include "platform/engine/Errors.h"

namespace {

using Kavu::Brask::Core::Utils::Types::CheckedCast;

struct IShape {
    virtual ~IShape() = default;
};
struct ICircle : public virtual IShape {};
struct Circle : public virtual ICircle {};
struct Square : public virtual IShape {};

std::string CastError(const std::shared_ptr<IShape>& shape) {
    try {
        (void)CheckedCast<ICircle>(shape);
    } catch (const Kavu::Platform::Engine::InvalidCastError& error) {
        return error.what();
    }
    return "no error";
}

TEST(CheckedCastTest, GivesTheSameObjectAsTheTargetOrTheRuntimesInvalidCastErrorNamingBothTypes) {
    const std::shared_ptr<IShape> circle = std::make_shared<Circle>();
    // Pointers to different bases of one object may hold different addresses, so both are cast to
    // the most derived object before they are compared.
    EXPECT_EQ(dynamic_cast<const void*>(CheckedCast<ICircle>(circle).get()), dynamic_cast<const void*>(circle.get()));
    EXPECT_EQ(CastError(std::make_shared<Square>()),
              "Unable to cast object of type '(anonymous namespace).Square' to type '(anonymous namespace).ICircle'.");
    EXPECT_EQ(CastError(nullptr), "Unable to cast a null object to type '(anonymous namespace).ICircle'.");
}

}  // namespace
