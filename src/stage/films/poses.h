// The poses and cycles that people and titans share.
#pragma once

#include <array>

namespace stage::films {

/// Where each half of a limb points, in degrees: 0 is down, 90 ahead, 180 up and -90 behind.
struct Limb {
    float upper = 0;
    float lower = 0;
};

struct Pose {
    /// Degrees forward from upright.
    float lean = 0;
    /// Degrees by which the face is lifted from level.
    float gaze = 0;
    Limb nearArm{-12, 4};
    Limb farArm{12, 18};
    Limb nearLeg{-6, 0};
    Limb farLeg{9, 0};
    /// Where a blade in the near hand points, in degrees on from the forearm.
    float wrist = 60;
    /// At 1 the body sinks until it rests on the ground; at 0 the pelvis stays at its standing height.
    float planted = 1;
};

/// Four poses, passed through in a loop. A single pose is a cycle that stands still.
struct Cycle {
    constexpr Cycle(const Pose& pose) : poses{pose, pose, pose, pose} {}
    /// To and fro.
    constexpr Cycle(float period, const Pose& from, const Pose& to);
    constexpr Cycle(float period, const std::array<Pose, 4>& steps) : seconds(period), poses(steps) {}

    float seconds = 1;
    std::array<Pose, 4> poses;
};

constexpr Pose blend(const Pose& from, const Pose& to, float share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    const auto limb = [mix](Limb a, Limb b) { return Limb{mix(a.upper, b.upper), mix(a.lower, b.lower)}; };
    return {mix(from.lean, to.lean),      mix(from.gaze, to.gaze),        limb(from.nearArm, to.nearArm),
            limb(from.farArm, to.farArm), limb(from.nearLeg, to.nearLeg), limb(from.farLeg, to.farLeg),
            mix(from.wrist, to.wrist),    mix(from.planted, to.planted)};
}

constexpr Cycle::Cycle(float period, const Pose& from, const Pose& to)
    : Cycle(period, {from, blend(from, to, 0.5F), to, blend(from, to, 0.5F)}) {}

/// A gait from its first step; the second is the same with the sides swapped.
constexpr Cycle gait(float period, const Pose& stride, const Pose& passing) {
    const auto swapped = [](const Pose& pose) {
        return Pose{pose.lean,   pose.gaze,    pose.farArm, pose.nearArm,
                    pose.farLeg, pose.nearLeg, pose.wrist,  pose.planted};
    };
    return {period, {stride, passing, swapped(stride), swapped(passing)}};
}

namespace pose {

// clang-format off
//                              lean gaze  near arm      far arm      near leg     far leg    wrist planted
inline constexpr Pose stand{};
inline constexpr Pose lookUp   { -7,  24, { -20,  -5}, {  14,  25}, { -10,  -4}, {  12,   0}};
inline constexpr Pose bowed    { 14, -26, {   2,   6}, {   8,  10}, {  -3,  -4}, {   8,  -4}};
inline constexpr Pose salute   { -3,   4, { -18, 112}, {   2,   2}, {   0,   0}, {   3,   0}};
inline constexpr Pose point    { -2,   6, { -25, -10}, { 100, 104}, { -14,  -8}, {  18,   0}};
inline constexpr Pose rally    { -6,  14, { 205, 185}, {  40,  85}, { -16,  -8}, {  20,   0},  -10};
inline constexpr Pose offer    {  8,  -4, {  48,  88}, {  52,  85}, {  -8,  -6}, {  12,   0}};
inline constexpr Pose ready    { 12,   4, { -48, -15}, {  40, 100}, { -22, -26}, {  38,  -2},  -45};
inline constexpr Pose crouch   { 42,  12, { -70, -45}, {  22,  35}, {  42, -62}, {  84, -16},  -50};
inline constexpr Pose cower    { 22, -18, {  62, 160}, {  85, 175}, {  26, -38}, {  48, -22}};
inline constexpr Pose recoil   {-20,  14, { -48, -15}, {  88, 165}, { -20, -34}, {  26,  10}};
inline constexpr Pose kneel    { 20, -14, {  -4,  16}, {  28,  70}, {  -4, -92}, {  84,  -4}};
inline constexpr Pose sit      { 12, -14, {  12,  62}, {  30,  75}, { 112,  52}, { 128,  35}};
inline constexpr Pose lie      {-88,  84, {  80,  92}, {  96,  90}, {  86,  88}, { 108,  68},    0};
inline constexpr Pose prone    { 86, -62, { 108,  92}, { 100,  96}, { -86, -92}, { -88,-108},    0};
/// Out cold, face down, with the cheek on the ground. Sink it by its girth to lay the legs down too.
inline constexpr Pose senseless{ 88, -78, { -74, -86}, { 100, 112}, { -86, -76}, { -74, -98},   20};
/// A titan's shoulders are too deep for `prone`, which would leave its limbs in the air.
inline constexpr Pose slain{88, -30, {62, 84}, {84, 90}, {-72, -88}, {-80, -92}};
inline constexpr Pose leap     { 24,  18, { -62, -40}, { 128, 140}, { -28, -52}, {  78, -18},  -45,  0};
inline constexpr Pose swing    { -8,  14, { -62, -35}, { 152, 162}, {  22, -42}, {  58,  -6},  -45,  0};
inline constexpr Pose windUp   { -8,   2, { 215, 245}, {  72,  95}, { -22, -82}, {  68, -22},   25,  0};
inline constexpr Pose slash    { 38,  -6, {  62,  58}, { -55, -35}, { -48, -72}, {  62, -12},   10,  0};
inline constexpr Pose thrust   { 22,   0, {  88,  92}, { -45, -15}, { -36, -42}, {  54,   0},    0};
inline constexpr Pose reach    { 22,  -6, { -20,  15}, {  84,  92}, { -22, -20}, {  28,   0}};
inline constexpr Pose reachDown{ 42, -26, { -15,  15}, {  48,  58}, {   4, -34}, {  48, -12}};
inline constexpr Pose lift     { -4,  10, { -16,   6}, {  72, 138}, { -10,  -4}, {  14,   0}};
inline constexpr Pose rearBack {-14,   0, { -95, -150}, { 45,  85}, { -16, -10}, {  22,   4}};
inline constexpr Pose swipe    { 26,  -6, {  84, 102}, { -38,  -5}, { -30, -28}, {  36,   0}};
/// A titan's blow at the height of another's head.
inline constexpr Pose punch    { 24,   0, { -55, -10}, { 112, 116}, { -30, -28}, {  36,   0}};
inline constexpr Pose backSwing{ 16, -12, {  30,  60}, { -22,   0}, { -42, -88}, {  10,  -4}};
inline constexpr Pose kick     {-18, -10, { -62, -35}, {  55,  90}, {  74,  82}, {  -8,  -6}};
inline constexpr Pose stagger  {-24,  26, { -58, -25}, {  72, 118}, { -14, -38}, {  32,  12}};
inline constexpr Pose crumble  { 48, -48, {   8,  14}, {  16,  24}, {  18, -92}, {  30, -90}};
inline constexpr Pose sitHorse {  2,   0, {  12,  72}, {  22,  78}, {  46, -10}, {  46, -10},   60,  0};

inline constexpr Cycle idle{3.2F, stand,
    {  2,  -2, {  -9,   9}, {  14,  24}}};
inline constexpr Cycle wave{0.7F,
    { -3,   6, { -12,   4}, { 135, 150}},
    { -4,   8, { -12,   4}, { 145, 195}}};
inline constexpr Cycle roar{0.24F,
    {-14,  28, { -62, -15}, {  68, 118}, { -16, -10}, {  22,   0}},
    {-16,  32, { -65, -20}, {  71, 124}, { -16, -10}, {  22,   0}}};
inline constexpr Cycle fly{0.6F,
    { 52,   0, { -78, -62}, { 112, 118}, { -52, -78}, { -14, -84},  -30,  0},
    { 55,   3, { -84, -70}, { 114, 120}, { -44, -88}, { -24, -72},  -30,  0}};
inline constexpr Cycle fall{0.5F,
    {-42,  30, { 215, 180}, { 112, 150}, {  42,  -5}, {  92,  45},   30,  0},
    {-48,  38, { 180, 140}, { 145, 185}, {  78,  35}, {  58,   0},   30,  0}};
inline constexpr Cycle hang{1.8F,
    {  4, -14, {  -8,   0}, { 174, 180}, {  -8, -18}, {   8,  -8},   10,  0},
    {  0,  -8, {   4,  12}, { 176, 180}, {   6,  -4}, {  -4, -20},   10,  0}};
inline constexpr Cycle struggle{0.45F,
    { -8,  16, { -95, -150}, { 105, 150}, { -24, -70}, {  44,   5},  30,  0},
    {  6,   4, { -60, -105}, { 140, 185}, {  36,  -8}, { -12, -62},  30,  0}};
inline constexpr Cycle ride{0.44F,
    { 20,   2, {  26,  82}, {  36,  86}, {  52, -18}, {  52, -18},   60,  0},
    { 28,   0, {  38,  76}, {  48,  80}, {  46, -24}, {  46, -24},   60,  0}};
inline constexpr Cycle walk = gait(1.0F,
    {  4,   0, { -24,  -8}, {  22,  44}, {  24,  14}, { -18, -30}},
    {  3,   0, {  -2,  12}, {   0,  14}, {   0,  -2}, {  18, -38}});
inline constexpr Cycle run = gait(0.56F,
    { 18,   0, { -58,  15}, {  42, 125}, {  56,  18}, { -34, -72},   40,  0.4F},
    { 20,  -2, { -10,  70}, {  -6,  75}, {  10, -22}, {  34, -84},   40});
/// A titan's walk.
inline constexpr Cycle lumber = gait(2.2F,
    {  9,  -4, { -20,  -6}, {  24,  42}, {  20,  16}, { -18, -18}},
    {  5,   0, {   0,  14}, {   4,  18}, {  -2,   0}, {  16, -26}});
// clang-format on

} // namespace pose
} // namespace stage::films
