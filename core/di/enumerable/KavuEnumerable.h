#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/di/enumerable/IKavuEnumerable.h"
#include "core/utils/Argument.h"
#include "core/utils/logs/KavuException.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::DI::Enumerable {

// Its own copy of the given elements, in their order; later changes to the source do not reach it.
template <class T>
class KavuEnumerable : public virtual IKavuEnumerable<T>, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IKavuEnumerable<T>>;
    using typename IKavuEnumerable<T>::const_iterator;

    // An empty optional is the missing source.
    explicit KavuEnumerable(const std::optional<std::vector<std::shared_ptr<T>>>& source) {
        Utils::Argument::IsNotNull(source, "source");
        _list = *source;
        for (const auto& element : _list) {
            if (!element) {
                throw Utils::Logs::KavuException("KavuEnumerable contains null element.")
                    .SetData("Type", Platform::Text::TypeName<T>());
            }
        }
    }

    const_iterator begin() const override { return _list.begin(); }
    const_iterator end() const override { return _list.end(); }

private:
    std::vector<std::shared_ptr<T>> _list;
};

}  // namespace Kavu::Brask::Core::DI::Enumerable
