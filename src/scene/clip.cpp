/*
 * Turns keyframes into node properties and fires timed events as a clock advances. Clips hold
 * tracks and time-ordered events; the animator points at the running clip and keeps its time and
 * next event. Each advance poses the nodes first, then fires the events that are due.
 */
#include "scene/clip.h"

#include <algorithm>
#include <stdexcept>

namespace scene {
namespace {

// `keys` must not be empty. With linear keys (0, 10) and (2, 20), time 0.5 gives progress 0.25, so
// 12.5.
float valueAt(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    // `upper_bound` puts `next` strictly later than `time`, so the divisor is positive even where
    // keys share a time.
    return eased(next->ease, last.value, next->value, (time - last.time) / (next->time - last.time));
}

} // namespace

Clip& Clip::move(Node& node, Property property, std::vector<Key> keys) {
    std::erase_if(tracks_, [&](const Track& track) { return track.node == &node && track.property == property; });
    if (!keys.empty())
        tracks_.push_back({&node, property, std::move(keys)});
    return *this;
}

Clip& Clip::move(Node& node, Property property, float from, float to, Ease ease) {
    return move(node, property, {{0, from}, {length_, to, ease}});
}

Clip& Clip::hold(Node& node, Property property, float value) {
    return move(node, property, {{0, value}});
}

Clip& Clip::at(float time, Handler handler) {
    events_.insert(std::ranges::upper_bound(events_, time, {}, &Event::time), {time, std::move(handler)});
    return *this;
}

Clip& Clip::lasting(float length) {
    length_ = length;
    return *this;
}

void Clip::pose(float time) const {
    for (const Track& track : tracks_)
        track.node->set(track.property, valueAt(track.keys, time));
}

Clip& Animator::define(std::string_view name, float length) {
    return clips_.try_emplace(std::string(name), length).first->second;
}

Clip& Animator::clip(std::string_view name) {
    const auto found = clips_.find(name);
    if (found == clips_.end())
        throw std::logic_error("no clip named " + std::string(name));
    return found->second;
}

void Animator::forgetClips() {
    // Dropped first, since it points into the map.
    running_ = nullptr;
    clips_.clear();
}

void Animator::play(std::string_view name) {
    // An end event may itself start a clip, which then has to be completed too.
    while (running_)
        advance(running_->length());
    running_ = &clip(name);
    time_ = 0;
    nextEvent_ = 0;
    advance(0);
}

void Animator::stop(std::string_view name) {
    if (running_ == &clip(name))
        running_ = nullptr;
}

void Animator::advance(float seconds) {
    if (!running_)
        return;
    // A late frame is cut to the clip's end: 0.9 + 0.3 in a clip of length 1 poses at 1, and its
    // end events still fire.
    time_ = std::min(time_ + seconds, running_->length());
    running_->pose(time_);
    // A handler may play or stop a clip on this very player, so the state is read afresh for each event.
    while (running_ && nextEvent_ < running_->events_.size() && running_->events_[nextEvent_].time <= time_)
        running_->events_[nextEvent_++].handler();
    if (running_ && time_ >= running_->length())
        running_ = nullptr;
}

} // namespace scene
