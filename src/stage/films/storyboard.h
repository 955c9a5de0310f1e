// The vocabulary in which films are written. Positions are canvas units about the middle of the place, y up;
// times are seconds from the start of the shot; angles are degrees, anticlockwise.
#pragma once

#include "scene/clip.h"
#include "stage/films/puppet.h"

#include <optional>
#include <string_view>
#include <vector>

namespace stage::films {

using scene::Color;
using scene::Ease;
using scene::Vec2;

/// Where feet stand in most places, and on the wall.
inline constexpr float ground = -260;
inline constexpr float parapet = -80;
inline constexpr float endless = 1000;

/// A thing is drawn just over its layer of the place and slides with it. The camera does not move `screen`.
enum class Layer { sky, far, mid, near, front, screen };

/// Each value travels between the keys that name it, and holds before the first of them and after the last.
struct Key {
    float time = 0;
    /// A puppet's feet when it stands, or a picture's middle.
    std::optional<float> x{};
    std::optional<float> y{};
    std::optional<float> scale{};
    /// About a puppet's waist.
    std::optional<float> rotation{};
    std::optional<float> opacity{};
    /// 1 is right, as drawn, and -1 is left. It flips at the key.
    std::optional<float> facing{};
    /// Bows the way to this key's `y`: up for a leap, down (negative) for a swing.
    float arc = 0;
    Ease ease = Ease::inOut;
};

/// Travels like a `Key`. It stops at the edges of the place, so it has room to pan only when it is zoomed in:
/// 840 and 360 times (1 - 1 / zoom) each way.
struct CameraKey {
    float time = 0;
    /// The point of the `near` layer that is in the middle of the picture.
    std::optional<float> x{};
    std::optional<float> y{};
    std::optional<float> zoom{};
    /// Every degree zooms in by 4% more, to keep the corners covered.
    std::optional<float> roll{};
    Ease ease = Ease::inOut;
};

/// From `time` on, a puppet goes over into this pose or cycle.
struct Act {
    float time = 0;
    Cycle cycle = pose::idle;
    float easeIn = 0.25F;
};

/// A grappling line, shot from the far hand to a point of the actor's layer.
struct Line {
    Vec2 anchor{};
    float from = -endless;
    float until = endless;
};

/// How one kind of particle looks and flies.
struct Particle {
    std::string_view drawing{};
    float life = 1;
    float firstScale = 1;
    float lastScale = 1;
    float opacity = 1;
    /// The most speed with which it is thrown, in any direction.
    float scatter = 0;
    /// Upward acceleration.
    float lift = 0;
    float spin = 0;
};

namespace fx {

// clang-format off
//                                              life  scales        opacity scatter lift spin
inline constexpr Particle steam  {"fx/smoke0",  2.4F, 0.5F,  1.5F,  0.85F,   60,    40,  20};
inline constexpr Particle smoke  {"fx/smoke1",  3.0F, 0.6F,  1.7F,  0.85F,   40,    45,  15};
inline constexpr Particle blast  {"fx/smoke0",  1.4F, 0.5F,  1.8F,  0.95F,  340,    20,  40};
inline constexpr Particle gas    {"fx/smoke0",  0.6F, 0.08F, 0.4F,  0.7F,    25,     0,  90};
inline constexpr Particle dust   {"fx/dust",    1.2F, 0.4F,  1.2F,  0.8F,    70,    20,   0};
inline constexpr Particle sparks {"fx/spark",   0.6F, 1.0F,  0.2F,  1.0F,   620,  -500, 200};
inline constexpr Particle embers {"fx/spark",   2.4F, 0.45F, 0.15F, 1.0F,    60,    70,  90};
inline constexpr Particle clay   {"fx/rubble0", 1.4F, 0.6F,  0.5F,  1.0F,   300,  -800, 260};
inline constexpr Particle rubble {"fx/rubble1", 1.4F, 0.7F,  0.6F,  1.0F,   400,  -800, 260};
inline constexpr Particle leaves {"fx/leaf",    2.6F, 0.7F,  0.7F,  1.0F,   110,   -60, 220};
inline constexpr Particle birds  {"fx/bird",    3.5F, 0.7F,  0.5F,  1.0F,    45,     8,   5};
/// For the `screen` layer, with a count of 2 or 3.
inline constexpr Particle speed  {"fx/speed_lines", 0.3F, 1.05F, 1.3F, 0.7F, 40,     0,   0};
// clang-format on

} // namespace fx

/// The same particles fly the same way at every showing.
struct Emitter {
    Particle particle{};
    Layer layer = Layer::near;
    Vec2 at{};
    /// The width and height over which they are born.
    Vec2 area{};
    /// Added to the speed of each.
    Vec2 wind{};
    /// How many are in the air at once.
    int count = 8;
    /// Of the particles and of their flight.
    float scale = 1;
    /// By default it is already running when the shot opens.
    float from = -endless;
    float until = endless;
    /// All at once at `from`, in place of a stream.
    bool burst = false;
    /// Under the layer's actors, in place of over them.
    bool behind = false;
    /// Washed over each particle, so that it takes the colour of the air it is in.
    Color tint = scene::transparent;
};

/// A puppet if the drawing has joints, or else a plain picture. At scale 1 it is as large as it is drawn.
struct Actor {
    std::string_view drawing{};
    Layer layer = Layer::near;
    Outfit outfit{};
    std::vector<Key> keys{};
    std::vector<Act> acts{};
    std::vector<Line> lines{};
    /// Left behind as the actor moves: its `at` counts from the actor's waist, and its layer is the actor's.
    std::optional<Emitter> trail{};
};

struct Shake {
    float time = 0;
    float strength = 12;
    float length = 0.6F;
};

struct Flash {
    float time = 0;
    Color color{0xfff4dc};
    float length = 0.4F;
};

/// `fade` dips through black from the shot before.
enum class Opening { cut, fade, flash };

namespace mood {

inline constexpr Color dawn{0xffc27a, 0.12F};
inline constexpr Color danger{0x8a2412, 0.18F};
inline constexpr Color gloom{0x161b26, 0.3F};
inline constexpr Color night{0x101a38, 0.45F};
inline constexpr Color memory{0xe6cfa0, 0.35F};
/// Smoke over a low sun, for the worst of it.
inline constexpr Color despair{0x2a0a14, 0.42F};

} // namespace mood

/// What hangs between the eye and each layer of the place, in place of the place's own veil.
struct Air {
    Color sky = scene::transparent;
    /// Over the town in the distance: the `far` and `mid` layers.
    Color haze = scene::transparent;
    /// Over the ground on which the actors stand, and what is in front of it.
    Color ground = scene::transparent;
};

namespace air {

/// The city burning: the sky choked brown with smoke and lit from below by the fires, the far roofs lost in it.
inline constexpr Air burning{{0x4a140c, 0.62F}, {0x4a1a10, 0.5F}, {0x2a1010, 0.16F}};

} // namespace air

struct Shot {
    std::string_view place{};
    float length = 3;
    Opening opening = Opening::cut;
    /// Washed over all but the `screen` layer, so that a face stands out from it.
    Color mood = scene::transparent;
    /// Unless it is given, the place shows its usual air.
    std::optional<Air> air{};
    std::vector<CameraKey> camera{};
    /// Within a layer, later actors are drawn over earlier ones.
    std::vector<Actor> actors{};
    std::vector<Emitter> emitters{};
    std::vector<Shake> shakes{};
    std::vector<Flash> flashes{};
};

struct Film {
    std::string_view name{};
    std::vector<Shot> shots{};
};

/// A portrait from `cast` that fills the height of the screen and draws slowly nearer.
Actor face(std::string_view drawing, float x, float facing = 1);

/// Builds a film's nodes under `parent` and returns the clip that plays it.
scene::Clip stageFilm(const Film& film, scene::Node& parent);
/// Builds one moment of a shot as a still picture.
void stageMoment(const Shot& shot, float time, scene::Node& parent);

} // namespace stage::films
