// For libFuzzer: whatever the save file holds, reading it is safe, and what was read survives being written.
#include "game/save.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (const auto parsed = game::fromJson({data, size})) {
        const auto again = game::fromJson(game::toJson(parsed->save));
        if (!again || again->damaged || again->save != parsed->save)
            std::abort();
    }
    return 0;
}
