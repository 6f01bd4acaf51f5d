// Precompiled for every library target (KAVU_PRECOMPILED_HEADERS): the standard headers nearly every source reads
// and the engine's headers that most of the game includes, parsed once per build instead of once per batch.
// Only headers that change rarely belong here: a change to one of them rebuilds every library.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <compare>
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Container.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/text/Enum.h"
#include "platform/text/ToText.h"
#include "platform/text/TypeName.h"
