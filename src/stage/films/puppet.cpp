/*
 * Poses a figure by turning the separate pictures of its body parts about their joints. The
 * constructor picks one of two skeletons and adds the parts from the farthest to the nearest;
 * strike then places them, and can be called again for each new pose. It works outward from the
 * pelvis: seat finds its height, the torso hangs on it, and pin returns the point where the next
 * part begins. Skeleton points are drawing units with y down; way turns them to y up, and scale is
 * applied after turning.
 */
#include "stage/films/puppet.h"

#include "stage/films/angles.h"

#include <algorithm>
#include <string>

namespace stage::films {

using scene::Node;
using scene::Property;
using scene::Vec2;

/// Points of the drawings, with y down.
struct Skeleton {
    struct Bones {
        Vec2 root, middle, end;
    };

    Vec2 frame, pelvis, neck;
    Bones nearArm, farArm, nearLeg, farLeg;
    // The ground line of the drawing. Both skeletons keep it at an ankle's y plus girth (332 + 18
    // = 350, 834 + 46 = 880), so a leg left as drawn gives the same height in depthOf as in waist.
    float soles;
    /// How far a knee or the pelvis stays off the ground that it rests on.
    float girth;
    /// Titans never straighten their knees: their thighs are this much further forward in every pose.
    float stoop;
};

namespace {

constexpr Skeleton person{.frame = {240, 360},
                          .pelvis = {120, 198},
                          .neck = {122, 88},
                          .nearArm = {{101, 110}, {92, 152}, {99, 202}},
                          .farArm = {{140, 110}, {150, 151}, {162, 199}},
                          .nearLeg = {{109, 200}, {106, 266}, {98, 332}},
                          .farLeg = {{131, 200}, {140, 265}, {138, 332}},
                          .soles = 350,
                          .girth = 18,
                          .stoop = 0};
constexpr Skeleton titan{.frame = {640, 900},
                         .pelvis = {290, 500},
                         .neck = {392, 176},
                         .nearArm = {{238, 238}, {146, 396}, {134, 620}},
                         .farArm = {{418, 258}, {486, 408}, {540, 612}},
                         .nearLeg = {{258, 508}, {248, 682}, {178, 834}},
                         .farLeg = {{324, 504}, {418, 660}, {392, 834}},
                         .soles = 880,
                         .girth = 46,
                         .stoop = 13};

constexpr Vec2 bladeSize{160, 32};
// The blade picture is placed by its middle, 62 units from the hand. Half of its 160 is 80, which
// leaves the grip 18 units in from the end.
constexpr float gripToMiddle = 62;
constexpr Vec2 horseSize{600, 420};
constexpr Vec2 horseMiddle{10, 201};
constexpr Vec2 saddle{0, 275};

/// The way between two points of a drawing, with y up.
constexpr Vec2 way(Vec2 from, Vec2 to) {
    return {to.x - from.x, from.y - to.y};
}

/// The turn that makes a drawn bone point as a `Limb` says.
float aim(Vec2 from, Vec2 to, float direction) {
    // A limb's 0 is straight down, which is -90 as an angle, hence the 90. A bone drawn straight
    // down and asked to point ahead (90) turns by 90 - 90 + 90 = 90.
    return direction - 90 - angleOf(way(from, to));
}

/// How far below the pelvis a leg reaches, by its knee or its foot.
float depthOf(const Skeleton& skeleton, const Skeleton::Bones& bones, Limb leg) {
    const float thigh = aim(bones.root, bones.middle, leg.upper + skeleton.stoop);
    const Vec2 knee = way(skeleton.pelvis, bones.root) + rotated(way(bones.root, bones.middle), thigh);
    const Vec2 ankle = knee + rotated(way(bones.middle, bones.end), leg.lower);
    // The 0 stands for the pelvis itself, so a body with its legs up still rests girth above the
    // ground. For a person's near leg as drawn, the ankle lies at 198 - 332 = -134, giving 18 +
    // 134 = 152.
    return skeleton.girth - std::min({0.0F, knee.y, ankle.y});
}

} // namespace

bool Puppet::fits(std::string_view drawing) {
    // Compared as prefixes, so figures/horse also rules out figures/horse_stand and the gallop
    // pictures.
    constexpr std::array<std::string_view, 4> props{"figures/blade", "figures/crowd", "figures/horse", "figures/scarf"};
    return (drawing.starts_with("titans/") || drawing.starts_with("figures/")) &&
           std::ranges::none_of(props, [&](std::string_view prop) { return drawing.starts_with(prop); });
}

Puppet::Puppet(Node& parent, std::string_view drawing, float scale, const Outfit& outfit)
    : skeleton_(drawing.starts_with("titans/") ? titan : person), scale_(scale), mount_(outfit.mount) {
    const auto picture = [&](std::string name, Vec2 size) -> Node* {
        return &parent.add<scene::Image>({0, 0, size.x * scale, size.y * scale},
                                         scene::Sprite{std::move(name), outfit.tint});
    };
    const auto part = [&](const char* group) { return picture(std::string(drawing) + '#' + group, skeleton_.frame); };

    farArm_ = {part("far_upper_arm"), part("far_forearm")};
    farLeg_ = {part("far_thigh"), part("far_shin")};
    // Added between the far leg and the near one, so that the rider's legs lie on either side of
    // the horse.
    if (mount_ == Mount::standing)
        horse_ = {picture("figures/horse_stand", horseSize)};
    if (mount_ == Mount::galloping)
        horse_ = {picture("figures/horse_gallop0", horseSize), picture("figures/horse_gallop1", horseSize)};
    nearLeg_ = {part("near_thigh"), part("near_shin")};
    torso_ = part("torso");
    head_ = outfit.head.empty() ? part("head") : picture(std::string(outfit.head) + "#head", skeleton_.frame);
    if (outfit.blade)
        blade_ = picture("figures/blade", bladeSize);
    nearArm_ = {part("near_upper_arm"), part("near_forearm")};
}

float Puppet::waist() const {
    return (skeleton_.soles - skeleton_.pelvis.y) * scale_;
}

void Puppet::strike(const Pose& pose, float time) {
    const Vec2 pelvis = seat(pose, time);
    const auto onTorso = [&](Vec2 joint) {
        return pelvis + rotated(way(skeleton_.pelvis, joint), -pose.lean) * scale_;
    };
    const auto arm = [&](const Parts& parts, const Skeleton::Bones& bones, Limb limb) {
        const auto& [shoulder, elbow, hand] = bones;
        const Vec2 bend = pin(*parts[0], shoulder, onTorso(shoulder), aim(shoulder, elbow, limb.upper), elbow);
        return pin(*parts[1], elbow, bend, aim(elbow, hand, limb.lower), hand);
    };
    // A shin turns from where it is drawn, so that the foot is flat at 0.
    const auto leg = [&](const Parts& parts, const Skeleton::Bones& bones, Limb limb) {
        const auto& [hip, knee, ankle] = bones;
        const Vec2 bend = pin(*parts[0], hip, onTorso(hip), aim(hip, knee, limb.upper + skeleton_.stoop), knee);
        pin(*parts[1], knee, bend, limb.lower, ankle);
    };

    const Vec2 neck = pin(*torso_, skeleton_.pelvis, pelvis, -pose.lean, skeleton_.neck);
    // The head turns by gaze alone, not by lean, so it stays level however far the body bends.
    pin(*head_, skeleton_.neck, neck, pose.gaze, skeleton_.neck);
    leg(farLeg_, skeleton_.farLeg, pose.farLeg);
    leg(nearLeg_, skeleton_.nearLeg, pose.nearLeg);
    farHand_ = arm(farArm_, skeleton_.farArm, pose.farArm);
    nearHand_ = arm(nearArm_, skeleton_.nearArm, pose.nearArm);
    if (blade_) {
        // Needs nearHand_ from the arm above. With pose::stand, 4 + 60 - 90 = -26: the blade
        // points ahead and a little down.
        const float angle = pose.nearArm.lower + pose.wrist - 90;
        blade_->moveTo(nearHand_ + heading(angle) * (gripToMiddle * scale_));
        blade_->set(Property::rotation, angle);
    }
}

/// Places the horse, if there is one, and returns where the pelvis goes.
Vec2 Puppet::seat(const Pose& pose, float time) {
    if (mount_ == Mount::none) {
        // The leg that reaches lower carries the body; going by the other would push this one into
        // the ground.
        const float legs = std::max(depthOf(skeleton_, skeleton_.nearLeg, pose.nearLeg),
                                    depthOf(skeleton_, skeleton_.farLeg, pose.farLeg));
        return {0, std::lerp(waist(), legs * scale_, pose.planted)};
    }
    Vec2 bounce;
    if (mount_ == Mount::galloping) {
        const float stride = heading(360 * time / pose::ride.seconds).y;
        // Runs from 0 to 20 units. Horse and saddle get the same bounce, so the rider stays on the
        // horse's back.
        bounce.y = 10 * (1 + stride);
        horse_[1]->moveTo((horseMiddle + bounce) * scale_);
        // With ride's period of 0.44 s, the first picture shows for 0.22 s and the second for the
        // next 0.22 s.
        horse_[0]->set(Property::opacity, stride >= 0 ? 1 : 0);
        horse_[1]->set(Property::opacity, stride >= 0 ? 0 : 1);
    }
    horse_[0]->moveTo((horseMiddle + bounce) * scale_);
    return (saddle + bounce) * scale_;
}

/// Turns a part about its `joint`, puts that joint on `place`, and returns where its `end` comes to lie.
Vec2 Puppet::pin(Node& part, Vec2 joint, Vec2 place, float angle, Vec2 end) const {
    const auto placed = [&](Vec2 point) { return place + rotated(way(joint, point), angle) * scale_; };
    // A part turns about its middle, so the middle goes wherever it must for the joint to land on
    // place.
    part.moveTo(placed(skeleton_.frame * 0.5F));
    part.set(Property::rotation, angle);
    return placed(end);
}

Node& stagePuppet(Node& parent, std::string_view drawing, const Pose& pose, Vec2 feet, float scale,
                  const Outfit& outfit) {
    Node& figure = parent.add({feet.x, feet.y});
    Puppet(figure, drawing, scale, outfit).strike(pose);
    return figure;
}

} // namespace stage::films
