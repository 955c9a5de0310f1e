/*
 * Builds the scene nodes for one shot and moves them to where they belong at a given time. The
 * constructor stacks the place's layers with their actors and particles under a lens node, then
 * lays the mood, the screen layer and the flashes over it. While building, the add functions
 * append closures to `movers_`, and `arrange` runs these with the time in seconds. The closures
 * hold references to nodes and to the shot's data, so both must outlive them. Keyed values come
 * from `valueAt`, and chance comes from seeded dice, so a particle looks the same whenever the
 * same time is asked for.
 */
#include "stage/films/set.h"

#include "stage/films/angles.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace stage::films {
namespace {

using scene::Node;
using scene::Property;
using scene::wideCanvasSize;

struct PlaceLayer {
    Layer layer;
    const char* group;
    /// Its share of the camera's pan and zoom.
    float parallax;
    /// The scale at which it is drawn. Like a lens, this keeps the actors' ground sharp and lets the rest go soft,
    /// which halves the memory that a shot takes.
    float detail;
};

// Runs from back to front, which is the order in which the constructor adds the layers.
// `addCamera` finds a layer's parallax by its index here, so the two must stay in step.
constexpr std::array<PlaceLayer, 5> placeLayers{{{Layer::sky, "#sky", 0.3F, 0.45F},
                                                 {Layer::far, "#far", 0.5F, 0.7F},
                                                 {Layer::mid, "#mid", 0.75F, 0.9F},
                                                 {Layer::near, "#near", 1, 1},
                                                 {Layer::front, "#front", 1.25F, 0.45F}}};

// How far a picture may be enlarged before `detailFor` goes up a step.
constexpr float unnoticedStretch = 1.15F;
/// Anything larger is stretched, to spare memory. Smoke and streaks bear that best.
constexpr float largestPicture = 1300;
constexpr float largestEffect = 400;
constexpr float largestWideEffect = 840;
constexpr scene::Box wholeCanvas{0, 0, wideCanvasSize.x, wideCanvasSize.y};

// The size of a drawing at a detail of 1. The first matching prefix wins, so "figures/" has to
// stay below the longer figure names, or it would catch them all.
Vec2 drawnSize(std::string_view drawing) {
    static constexpr std::pair<std::string_view, Vec2> sizes[] = {{"cast/", {480, 680}},
                                                                  {"titans/", {640, 900}},
                                                                  {"places/", wideCanvasSize},
                                                                  {"figures/blade", {160, 32}},
                                                                  {"figures/horse", {600, 420}},
                                                                  {"figures/scarf", {240, 96}},
                                                                  {"figures/crowd", {1680, 280}},
                                                                  {"figures/", {240, 360}},
                                                                  {"fx/dust", {320, 160}},
                                                                  {"fx/awning", {320, 160}},
                                                                  {"fx/spark", {64, 64}},
                                                                  {"fx/rubble", {96, 96}},
                                                                  {"fx/leaf", {48, 48}},
                                                                  {"fx/bird", {64, 48}},
                                                                  {"fx/cloud", {480, 160}},
                                                                  {"fx/burst", {720, 720}},
                                                                  {"fx/speed_lines", wideCanvasSize},
                                                                  {"fx/titan_hand", {640, 480}}};
    for (const auto& [prefix, size] : sizes) {
        if (drawing.starts_with(prefix))
            return size;
    }
    return {256, 256};
}

/// The busy places are held back, so that the small figures in front of them can be followed.
Color veilOver(std::string_view place) {
    static constexpr std::pair<std::string_view, Color> veils[] = {{"places/gate", {0x1d2a3a, 0.42F}},
                                                                   {"places/street", {0x3a1420, 0.26F}},
                                                                   {"places/roofs", {0xb58ab8, 0.24F}},
                                                                   {"places/lane", {0xf3e7cf, 0.22F}},
                                                                   {"places/parade_ground", {0x161b26, 0.26F}},
                                                                   {"places/square", {0x9db4c0, 0.16F}},
                                                                   {"places/headquarters_hall", {0x161b26, 0.2F}}};
    // Unlike the sizes, veils need the whole name to match. A place that is not listed gets no
    // veil.
    const auto* const found = std::ranges::find_if(veils, [&](const auto& veil) { return veil.first == place; });
    return found == std::end(veils) ? scene::transparent : found->second;
}

/// A shot may fill the place with its own air, which stands thicker the further off a layer is.
Color veilOver(const Shot& shot, Layer layer) {
    if (!shot.air)
        return veilOver(shot.place);
    switch (layer) {
    case Layer::sky:
        return shot.air->sky;
    case Layer::far:
    case Layer::mid:
        return shot.air->haze;
    default:
        return shot.air->ground;
    }
}

/// The scale at which to draw something that is seen at up to `scale`. It goes in steps, so that pictures are shared.
float detailFor(std::string_view drawing, float scale) {
    const Vec2 size = drawnSize(drawing);
    const float side = std::max(size.x, size.y);
    // Example: at a scale of 1.2, 4.8 / 1.15 is 4.17, which rounds up to 5 quarters, a detail of
    // 1.25. The least is a quarter. The cap then applies to the longer side: dust, 320 wide, stops
    // at 400 / 320 = 1.25, while a cloud, 480 wide, falls under the wider limit and may reach 840
    // / 480 = 1.75.
    const float effectLimit = side > largestEffect ? largestWideEffect : largestEffect;
    return std::min(std::max(std::ceil(scale * 4 / unnoticedStretch), 1.0F) / 4,
                    (drawing.starts_with("fx/") ? effectLimit : largestPicture) / side);
}

// The picture comes out `detail` times its drawn size, so whoever places it must divide its scale
// by `detail` again.
Node& addPicture(Node& parent, std::string_view drawing, float detail, Color tint = scene::transparent) {
    const Vec2 size = drawnSize(drawing) * detail;
    return parent.add<scene::Image>({0, 0, size.x, size.y}, scene::Sprite{std::string(drawing), tint});
}

// Points to an optional field of a key. A key may leave fields unset, so each field has its own
// timeline.
template <class AnyKey>
using Field = std::optional<float> AnyKey::*;

// Reads one field at a given time, from keys sorted by time. Before the first key that sets the
// field its value holds, after the last one that value holds, and `unset` is returned if no key
// sets it.
template <class AnyKey>
float valueAt(const std::vector<AnyKey>& keys, Field<AnyKey> field, float time, float unset) {
    const AnyKey* last = nullptr;
    for (const AnyKey& key : keys) {
        if (!(key.*field))
            continue;
        if (key.time <= time) {
            last = &key;
            continue;
        }
        if (!last)
            return *(key.*field);
        // Here `last->time` <= `time` < `key.time`, so the divisor is above zero even when two
        // keys share a time. The ease is that of the key being approached.
        const float share = eased(key.ease, 0, 1, (time - last->time) / (key.time - last->time));
        const float value = std::lerp(*(last->*field), *(key.*field), share);
        // The fields of `Key` can't be compared with those of another key type, so this has to be
        // settled at compile time.
        if constexpr (std::is_same_v<AnyKey, Key>) {
            // Facing keeps its last value until the next key, so a figure turns at once instead of
            // being squeezed through zero width.
            if (field == &Key::facing)
                break;
            // The arc adds a parabola that is zero at both keys and reaches the full `arc` at a
            // share of 0.5.
            if (field == &Key::y)
                return value + key.arc * 4 * share * (1 - share);
        }
        return value;
    }
    return last ? *(last->*field) : unset;
}

// The largest value that the keys give the field, or 1 if none sets it. An empty optional compares
// below any number, so unset fields never win.
template <class AnyKey>
float peakOf(const std::vector<AnyKey>& keys, Field<AnyKey> field) {
    std::optional<float> peak;
    for (const AnyKey& key : keys)
        peak = std::max(peak, key.*field);
    return peak.value_or(1);
}

Vec2 placeAt(const Actor& actor, float time) {
    return {valueAt(actor.keys, &Key::x, time, 0), valueAt(actor.keys, &Key::y, time, 0)};
}

Pose poseAt(const Cycle& cycle, float time) {
    // Four poses fill `cycle.seconds`, which must be above zero. Example: 0.3 seconds into a cycle
    // of 1 second gives 1.2 steps, so pose 1 is blended 0.2 of the way to pose 2. Pose 3 leads
    // back to pose 0. Negative times are held at 0, because they can't be cast to an unsigned
    // index.
    const float steps = std::max(time, 0.0F) / cycle.seconds * 4;
    const auto step = static_cast<std::size_t>(steps);
    return blend(cycle.poses.at(step % 4), cycle.poses.at((step + 1) % 4), steps - std::floor(steps));
}

/// `lead` runs the cycles ahead, so that a group does not march in step.
Pose poseAt(const std::vector<Act>& acts, float time, float lead) {
    // The first act's cycle also serves the time before it starts. Later acts are blended over the
    // result in turn, so they must be listed by time.
    Pose now = poseAt(acts.empty() ? pose::idle : acts.front().cycle, time + lead);
    for (const Act& act : acts) {
        if (time > act.time)
            now = blend(now, poseAt(act.cycle, time + lead), eased(Ease::inOut, 0, 1, (time - act.time) / act.easeIn));
    }
    return now;
}

void stretch(Node& rope, const Line& line, Vec2 hand, float time) {
    constexpr float shootingTime = 0.18F;
    // The tip leaves the hand at `line.from` and reaches the anchor 0.18 seconds later; after 0.09
    // seconds it is halfway.
    const Vec2 way = (line.anchor - hand) * std::clamp((time - line.from) / shootingTime, 0.0F, 1.0F);
    rope.moveTo(hand + way * 0.5F);
    // The angle is taken from the full distance, since `way` has no direction while its length is
    // zero.
    rope.set(Property::rotation, angleOf(line.anchor - hand));
    rope.set(Property::scaleX, std::hypot(way.x, way.y) / rope.size().x);
    rope.set(Property::opacity, time > line.from && time < line.until ? 1 : 0);
}

/// Numbers from -1 to 1 that depend on the seed alone.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}

    float roll() {
        state_ += 0x9e3779b9U;
        std::uint32_t bits = (state_ ^ (state_ >> 16U)) * 0x85ebca6bU;
        bits = (bits ^ (bits >> 13U)) * 0xc2b2ae35U;
        // The upper 16 bits give 0 to 65535, so the result runs from -1 to just under 1.
        return static_cast<float>(bits >> 16U) / 32768 - 1;
    }

private:
    std::uint32_t state_;
};

// Places one particle at `age` seconds after its birth. The dice come by value and start from the
// same seed on each call. The order of the rolls is part of the look: a roll added in between
// changes all that follow it.
void fly(Node& node, const Emitter& emitter, Vec2 source, float age, float detail, Dice dice) {
    const Particle& particle = emitter.particle;
    const Vec2 start = source + emitter.at + Vec2{dice.roll() * emitter.area.x, dice.roll() * emitter.area.y} * 0.5F;
    const Vec2 direction = heading(180 * dice.roll());
    // The factor lies between 0.3 and 1, so particles spread out instead of forming a ring.
    const Vec2 thrown = direction * (particle.scatter * (0.65F + 0.35F * dice.roll()));
    // Half of `lift * age` here, times `age` below, gives the path of a constant acceleration.
    const Vec2 speed = emitter.wind + (thrown + Vec2{0, particle.lift * age / 2}) * emitter.scale;
    const float spent = age / particle.life;
    const float size = eased(Ease::out, particle.firstScale, particle.lastScale, spent) * (0.9F + 0.1F * dice.roll());
    // It is unseen at both ends of its life, which hides the jump back to the source.
    const float presence = std::min((age - 0.03F) / (emitter.burst ? 0.05F : particle.life / 6),
                                    (particle.life - age - 0.03F) / (particle.life * 0.45F));
    node.moveTo(start + speed * age);
    node.set(Property::scale, size * emitter.scale / detail);
    // The added 1 gives a particle a tilt of its own already at birth.
    node.set(Property::rotation, particle.spin * dice.roll() * (age + 1));
    // Example: with a life of 1 second and no burst, it is fully there from about 0.2 seconds,
    // begins to fade at 0.52 and is gone at 0.97.
    node.set(Property::opacity, particle.opacity * std::clamp(presence, 0.0F, 1.0F));
}

} // namespace

// Nodes added later lie on top. The screen layer hangs on `parent`, not on the lens, so the camera
// doesn't move it and the mood doesn't tint it.
Set::Set(const Shot& shot, Node& parent) : shot_(shot) {
    Node& lens = parent.add();
    std::vector<Node*> layers;
    for (const PlaceLayer& layer : placeLayers) {
        Node& node = *layers.emplace_back(&lens.add());
        addPicture(node, std::string(shot.place) + layer.group, layer.detail, veilOver(shot, layer.layer))
            .set(Property::scale, 1 / layer.detail);
        // Actors and particles become children of the layer's node and so share its parallax.
        populate(node, layer.layer);
    }
    addCamera(lens, std::move(layers));
    if (shot.mood.alpha > 0)
        parent.add<scene::Fill>(wholeCanvas, shot.mood);
    populate(parent, Layer::screen);
    for (const Flash& flash : shot.flashes)
        addFlash(parent, flash);
    if (shot.opening == Opening::flash)
        addFlash(parent, {});
}

// Movers get the time itself, not the step since the last call.
void Set::arrange(float time) {
    for (const Mover& move : movers_)
        move(time);
}

void Set::addCamera(Node& lens, std::vector<Node*> layers) {
    movers_.emplace_back([&shot = shot_, &lens, layers = std::move(layers)](float time) {
        constexpr Vec2 half = wideCanvasSize * 0.5F;
        const float zoom = std::max(valueAt(shot.camera, &CameraKey::zoom, time, 1), 1.0F);
        // How far the picture overhangs the canvas on each side at this zoom. A layer's overhang
        // and its shift both carry its parallax, so the clamp holds for all layers. Example: at a
        // zoom of 1.5 the sky is scaled by 1.15 and overhangs by 0.15 of `half`, and its shift is
        // at most 0.5 * 0.3 = 0.15 of `half`.
        const Vec2 room = half * (zoom - 1);
        const Vec2 pan{std::clamp(valueAt(shot.camera, &CameraKey::x, time, 0) * zoom, -room.x, room.x),
                       std::clamp(valueAt(shot.camera, &CameraKey::y, time, 0) * zoom, -room.y, room.y)};
        for (std::size_t index = 0; index < layers.size(); ++index) {
            const float parallax = placeLayers.at(index).parallax;
            layers[index]->moveTo(pan * -parallax);
            layers[index]->set(Property::scale, 1 + (zoom - 1) * parallax);
        }

        float tremor = 0;
        for (const Shake& shake : shot.shakes) {
            // A shake fades evenly to zero over its length, and shakes that overlap add up.
            if (time >= shake.time)
                tremor += shake.strength * std::max(1 - (time - shake.time) / shake.length, 0.0F);
        }
        const float roll = valueAt(shot.camera, &CameraKey::roll, time, 0);
        // A roll to either side needs the same extra cover, so its sign is dropped here.
        const Vec2 tilt = heading(std::abs(roll));
        lens.moveTo(Vec2{std::sin(time * 47), std::cos(time * 61)} * tremor);
        lens.set(Property::rotation, roll);
        // Just large enough that neither the roll nor the tremor bares an edge.
        lens.set(Property::scale, (tilt.x * (half.y + tremor) + tilt.y * (half.x + tremor)) / half.y);
    });
}

void Set::populate(Node& parent, Layer layer) {
    const auto addEmitters = [&](bool behind) {
        for (const Emitter& emitter : shot_.emitters) {
            if (emitter.layer == layer && emitter.behind == behind)
                addEmitter(parent, emitter);
        }
    };
    addEmitters(true);
    for (const Actor& actor : shot_.actors) {
        if (actor.layer == layer)
            addActor(parent, actor);
    }
    addEmitters(false);
}

void Set::addActor(Node& parent, const Actor& actor) {
    // The screen layer lies outside the lens, so zooming never enlarges its actors.
    const float zoom = actor.layer == Layer::screen ? 1 : peakOf(shot_.camera, &CameraKey::zoom);
    const float detail = detailFor(actor.drawing, peakOf(actor.keys, &Key::scale) * zoom);
    // The lead comes from the actor's index, so `actor` must be an element of `shot_.actors` and
    // not a copy. The third actor runs 0.74 seconds ahead.
    const float lead = 0.37F * static_cast<float>(&actor - shot_.actors.data());

    // Trails and lines lie under the body, but need to know where its waist is.
    Node& under = actor.trail || !actor.lines.empty() ? parent.add() : parent;
    Node& body = parent.add();
    std::optional<Puppet> puppet;
    Vec2 waist;
    if (Puppet::fits(actor.drawing)) {
        Node& feet = body.add();
        waist.y = puppet.emplace(feet, actor.drawing, detail, actor.outfit).waist();
        // Puts the waist at the body's origin, so that the body rotates about its waist. The keys
        // still place the feet, which is why `waistAt` adds the scaled waist back. For a plain
        // picture the waist stays at zero.
        feet.moveTo(waist * -1);
    } else {
        addPicture(body, actor.drawing, detail, actor.outfit.tint);
    }

    const auto scaleAt = [&actor, detail](float time) { return valueAt(actor.keys, &Key::scale, time, 1) / detail; };
    const auto waistAt = [&actor, waist, scaleAt](float time) { return placeAt(actor, time) + waist * scaleAt(time); };
    if (actor.trail)
        addEmitter(under, *actor.trail, waistAt);
    std::vector<Node*> ropes;
    ropes.reserve(actor.lines.size());
    while (ropes.size() < actor.lines.size())
        ropes.push_back(&under.add<scene::Fill>({0, 0, 100, 3}, Color{0x20222b}));

    // The puppet is copied into the mover, and striking a pose changes that copy, hence `mutable`.
    movers_.emplace_back([=, &actor, &body](float time) mutable {
        body.moveTo(waistAt(time));
        body.set(Property::scale, scaleAt(time));
        body.set(Property::scaleX, valueAt(actor.keys, &Key::facing, time, 1));
        body.set(Property::rotation, valueAt(actor.keys, &Key::rotation, time, 0));
        body.set(Property::opacity, valueAt(actor.keys, &Key::opacity, time, 1));
        if (puppet)
            puppet->strike(poseAt(actor.acts, time, lead), time + lead);
        // Has to come after the body is placed and the pose is struck, or the lines would start
        // from where the hand was before. Without a puppet they start at the body's origin.
        const Vec2 hand = body.toParent(puppet ? puppet->farHand() - waist : Vec2{});
        for (std::size_t index = 0; index < ropes.size(); ++index)
            stretch(*ropes[index], actor.lines[index], hand, time);
    });
}

void Set::addEmitter(Node& parent, const Emitter& emitter, const Path& source) {
    const Particle& particle = emitter.particle;
    const float detail = detailFor(particle.drawing, std::max(particle.firstScale, particle.lastScale) * emitter.scale);
    for (int index = 0; index < emitter.count; ++index) {
        Node& node = addPicture(parent, particle.drawing, detail, emitter.tint);
        // Each particle adds a mover, so the count gives each its own seed. Anything added earlier
        // in the shot shifts the seeds of what follows.
        const auto seed = static_cast<std::uint32_t>(movers_.size()) * 7919U;
        const float life = particle.life;
        // Spreads the births over one life: with a life of 2 seconds and 4 particles they come 0.5
        // seconds apart. A burst releases them all at once.
        const float delay = emitter.burst ? 0 : life * static_cast<float>(index) / static_cast<float>(emitter.count);
        movers_.emplace_back([=, &node, &emitter, first = emitter.from + delay](float time) {
            // The round counts the lives already finished. Example: 5 seconds after `first`, with
            // a life of 2, the round is 2 and the particle is 1 second old. A burst has only one
            // round.
            const float round = emitter.burst ? 0 : std::max(std::floor((time - first) / life), 0.0F);
            const float born = first + round * life;
            // Only the birth is checked against `until`, so particles already in the air finish
            // their flight.
            if (time < born || time > born + life || born > emitter.until) {
                node.set(Property::opacity, 0);
                return;
            }
            // The round changes the seed, so a particle takes a new path in each life.
            const Dice dice(seed + static_cast<std::uint32_t>(round));
            // The source is asked for its place at the birth, not now, so a trail stays behind
            // where the actor passed.
            fly(node, emitter, source ? source(born) : Vec2{}, time - born, detail, dice);
        });
    }
}

void Set::addFlash(Node& parent, const Flash& flash) {
    Node& glare = parent.add<scene::Fill>(wholeCanvas, flash.color);
    // The flash is copied, because the constructor passes a temporary for the opening flash.
    movers_.emplace_back([&glare, flash](float time) {
        glare.set(Property::opacity,
                  time < flash.time ? 0 : eased(Ease::out, 1, 0, (time - flash.time) / flash.length));
    });
}

} // namespace stage::films
