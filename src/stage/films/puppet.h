// Jointed figures: the ten groups of a person's or a titan's drawing, turned about their joints.
#pragma once

#include "scene/widgets.h"
#include "stage/films/poses.h"

#include <string_view>

namespace stage::films {

enum class Mount { none, standing, galloping };

struct Outfit {
    bool blade = false;
    Mount mount = Mount::none;
    scene::Color tint = scene::transparent;
    /// A drawing whose `head` the figure wears in place of its own, for a look that its portrait does not have.
    std::string_view head{};
};

struct Skeleton;

/// Faces right, with the ground under its pelvis (or its horse) at the parent's centre.
class Puppet {
public:
    /// Whether the drawing has joints.
    static bool fits(std::string_view drawing);

    /// At `scale` 1 a person stands about 340 units tall and a titan 850.
    Puppet(scene::Node& parent, std::string_view drawing, float scale, const Outfit& outfit);

    /// `time` paces the horse.
    void strike(const Pose& pose, float time = 0);
    /// How high the pelvis is when the figure stands.
    float waist() const;
    /// The hand that holds a line.
    scene::Vec2 farHand() const { return farHand_; }
    scene::Vec2 nearHand() const { return nearHand_; }

private:
    using Parts = std::array<scene::Node*, 2>;

    scene::Vec2 seat(const Pose& pose, float time);
    scene::Vec2 pin(scene::Node& part, scene::Vec2 joint, scene::Vec2 place, float angle, scene::Vec2 end) const;

    const Skeleton& skeleton_;
    float scale_;
    Mount mount_;
    Parts farArm_{}, farLeg_{}, nearLeg_{}, nearArm_{}, horse_{};
    scene::Node* torso_ = nullptr;
    scene::Node* head_ = nullptr;
    scene::Node* blade_ = nullptr;
    scene::Vec2 farHand_;
    scene::Vec2 nearHand_;
};

/// A figure that holds one pose, standing on `feet`. Mirror the returned node to make it face left.
scene::Node& stagePuppet(scene::Node& parent, std::string_view drawing, const Pose& pose, scene::Vec2 feet,
                         float scale = 1, const Outfit& outfit = {});

} // namespace stage::films
