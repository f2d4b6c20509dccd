/*
 * Swaps a drawn text for the device's text box while the player types. An invisible touch area
 * opens and closes the box, and holds the touch focus in between. Each edit is cut to the
 * permitted length, stored in the options, drawn again behind the box and then reported. The
 * handles to the touch area, the drawn text and the box may each be empty, so the methods check
 * them and can be called again after removal.
 */
#include "zqlibrary/ui/widgets/ZQTextField.h"

#include "engine/display/Display.h"
#include "engine/display/Shapes.h"
#include "engine/runtime/Utf8.h"
#include "zqlibrary/ui/widgets/WrappedText.h"

namespace zq {
namespace {

/// Tells the field when it is removed, because the text box lies on another layer and would stay.
class TouchArea : public engine::Rect {
public:
    TouchArea(Display& display, const Bounds& place, engine::Callback<void()> onRemoved)
        : Rect(display, place), onRemoved_(std::move(onRemoved)) {
        // Not drawn, yet it still has to receive touches, hence the second flag.
        isVisible = false;
        isHitTestable = true;
    }

private:
    void onRemove() override { onRemoved_(); }

    engine::Callback<void()> onRemoved_;
};

} // namespace

ZQTextField::ZQTextField(Display& display, engine::TextBoxes& textBoxes, TextFieldOptions given)
    : options(std::move(given)), display_(display), textBoxes_(textBoxes) {
    Group& parent = options.group ? *options.group : display.stage();
    touchArea_ =
        parent.add<TouchArea>(display, Bounds::around({options.x, options.y}, {options.width, options.size}),
                              engine::Callback<void()>(*this, [this] { endEditing(); }));
    touchArea_->addEventListener(engine::kTouchEvent, *this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began)
            isEditing_ ? endEditing() : beginEditing();
        return true;
    });
    updateText();
}

void ZQTextField::updateText() {
    if (!touchArea_)
        return;
    if (textArea_)
        textArea_->removeSelf();
    // The text is built anew on each update, so a pointer to the old text area must not be kept
    // across this call.
    textArea_ = touchArea_->parent()->insert(
        autoWrappedText(display_, {options.text, options.font, options.size, options.color, options.width,
                                   options.align, options.backgroundColor}));
    textArea_->id = "textField";
    textArea_->setReferencePoint(ReferencePoint::center);
    textArea_->setPosition({options.x, options.y});
    // An edit also comes through here, and the new drawn text must not show behind the open box.
    textArea_->isVisible = !nativeTextField_;
}

void ZQTextField::addEditableTextField() {
    if (nativeTextField_ || !textArea_)
        return;
    // The box does not lie in the field's group, so the centre is converted from the text's own
    // coordinates first.
    const Point center = textArea_->localToContent(textArea_->reference());
    nativeTextField_ =
        textBoxes_.newTextBox({.area = Bounds::around(center, {options.width, 2 * options.size}),
                               .text = options.text,
                               .font = {options.font, options.size},
                               .color = options.color,
                               .align = engine::TextAlign::center,
                               .hasBackground = false});
    nativeTextField_->addEventListener(engine::kUserInputEvent, *this,
                                       [this](engine::UserInputPhase phase) { handlerFunction(phase); });
    textBoxes_.setKeyboardFocus(nativeTextField_);
    textArea_->isVisible = false;
}

void ZQTextField::removeEditableTextField() {
    // The handle is emptied before the box goes, so a nested call finds no box and does not remove
    // it twice.
    if (const auto box = std::exchange(nativeTextField_, nullptr)) {
        textBoxes_.setKeyboardFocus(nullptr);
        box->removeSelf();
    }
    if (textArea_)
        textArea_->isVisible = true;
}

void ZQTextField::remove() {
    // Comes first, while the touch area still exists to give up its focus. Removing the area below
    // calls endEditing() once more, which then finds no box to close.
    endEditing();
    if (textArea_)
        textArea_->removeSelf();
    if (touchArea_)
        touchArea_->removeSelf();
}

// With the focus, the next touch comes here wherever it lands.
void ZQTextField::beginEditing() {
    display_.touches().setFocus(*touchArea_);
    addEditableTextField();
    isEditing_ = true;
}

void ZQTextField::endEditing() {
    if (touchArea_)
        display_.touches().releaseFocus(*touchArea_);
    removeEditableTextField();
    isEditing_ = false;
}

void ZQTextField::handlerFunction(engine::UserInputPhase phase) {
    if (phase == engine::UserInputPhase::submitted)
        endEditing();
    else if (phase == engine::UserInputPhase::editing)
        nativeTextField_->text().find('\n') != std::string::npos ? endEditing() : acceptEdit();
}

void ZQTextField::acceptEdit() {
    const std::string& typed = nativeTextField_->text();
    // With a maxLength of 4, "abcé" is 5 bytes long in UTF-8 and becomes "abc", as half of the
    // last character would not do. This is a copy, because setText() changes the string that
    // `typed` refers to.
    const std::string accepted(engine::wholeCharacters(typed, options.maxLength.value_or(typed.size())));
    if (accepted.size() < typed.size())
        nativeTextField_->setText(accepted);
    options.text = accepted;
    updateText();
    // A copy, as the callback may end the field.
    if (const auto callback = options.callback)
        callback(accepted);
}

} // namespace zq
