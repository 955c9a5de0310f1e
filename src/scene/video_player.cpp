/*
 * Builds a film's nodes afresh through the reel for each showing and lets the shared-by-reference
 * animator move them, while previews get an animator of their own.
 */
#include "scene/video_player.h"

namespace scene {

VideoPlayer::VideoPlayer(Box box, std::string name, Animator& animator, Reel reel)
    : Node(box), name_(std::move(name)), animator_(animator), reel_(std::move(reel)) {
    hide();
}

void VideoPlayer::play() {
    stop();
    Clip& film = animator_.define(name_, 0);
    film = reel_(*this);
    film.atStart(started_).atEnd(ended_);
    length_ = film.length();
    show();
    animator_.play(name_);
}

void VideoPlayer::stop() {
    // The clips go before the nodes that they move.
    animator_.forgetClips();
    removeChildren();
    hide();
}

std::unique_ptr<Node> VideoPlayer::firstFrame() const {
    auto frame = std::make_unique<Node>(Box{0, 0, size().x, size().y});
    // Local, and without the start and end handlers, so the screen hears nothing of a preview.
    Animator animator;
    animator.define(name_, 0) = reel_(*frame);
    animator.play(name_);
    return frame;
}

void VideoPlayer::onStartAndEnd(Clip::Handler started, Clip::Handler ended) {
    started_ = std::move(started);
    ended_ = std::move(ended);
}

} // namespace scene
