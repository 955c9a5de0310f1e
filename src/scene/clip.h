// Keyframed clips with events, and the player that runs them on the frame clock.
#pragma once

#include "scene/ease.h"
#include "scene/node.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace scene {

struct Key {
    float time = 0;
    float value = 0;
    /// How the value arrives here from the key before.
    Ease ease = Ease::out;
};

class Clip {
public:
    using Handler = std::function<void()>;

    explicit Clip(float length = 0) : length_(length) {}

    /// Keys stand in the order of their times. Before the first and after the last, the value holds.
    /// A second track for the same property replaces the first.
    Clip& move(Node& node, Property property, std::vector<Key> keys);
    /// From one value to another over the whole clip.
    Clip& move(Node& node, Property property, float from, float to, Ease ease = Ease::out);
    Clip& hold(Node& node, Property property, float value);

    /// Events of the same time fire in the order in which they were added.
    Clip& at(float time, Handler handler);
    Clip& atStart(Handler handler) { return at(0, std::move(handler)); }
    Clip& atEnd(Handler handler) { return at(length_, std::move(handler)); }

    /// Changes the length for what is added from here on.
    Clip& lasting(float length);
    float length() const { return length_; }

private:
    friend class Animator;

    struct Track {
        Node* node;
        Property property;
        std::vector<Key> keys;
    };
    struct Event {
        float time;
        Handler handler;
    };

    void pose(float time) const;

    float length_;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
};

/// Plays one of its named clips at a time.
class Animator {
public:
    /// The clip of that name, to be filled in. It is made with this length if it is new.
    Clip& define(std::string_view name, float length);
    /// A clip that has been defined, to add to it.
    Clip& clip(std::string_view name);
    void forgetClips();

    /// First completes the running clip (its last pose and its pending events), so that no lock is left closed.
    /// The new clip's first pose and start events take effect before this returns.
    void play(std::string_view name);
    /// Stops that clip where it stands if it is running. No event fires.
    void stop(std::string_view name);
    void advance(float seconds);

    bool playing() const { return running_ != nullptr; }

private:
    std::map<std::string, Clip, std::less<>> clips_;
    const Clip* running_ = nullptr;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
};

} // namespace scene
