/*
 * Draws integers from one seeded engine, directly or through a short-lived generator seeded by its
 * next output.
 */
#include "platform/random.h"

namespace platform {

int Random::range(int least, int bound) {
    return std::uniform_int_distribution(least, bound - 1)(shared_);
}

std::size_t Random::freshIndex(std::size_t count) {
    std::mt19937 fresh(shared_());
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(fresh);
}

} // namespace platform
