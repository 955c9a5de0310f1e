#include "scene/widgets.h"

namespace scene {

void Button::tap() {
    for (const Handler& handler : handlers_)
        handler();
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
