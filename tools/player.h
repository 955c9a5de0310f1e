// Plays a session the way a person does, by what is on view and through the hit test, but on a virtual clock.
#pragma once

#include "stage/session.h"

namespace tools {

inline constexpr float frameTime = 1.0F / 60;

class Player {
public:
    explicit Player(stage::Session& session) : session_(session) {}

    /// The screen's operation, "Video" or "Ad".
    std::string screen() const;
    /// The cutscene on view, if any.
    scene::VideoPlayer* video() const;
    std::vector<std::string> texts() const;
    std::vector<std::string> pictures() const;
    /// Those that would take a tap now.
    std::vector<scene::Button*> buttons() const;
    scene::Button* button(std::string_view name) const;

    // These answer false if there was nothing to act on.
    /// Aims at the button: if it has just come up where the last tap landed, first rests the finger as a person would.
    /// Answers whether the button took the tap; throws, naming it, if it keeps the finger waiting past one rest.
    bool tap(std::string_view name);
    bool type(std::string_view text);
    bool choose(std::size_t dropdown, std::size_t option);

    /// A tap without a look, as a finger that keeps tapping one spot. Answers the button that took it, if any, by a
    /// handle that lapses if the tap took the button away.
    std::weak_ptr<scene::Button> tapAt(scene::Vec2 point);
    void wait(double seconds);
    /// Waits until nothing moves any more.
    void settle();

    /// The visible nodes of one kind, from the bottom of the picture to the top.
    template <class T>
    std::vector<T*> onView() const {
        std::vector<T*> found;
        if (scene::Screen* shown = session_.scene().onView()) {
            scene::forEachVisible(*shown, [&](scene::Node& node) {
                if (T* match = scene::as<T>(&node))
                    found.push_back(match);
            });
        }
        return found;
    }

private:
    bool reachable(const scene::Node& node) const;

    stage::Session& session_;
};

} // namespace tools
