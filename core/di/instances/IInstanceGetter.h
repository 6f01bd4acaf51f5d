/*
 * Gives typed, read-only access to a slot that stores its objects as TBase. The public readers
 * fetch a place through the virtual hooks, deal with an empty one in their own way, and pass what
 * they found to one shared cast. An implementation supplies just the hooks, and the origin text it
 * returns goes into the data of each error thrown here.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "core/utils/logs/KavuException.h"
#include "core/utils/types/CheckedCast.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::DI::Instances {

// Reads the slot of a scope's run-time object as the type the reader wants; an empty place is an error, except
// through TryGet.
template <class TBase>
struct IInstanceGetter {
    virtual ~IInstanceGetter() = default;

    template <class T>
    std::shared_ptr<T> Get() const {
        auto current = CurrentInstance();
        if (!current) {
            throw Utils::Logs::KavuException("Current instance is not set")
                .SetData("Origin", InstanceOrigin())
                .SetData("Type", Platform::Text::TypeName<T>());
        }
        return Cast<T>(current);
    }

    // A stored object that is not a T throws "Cannot cast instance" here too; only an empty place gives false.
    template <class T>
    bool TryGet(std::shared_ptr<T>& result) const {
        // Cleared first, so the caller's old object is gone even when the cast below throws.
        result.reset();
        auto current = CurrentInstance();
        if (!current) {
            return false;
        }
        result = Cast<T>(current);
        return true;
    }

    // Works as Get does, but on the reached place, which may be empty while the current one is
    // filled, and the other way round.
    template <class T>
    std::shared_ptr<T> GetReached() const {
        auto reached = ReachedInstance();
        if (!reached) {
            throw Utils::Logs::KavuException("Reached instance is not set")
                .SetData("Origin", InstanceOrigin())
                .SetData("Type", Platform::Text::TypeName<T>());
        }
        return Cast<T>(reached);
    }

protected:
    // The hooks return owning pointers by value, so the object stays alive through the cast even
    // if the slot is emptied meanwhile.
    virtual std::shared_ptr<TBase> CurrentInstance() const = 0;
    virtual std::shared_ptr<TBase> ReachedInstance() const = 0;
    virtual std::string InstanceOrigin() const = 0;

private:
    // Expects a non-empty instance, which each caller has checked; the error path dereferences it.
    template <class T>
    std::shared_ptr<T> Cast(const std::shared_ptr<TBase>& instance) const {
        std::shared_ptr<T> converted;
        // Reading as TBase itself or as an accessible base of it converts at compile time and
        // cannot fail. Any other T, such as a class derived from TBase, needs the run-time cast,
        // which gives an empty pointer on a mismatch and requires TBase to be polymorphic.
        if constexpr (std::is_convertible_v<TBase*, T*>) {
            converted = instance;
        } else {
            converted = std::dynamic_pointer_cast<T>(instance);
        }
        if (!converted) {
            // typeid on a reference to a polymorphic object names its real class; on the pointer
            // it would name just the pointer type.
            const auto& object = *instance;
            const auto actual = std::type_index(typeid(object));
            throw Utils::Logs::KavuException("Cannot cast instance")
                .SetData("Origin", InstanceOrigin())
                .SetData("ExpectedType", Platform::Text::TypeName<T>())
                .SetData("ActualType", Platform::Text::TypeName(actual))
                .SetData("Exception", Utils::Types::InvalidCastText(actual, std::type_index(typeid(T))));
        }
        return converted;
    }
};

}  // namespace Kavu::Brask::Core::DI::Instances
