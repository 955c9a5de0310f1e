// How a value travels between two keys.
#pragma once

namespace scene {

/// `overshoot` runs a little past its goal and settles; `jump` holds the old value until the very end.
enum class Ease { linear, in, out, inOut, overshoot, jump };

/// The value at `progress` (0 to 1) of the way. It ends exactly on `to`.
constexpr float eased(Ease ease, float from, float to, float progress) {
    if (progress >= 1)
        return to;
    const float rest = 1 - progress;
    float share = progress;
    switch (ease) {
    case Ease::linear:
        break;
    case Ease::in:
        share = progress * progress * progress;
        break;
    case Ease::out:
        share = 1 - rest * rest * rest;
        break;
    case Ease::inOut:
        share = progress * progress * (3 - 2 * progress);
        break;
    case Ease::overshoot:
        share = 1 - rest * rest * (2.7F * rest - 1.7F);
        break;
    case Ease::jump:
        share = 0;
        break;
    }
    return from + (to - from) * share;
}

} // namespace scene
