#pragma once

#include "engine/display/Group.h"
#include "engine/display/Text.h"

#include <string>

namespace engine {

enum class UserInputPhase {
    began,     ///< the box got the keyboard
    editing,   ///< the user changed its text; the return key adds a line feed
    submitted, ///< the keyboard's submit key
    ended,     ///< the box lost the keyboard
};
/// Dispatched on a text box.
inline constexpr Event<void(UserInputPhase)> kUserInputEvent{"userInput"};

struct TextBoxOptions {
    Bounds area; ///< content coordinates
    std::string text;
    Font font;
    Color color = kBlack;
    TextAlign align = TextAlign::left;
    bool hasBackground = true; ///< white
};

/// An editable text of several lines in front of the stage. Touches pass through it; removeSelf() closes it.
class TextBox : public Group {
public:
    using Group::Group;

    virtual const std::string& text() const = 0;
    /// Sends no event.
    virtual void setText(std::string text) = 0;
};

class TextBoxes {
public:
    virtual ~TextBoxes() = default;

    virtual Handle<TextBox> newTextBox(TextBoxOptions options) = 0;
    /// Gives the keyboard to a box, or takes it away with null.
    virtual void setKeyboardFocus(Handle<TextBox> box) = 0;
};

} // namespace engine
