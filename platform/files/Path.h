#pragma once

#include <string>
#include <string_view>

namespace Kavu::Platform::Files {

class Path {
public:
    // Joins with one '/'; a part that is itself absolute starts the path anew, as the runtime's Combine does.
    static std::string Combine(std::string_view first, std::string_view second) {
        if (second.empty()) {
            return std::string(first);
        }
        if (first.empty() || second.front() == '/') {
            return std::string(second);
        }
        std::string joined(first);
        if (joined.back() != '/') {
            joined += '/';
        }
        joined += second;
        return joined;
    }

    template <class... Rest>
    static std::string Combine(std::string_view first, std::string_view second, Rest... rest) {
        return Combine(Combine(first, second), std::string_view(rest)...);
    }
};

}  // namespace Kavu::Platform::Files
