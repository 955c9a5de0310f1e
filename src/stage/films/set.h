// A shot built of nodes, which can be arranged as it is at any moment.
#pragma once

#include "stage/films/storyboard.h"

#include <functional>

namespace stage::films {

/// The shot has to outlive its set; the nodes need neither.
class Set {
public:
    Set(const Shot& shot, scene::Node& parent);

    void arrange(float time);

private:
    using Mover = std::function<void(float time)>;
    using Path = std::function<Vec2(float time)>;

    void addCamera(scene::Node& lens, std::vector<scene::Node*> layers);
    void populate(scene::Node& parent, Layer layer);
    void addActor(scene::Node& parent, const Actor& actor);
    void addEmitter(scene::Node& parent, const Emitter& emitter, const Path& source = {});
    void addFlash(scene::Node& parent, const Flash& flash);

    const Shot& shot_;
    std::vector<Mover> movers_;
};

} // namespace stage::films
