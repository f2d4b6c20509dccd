#pragma once

#include "engine/controls/Button.h"
#include "zqlibrary/core/Types.h"
#include "zqlibrary/core/ZQUtil.h"

#include <variant>

namespace zq {

/// Never a number, so that a name cannot be mistaken for a position.
using StateName = std::variant<bool, std::string>;
/// A state's position, from 1, or its name.
using StateSelector = std::variant<int, bool, std::string>;

struct ButtonState {
    std::optional<StateName> state;
    engine::ButtonOptions button;
};

/// One button for each state, all in one place and one of them visible. A press runs the handlers of that
/// one and changes nothing by itself: they decide which state comes next.
class ZQStateButton : public Group, public MultiStateButton {
public:
    ZQStateButton(Display& display, const std::vector<ButtonState>& states,
                  const StateSelector& initialState = 1);

    /// A state that the button does not have changes nothing.
    void setState(const StateSelector& state);
    /// These two wrap around.
    void goToNextState();
    void goToPreviousState();

    /// 0, nothing and null for a button without states.
    int currentStateIndex() const { return current_; }
    std::optional<StateName> currentState() const;
    engine::Button* currentStateButton() const { return getButtonForState(current_); }

    engine::Button* getButtonForState(const StateSelector& state) const;
    const std::vector<engine::Button*>& buttons() const override { return buttons_; }

    /// Drops the press, drag and release handlers of every state.
    void removeTouchListeners();

private:
    int numStates() const { return static_cast<int>(buttons_.size()); }
    std::optional<int> indexOf(const StateSelector& state) const;

    std::vector<engine::Button*> buttons_;
    std::vector<std::optional<StateName>> names_;
    int current_ = 0;
};

} // namespace zq
