// The kinds of node that show something or take input.
#pragma once

#include "scene/node.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace scene {

/// A drawing, or some named groups of it in their places, back to front: "places/forest", "places/forest#far",
/// "places/forest#sky+far". No name is no picture.
struct Sprite {
    std::string name{};
    /// Washed over the drawing, by its alpha.
    Color tint = transparent;
    /// Stretches only the middle third each way, so that corners keep their shape.
    bool sliced = false;

    bool operator==(const Sprite&) const = default;
};

struct TextStyle {
    enum class Align { centre, left, topLeft };

    /// The view shrinks a text that is too long for its box.
    float size = 0;
    Color color{};
    bool bold = false;
    Align align = Align::centre;
    Color outline = transparent;
};

class Fill : public Node {
public:
    Fill(Box box, Color color) : Node(box), color_(color) {}
    Kind kind() const override { return Kind::fill; }

    Color color() const { return color_; }

private:
    Color color_;
};

class Image : public Node {
public:
    explicit Image(Box box, Sprite sprite = {}) : Node(box), sprite_(std::move(sprite)) {}
    Kind kind() const override { return Kind::image; }

    const Sprite& sprite() const { return sprite_; }
    void setSprite(const Sprite& sprite) { assign(sprite_, sprite); }
    /// The piece of the drawing that is shown, in the drawing's own units with y down. Empty for all of it.
    Box crop() const { return crop_; }
    void setCrop(Box crop) { assign(crop_, crop); }

private:
    Sprite sprite_;
    Box crop_;
};

/// An image that swallows taps, and so shields what lies under it.
class Panel : public Image {
public:
    using Image::Image;
    Kind kind() const override { return Kind::panel; }
};

class Label : public Node {
public:
    Label(Box box, TextStyle style, std::string_view text = {}) : Node(box), style_(style), text_(text) {}
    Kind kind() const override { return Kind::label; }

    const TextStyle& style() const { return style_; }
    const std::string& text() const { return text_; }
    void setText(std::string_view text) { assign(text_, text); }

private:
    TextStyle style_;
    std::string text_;
};

/// The sliced drawings behind a button in each state, and the colour of the labels on it while it is switched off.
struct Skin {
    std::string_view normal{};
    std::string_view pressed{};
    std::string_view off{};
    Color offText{};
    /// How far the button shrinks under a finger.
    float pressedScale = 0.96F;
};

class Button : public Image {
public:
    using Handler = std::function<void()>;

    Button(Box box, std::string name, Skin skin = {}) : Image(box), name_(std::move(name)), skin_(skin) {}
    Kind kind() const override { return Kind::button; }

    const std::string& name() const { return name_; }
    const Skin& skin() const { return skin_; }
    /// The drawing of its skin that it shows now: off, pressed or at rest.
    std::string_view skinNow() const { return !enabled_ ? skin_.off : pressed_ ? skin_.pressed : skin_.normal; }

    /// Handlers run in the order in which they were added, up to one that takes the button away.
    void onTap(Handler handler) { handlers_.push_back(std::move(handler)); }
    void tap();

    /// Fights count a finger as it lands; everything else waits for it to lift.
    bool firesOnPress() const { return firesOnPress_; }
    void fireOnPress() { firesOnPress_ = true; }

    /// The dialog boxes: one that follows another under a steady finger takes its taps as the same box would.
    bool readsOn() const { return readsOn_; }
    void readOn() { readsOn_ = true; }

    /// Its tap cannot be undone, so a hurried finger never takes it by chance: it waits for the finger to rest.
    bool irrevocable() const { return irrevocable_; }
    void makeIrrevocable() { irrevocable_ = true; }

    /// Switched off by the rules: the button shows it.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { assign(enabled_, enabled); }
    /// Held for the length of a clip: the button keeps its look.
    void lock() { locked_ = true; }
    void unlock() { locked_ = false; }
    bool clickable() const { return enabled_ && !locked_; }

    bool pressed() const { return pressed_; }
    void setPressed(bool pressed) { assign(pressed_, pressed); }

    /// It has come up under a steady finger and does not take that finger yet: it stands dimmed.
    bool waiting() const { return waiting_; }
    void setWaiting(bool waiting) { assign(waiting_, waiting); }
    /// How far a tap that it held has swayed it sideways, in units.
    float nudge() const { return nudge_; }
    void setNudge(float offset) { assign(nudge_, offset); }

    /// For whoever keeps the button from frame to frame: it lapses when the button goes, and a button made later in
    /// the same place in memory has a handle of its own.
    std::weak_ptr<Button> handle();

private:
    std::string name_;
    Skin skin_;
    std::vector<Handler> handlers_;
    bool firesOnPress_ = false;
    bool readsOn_ = false;
    bool irrevocable_ = false;
    bool enabled_ = true;
    bool locked_ = false;
    bool pressed_ = false;
    bool waiting_ = false;
    float nudge_ = 0;
    /// Made when a handle is first asked for; it owns nothing.
    std::shared_ptr<Button> self_;
};

/// A node whose input the device's own control handles.
class Control : public Image {
public:
    Control(Box box, Sprite background, TextStyle style) : Image(box, std::move(background)), style_(style) {}

    const TextStyle& style() const { return style_; }

private:
    TextStyle style_;
};

class InputField : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::inputField; }

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// Shown while the field is empty.
    void setPlaceholder(Label& label) { placeholder_ = &label; }

private:
    std::string text_;
    Label* placeholder_ = nullptr;
};

class Dropdown : public Control {
public:
    Dropdown(Box box, Sprite background, TextStyle style, std::size_t optionCount)
        : Control(box, std::move(background), style), options_(optionCount) {}
    Kind kind() const override { return Kind::dropdown; }

    const std::vector<std::string>& options() const { return options_; }
    void setOption(std::size_t index, std::string_view text) { assign(options_.at(index), text); }
    const std::string& caption() const { return options_.at(value_); }
    std::size_t value() const { return value_; }
    /// False, and no change, if there is no such option.
    bool choose(std::size_t index);

private:
    std::vector<std::string> options_;
    std::size_t value_ = 0;
};

} // namespace scene
