#pragma once
// Fixed-size arrays indexed from 1, as seats, places, slots, laps and trick
// positions are counted everywhere in the game.

#include <array>
#include <cassert>
#include <cstddef>

namespace quor {

template <typename T, std::size_t N> struct OneBased {
    std::array<T, N> items{};

    constexpr T& operator[](std::size_t i) {
        assert(i >= 1 && i <= N);
        return items[i - 1];
    }
    constexpr const T& operator[](std::size_t i) const {
        assert(i >= 1 && i <= N);
        return items[i - 1];
    }
    constexpr void Fill(const T& value) { items.fill(value); }
    static constexpr std::size_t Size() { return N; }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    bool operator==(const OneBased&) const = default;
};

} // namespace quor
