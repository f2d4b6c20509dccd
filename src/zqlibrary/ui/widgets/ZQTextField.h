#pragma once

#include "engine/services/TextBoxes.h"
#include "zqlibrary/core/Types.h"

#include <functional>

namespace zq {

struct TextFieldOptions {
    double x = 0; ///< of the centre
    double y = 0;
    Handle<Group> group; ///< the stage when there is none
    std::string font = engine::kSystemFont;
    double size = 12;
    double width = 100;
    engine::TextAlign align = engine::TextAlign::center; ///< of the drawn text; typing is always centred
    Color color = engine::kWhite;
    Color backgroundColor = engine::kTransparent;
    std::function<void(const std::string& text)> callback; ///< after every edit
    std::optional<std::size_t> maxLength;                  ///< in bytes; no character is cut in half
    std::string text;
};

/// A text that the player can change. A tap on it, on a strip `width` by `size` across its middle, opens the
/// device's text box in its place; the return key, the submit key or a tap anywhere closes that again.
///
/// It is no display object itself. What it shows is removed when it ends, and its box closes with its group.
class ZQTextField : public Owner {
public:
    ZQTextField(Display& display, engine::TextBoxes& textBoxes, TextFieldOptions given);
    ~ZQTextField() override { remove(); } // NOLINT(bugprone-exception-escape): a throw here is a bug

    /// `text` follows the typing. After a change from outside, call updateText().
    TextFieldOptions options;

    const std::string& text() const { return options.text; }
    bool isEditing() const { return isEditing_; }

    void updateText();
    /// These two only swap the drawn text and the box.
    void addEditableTextField();
    void removeEditableTextField();
    /// For good.
    void remove();

    /// Null once it is removed; the box also while it is closed.
    Group* textArea() const { return textArea_.get(); }
    DisplayObject* touchArea() const { return touchArea_.get(); }
    engine::TextBox* nativeTextField() const { return nativeTextField_.get(); }

private:
    void beginEditing();
    void endEditing();
    void handlerFunction(engine::UserInputPhase phase);
    void acceptEdit();

    Display& display_;
    engine::TextBoxes& textBoxes_;
    Handle<Group> textArea_;
    Handle<DisplayObject> touchArea_;
    Handle<engine::TextBox> nativeTextField_;
    bool isEditing_ = false;
};

} // namespace zq
