/*
 * Builds a line of two-state buttons and keeps the selection among them. Which button is selected
 * is held by the buttons' own states and counted from there when needed, not stored beside them.
 * Taps go through the same select and deselect methods as calls from code, so both obey the same
 * rules and reach the same handlers.
 */
#include "zqlibrary/ui/widgets/ZQRadioButtons.h"

#include "zqlibrary/ui/style/ZQStyle.h"

#include <fmt/core.h>

namespace zq {
namespace {

// These numbers are places in the `states` list that the constructor passes, so the two must keep
// the same order.
constexpr int kSelected = 1;
constexpr int kUnselected = 2;

StyledButtonState stateThatFirst(std::function<void()> act, StyledButtonOptions look) {
    // `own` copies the caller's handler before the assignment replaces it; without the copy it
    // would be lost.
    look.onRelease = [act = std::move(act), own = look.onRelease](const engine::ButtonEvent& event) {
        act();
        if (own)
            own(event);
    };
    return {.button = std::move(look)};
}

} // namespace

ZQRadioButtons::ZQRadioButtons(Display& display, ZQStyle& style, const RadioButtonsOptions& options)
    : Group(display), onSelectButton(options.onSelectButton), onDeselectButton(options.onDeselectButton) {
    for (const RadioButtonParams& looks : options.buttonsParams) {
        // Taken before the button is listed, so the first gets 1; the lambdas below capture it by
        // value.
        const int index = static_cast<int>(buttons_.size()) + 1;
        auto& button = insert(style.newStateButton(
            {.states = {stateThatFirst([this, index] { deselectButton(index); }, looks.selected),
                        stateThatFirst([this, index] { selectButton(index); }, looks.unselected)},
             .initialState = index == options.initialIndex ? kSelected : kUnselected}));
        button.setPosition(options.buttonOffset * (index - 1));
        buttons_.push_back(&button);
    }
}

void ZQRadioButtons::selectButton(int index) {
    // Looked up first, so that a bad index throws before any button has been deselected.
    ZQStateButton& button = buttonAt(index);
    // Selecting a button that is already selected therefore calls the deselect handler and then
    // the select handler for it.
    deselectAllButtons();
    button.setState(kSelected);
    if (onSelectButton)
        onSelectButton(button, index);
}

void ZQRadioButtons::deselectButton(int index, bool force) {
    ZQStateButton& button = buttonAt(index);
    // With one button selected the count is 1, and an unforced call ends here without calling the
    // handler.
    if (button.currentStateIndex() == kUnselected || (!force && selectedButtonsCount() < 2))
        return;
    button.setState(kUnselected);
    if (onDeselectButton)
        onDeselectButton(button, index);
}

void ZQRadioButtons::deselectAllButtons() {
    // Force is needed here, or the last selected button would stay.
    for (int index = 1; index <= std::ssize(buttons_); ++index)
        deselectButton(index, true);
}

int ZQRadioButtons::selectedButtonsCount() const {
    return static_cast<int>(std::ranges::count(buttons_, kSelected, &ZQStateButton::currentStateIndex));
}

int ZQRadioButtons::indexOf(const ZQStateButton& button) const {
    // A button that is not in the group gives one past the last index, 4 among three buttons,
    // which buttonAt() turns into an error.
    return static_cast<int>(std::ranges::find(buttons_, &button) - buttons_.begin()) + 1;
}

ZQStateButton& ZQRadioButtons::buttonAt(int index) const {
    if (index < 1 || index > std::ssize(buttons_))
        throw engine::Error(
            fmt::format("ZQRadioButtons: there is no button {} among {}", index, buttons_.size()));
    return *buttons_[index - 1];
}

} // namespace zq
