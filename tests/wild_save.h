// Save files as a hand, an old version or a damaged disk might leave them, for random play to start from.
#pragma once

#include <random>
#include <string>

namespace tests {

/// Every member of the save with a value of its own: story counters in and past their range, any flag, known and
/// unknown keys, balances from nothing to the largest number, and now and then a member of the wrong type.
std::string wildSave(std::mt19937& random);

} // namespace tests
