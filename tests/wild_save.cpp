/*
 * Builds the text of a save by taking a default one as JSON and replacing its members one by one
 * with random values. The kind of the default value decides what may replace it, and a few members
 * get a value picked without regard to kind. Every draw comes from the caller's generator, so the
 * same generator state gives the same save again.
 */
#include "tests/wild_save.h"

#include "game/save.h"

#include <nlohmann/json.hpp>

namespace tests {
namespace {

using Json = nlohmann::ordered_json;

// The list must not be empty, and it lives only as long as the calling expression, so callers copy
// the result at once.
template <class T>
const T& pick(std::mt19937& random, std::initializer_list<T> choices) {
    return *(choices.begin() + std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random));
}

int anyNumber(std::mt19937& random) {
    const auto within = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    switch (within(0, 9)) {
    case 0:
        return pick(random, {std::numeric_limits<int>::min(), -1000, std::numeric_limits<int>::max(), 1'000'000});
    case 1:
    case 2:
        return within(0, 3000);
    default:
        // Every story counter, kill count, page and titan index lies in here, with a step past each end.
        return within(-1, 15);
    }
}

Json wrongType(std::mt19937& random) {
    return pick<Json>(random, {"damaged", nullptr, 1.5, Json::array(), Json::object(), true, 7});
}

} // namespace

std::string wildSave(std::mt19937& random) {
    Json save = Json::parse(game::toJson(game::Save{}));
    for (auto& [key, value] : save.items()) {
        // This is drawn before the kind is looked at, so any member can be hit, about 3 in 100.
        if (std::bernoulli_distribution(0.03)(random))
            value = wrongType(random);
        else if (value.is_boolean())
            value = std::bernoulli_distribution(0.5)(random);
        else if (value.is_number())
            value = anyNumber(random);
        else if (key == "lang")
            value = pick<std::string>(
                random, {"rus", "eng", "portu", "spa", "rus", "eng", "portu", "spa", "none", "", "Eng", "klingon"});
        else
            value = pick<std::string>(random, {"tovan", "pello", "selra", "bretta", "tamsk", "marrek", "dravo",
                                               "gorrik", "lisset", "hamrik", "", "brul_titan", "Tovan"});
    }
    // At most one member goes missing; the largest step is one short of the end, which cannot be
    // erased.
    if (std::bernoulli_distribution(0.05)(random)) {
        auto missing = save.begin();
        std::advance(missing, std::uniform_int_distribution<std::ptrdiff_t>(0, std::ssize(save) - 1)(random));
        save.erase(missing);
    }
    return save.dump();
}

} // namespace tests
