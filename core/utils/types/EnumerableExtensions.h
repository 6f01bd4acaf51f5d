#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <random>
#include <ranges>
#include <utility>
#include <vector>

#include "platform/engine/Errors.h"
#include "platform/engine/Random.h"

namespace Kavu::Brask::Core::Utils::Types {

class EnumerableExtensions {
public:
    // One element, each with equal chance, drawn by a generator made for this call alone from a fresh seed.
    template <std::ranges::range R>
    static std::ranges::range_value_t<R> GetRandom(const R& source) {
        using T = std::ranges::range_value_t<R>;
        if constexpr (std::is_same_v<R, std::vector<T>>) {
            return source.at(Index(source.size()));
        } else {
            const std::vector<T> list(std::ranges::begin(source), std::ranges::end(source));
            return list.at(Index(list.size()));
        }
    }

    // The elements in a new random order, made anew on every call: each element gets a fresh 128-bit key and
    // the elements are ordered by their keys.
    template <std::ranges::range R>
    static std::vector<std::ranges::range_value_t<R>> Randomize(const R& source) {
        using T = std::ranges::range_value_t<R>;
        std::vector<std::pair<Platform::Engine::RandomKey, T>> keyed;
        for (const auto& element : source) {
            keyed.emplace_back(Platform::Engine::Random::Key(), element);
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> ordered;
        ordered.reserve(keyed.size());
        for (auto& entry : keyed) {
            ordered.push_back(std::move(entry.second));
        }
        return ordered;
    }

private:
    static std::size_t Index(std::size_t count) {
        if (count == 0) {
            throw Platform::Engine::OutOfRangeError(
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        std::mt19937_64 generator(Platform::Engine::Random::NewSeed());
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
    }
};

}  // namespace Kavu::Brask::Core::Utils::Types
