// Random numbers. One seed decides them all, so that any stretch of play can be repeated.
#pragma once

#include <algorithm>
#include <cstddef>
#include <random>

namespace platform {

class Random {
public:
    explicit Random(unsigned seed = std::random_device{}()) : shared_(seed) {}

    /// From `least` up to, but not including, `bound`.
    int range(int least, int bound);
    /// An index below `count`, from a freshly seeded generator.
    std::size_t freshIndex(std::size_t count);
    void shuffle(auto& values) { std::ranges::shuffle(values, shared_); }

private:
    std::mt19937 shared_;
};

} // namespace platform
