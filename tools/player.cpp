/*
 * Reads what is on view by walking the visible nodes of the current screen, and acts through the
 * scene's own hit test, press and release. Every query walks the screen afresh, so a pointer it
 * returns is good only until a tap or a frame changes the screen. Time advances only where tap,
 * wait and settle run frames on the session.
 */
#include "tools/player.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace tools {

std::string Player::screen() const {
    const scene::Screen* shown = session_.scene().onView();
    return shown ? shown->name() : "";
}

scene::VideoPlayer* Player::video() const {
    // onView lists nodes from bottom to top, so the last one is the player on top.
    const auto players = onView<scene::VideoPlayer>();
    return players.empty() ? nullptr : players.back();
}

std::vector<std::string> Player::texts() const {
    std::vector<std::string> found;
    for (scene::Node* node : onView<scene::Node>()) {
        if (const auto* label = scene::as<scene::Label>(node))
            found.push_back(label->text());
        else if (const auto* field = scene::as<scene::InputField>(node))
            found.push_back(field->text());
        else if (const auto* dropdown = scene::as<scene::Dropdown>(node))
            found.push_back(dropdown->caption());
    }
    std::erase(found, "");
    return found;
}

std::vector<std::string> Player::pictures() const {
    std::vector<std::string> found;
    for (const scene::Image* image : onView<scene::Image>()) {
        // Nameless and sliced sprites are left out of the list.
        if (const scene::Sprite& sprite = image->sprite(); !sprite.name.empty() && !sprite.sliced)
            found.push_back(sprite.name);
    }
    return found;
}

bool Player::reachable(const scene::Node& node) const {
    // Only the middle is probed: a node covered there is out of reach even if its edges are free.
    return session_.scene().hit(scene::Scene::middleOf(node)) == &node;
}

std::vector<scene::Button*> Player::buttons() const {
    std::vector<scene::Button*> found = onView<scene::Button>();
    std::erase_if(found, [this](const scene::Button* button) { return !button->clickable() || !reachable(*button); });
    return found;
}

scene::Button* Player::button(std::string_view name) const {
    for (scene::Button* candidate : onView<scene::Button>()) {
        // Names may repeat on a screen; a disabled or covered namesake is passed over for the next
        // one up.
        if (candidate->name() == name && candidate->clickable() && reachable(*candidate))
            return candidate;
    }
    return nullptr;
}

bool Player::tap(std::string_view name) {
    scene::Button* found = button(name);
    // Captures found by reference, so it follows each new lookup below. A missing button needs no
    // rest, which also ends the loop.
    const auto restNeeded = [&] { return found ? session_.scene().restNeededAt(scene::Scene::middleOf(*found)) : 0; };
    // A player who looks for a button that has just come up under their finger pauses before they tap it, but no
    // button asks for more than one rest.
    double waited = 0;
    // The bound is inclusive, so the wait can overrun one rest by about a frame before it gives
    // up.
    for (; restNeeded() > 0 && waited <= scene::SteadyFinger::rest; waited += frameTime) {
        session_.frame(frameTime);
        // A frame may remove or cover the button, so the old pointer must not be used after it.
        found = button(name);
    }
    if (restNeeded() > 0)
        throw std::runtime_error(
            fmt::format("{} still waits for the finger to rest after {:.2f} s on {}", name, waited, screen()));
    if (!found)
        return false;
    // A tap may take its button away, and the handle that answers it lapses then: a button that went was taken.
    const std::weak_ptr<scene::Button> aimed = found->handle();
    // The left side taps first; only then can aimed tell whether the button went.
    return !tapAt(scene::Scene::middleOf(*found)).expired() || aimed.expired();
}

std::weak_ptr<scene::Button> Player::tapAt(scene::Vec2 point) {
    // No frame runs between press and release, so the tap takes no virtual time.
    std::weak_ptr<scene::Button> taken = session_.scene().press(0, point);
    session_.scene().release(0, point);
    return taken;
}

bool Player::type(std::string_view text) {
    const auto fields = onView<scene::InputField>();
    if (fields.empty() || !reachable(*fields.front()))
        return false;
    fields.front()->setText(text);
    return true;
}

bool Player::choose(std::size_t dropdown, std::size_t option) {
    const auto dropdowns = onView<scene::Dropdown>();
    // The index counts dropdowns from the bottom of the picture up. The range check must come
    // first, as it guards both subscripts.
    return dropdown < dropdowns.size() && reachable(*dropdowns[dropdown]) && dropdowns[dropdown]->choose(option);
}

void Player::wait(double seconds) {
    // Rounds to whole frames: 0.45 s gives 27, and anything under half a frame gives none.
    for (auto frames = std::lround(seconds / frameTime); frames > 0; --frames)
        session_.frame(frameTime);
}

void Player::settle() {
    // At least one frame runs before the first check, so that a change made since the last frame
    // can start to move. There is no time limit: this returns only when moving() answers false.
    do {
        session_.frame(0.1F);
    } while (session_.scene().moving());
}

} // namespace tools
