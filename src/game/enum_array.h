// An array with one element for each value of an enum.
#pragma once

#include <array>
#include <cstddef>

namespace game {

template <class Enum, class T, std::size_t count, Enum first = Enum{}>
struct EnumArray {
    std::array<T, count> values{};

    constexpr T& operator[](Enum key) { return values.at(indexOf(key)); }
    constexpr const T& operator[](Enum key) const { return values.at(indexOf(key)); }
    bool operator==(const EnumArray&) const = default;

private:
    static constexpr std::size_t indexOf(Enum key) {
        return static_cast<std::size_t>(key) - static_cast<std::size_t>(first);
    }
};

} // namespace game
