// A film made of nodes and played in real time. It holds its last frame, and has no nodes while it is stopped.
#pragma once

#include "scene/clip.h"

namespace scene {

class VideoPlayer : public Node {
public:
    /// Builds the film's nodes under the given one and returns the clip that moves them.
    using Reel = std::function<Clip(Node&)>;

    VideoPlayer(Box box, std::string name, Animator& animator, Reel reel);
    Kind kind() const override { return Kind::video; }

    const std::string& name() const { return name_; }
    /// How long the film that is on runs, in seconds.
    float length() const { return length_; }

    /// Always from the first frame.
    void play();
    void stop();
    /// The film's nodes as they stand at its first frame, under a node of their own: a look at what it will show,
    /// which plays nothing and leaves the player as it is.
    std::unique_ptr<Node> firstFrame() const;
    /// For the screen around the film: called when it starts, and when it reaches its last frame.
    void onStartAndEnd(Clip::Handler started, Clip::Handler ended);

private:
    std::string name_;
    Animator& animator_;
    Reel reel_;
    float length_ = 0;
    Clip::Handler started_ = [] {};
    Clip::Handler ended_ = [] {};
};

} // namespace scene
