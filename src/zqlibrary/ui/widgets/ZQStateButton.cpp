/*
 * Keeps a button and an optional name for each state in two parallel lists, with current_ as a
 * position from 1. Every change of state goes through setState(), which resolves a position or a
 * name with indexOf() and shows the matching button alone.
 */
#include "zqlibrary/ui/widgets/ZQStateButton.h"

namespace zq {

ZQStateButton::ZQStateButton(Display& display, const std::vector<ButtonState>& states,
                             const StateSelector& initialState)
    : Group(display) {
    for (const ButtonState& state : states) {
        buttons_.push_back(&add<engine::Button>(display, state.button));
        names_.push_back(state.state);
    }
    // Exactly one is visible even when the initial state is unknown.
    setState(indexOf(initialState).value_or(1));
}

void ZQStateButton::setState(const StateSelector& state) {
    const auto index = indexOf(state);
    if (!index)
        return;
    // Set before the loop, because currentStateButton() reads it there.
    current_ = *index;
    for (engine::Button* button : buttons_)
        button->isVisible = button == currentStateButton();
}

void ZQStateButton::goToNextState() {
    // With three states, 3 goes on to 1. Without states this asks for 1, which setState() ignores,
    // so current_ stays 0.
    setState(current_ < numStates() ? current_ + 1 : 1);
}

void ZQStateButton::goToPreviousState() {
    setState(current_ > 1 ? current_ - 1 : numStates());
}

std::optional<StateName> ZQStateButton::currentState() const {
    return current_ > 0 ? names_[current_ - 1] : std::nullopt;
}

engine::Button* ZQStateButton::getButtonForState(const StateSelector& state) const {
    const auto index = indexOf(state);
    return index ? buttons_[*index - 1] : nullptr;
}

void ZQStateButton::removeTouchListeners() {
    for (engine::Button* button : buttons_)
        button->handlers.onPress = button->handlers.onDrag = button->handlers.onRelease = nullptr;
}

std::optional<int> ZQStateButton::indexOf(const StateSelector& state) const {
    if (const int* index = std::get_if<int>(&state))
        return *index >= 1 && *index <= numStates() ? std::optional(*index) : std::nullopt;

    const bool* flag = std::get_if<bool>(&state);
    const StateName name = flag ? StateName(*flag) : StateName(std::get<std::string>(state));
    // The search runs from the end, so the last of several equal names wins. A state without a
    // name matches none and is reached by position alone.
    for (int index = numStates(); index >= 1; --index) {
        if (names_[index - 1] == name)
            return index;
    }
    return std::nullopt;
}

} // namespace zq
