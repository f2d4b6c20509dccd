#pragma once

#include "engine/services/TextBoxes.h"

#include <functional>

namespace desktop {

class WindowTextBox;

enum class EditKey { backspace, forwardDelete, left, right, home, end, lineFeed, submit };

/// Text boxes drawn in the window. Ctrl+Return is the submit key, and so is the back key.
class WindowTextBoxes : public engine::TextBoxes, private engine::Owner {
public:
    explicit WindowTextBoxes(engine::Display& display) : display_(display) {}

    engine::Handle<engine::TextBox> newTextBox(engine::TextBoxOptions options) override;
    void setKeyboardFocus(engine::Handle<engine::TextBox> box) override;
    bool hasKeyboardFocus() const { return static_cast<bool>(focus_); }

    /// What the keyboard sends. Like all input it waits for the next step.
    void type(std::string text);
    void press(EditKey key);

private:
    void sendToFocus(std::function<void(WindowTextBox&)> edit);

    engine::Display& display_;
    engine::Handle<engine::TextBox> focus_;
};

} // namespace desktop
