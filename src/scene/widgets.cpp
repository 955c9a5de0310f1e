#include "scene/widgets.h"

namespace scene {

void Button::tap() {
    // A handler may take the button off the screen, and its handlers with it: the tap ends with that handler, which
    // runs from a copy so that it outlives them.
    const std::weak_ptr<Button> alive = handle();
    for (std::size_t index = 0; !alive.expired() && index < handlers_.size(); ++index) {
        const Handler handler = handlers_[index];
        handler();
    }
}

std::weak_ptr<Button> Button::handle() {
    if (!self_)
        self_ = std::shared_ptr<Button>(this, [](Button* /*button*/) {});
    return self_;
}

void InputField::setText(std::string_view text) {
    assign(text_, text);
    if (placeholder_)
        placeholder_->setVisible(text_.empty());
}

bool Dropdown::choose(std::size_t index) {
    if (index >= options_.size())
        return false;
    assign(value_, index);
    return true;
}

} // namespace scene
