#pragma once

#include "zqlibrary/ui/style/StyleOptions.h"

namespace zq {

class ZQStyle;

/// The two looks of one button. The `onRelease` of each runs after the group has dealt with the tap.
struct RadioButtonParams {
    StyledButtonOptions selected;
    StyledButtonOptions unselected;
};

using RadioButtonHandler = std::function<void(ZQStateButton& button, int index)>;

struct RadioButtonsOptions {
    std::vector<RadioButtonParams> buttonsParams;
    Point buttonOffset{100, 0}; ///< from one button to the next
    RadioButtonHandler onSelectButton;
    RadioButtonHandler onDeselectButton;
    int initialIndex = 1; ///< none is selected when there is no such button
};

/// A line of buttons, the first on the origin, of which the player selects one. An index that no button has
/// is an error.
class ZQRadioButtons : public Group {
public:
    ZQRadioButtons(Display& display, ZQStyle& style, const RadioButtonsOptions& options);

    RadioButtonHandler onSelectButton;
    RadioButtonHandler onDeselectButton;

    /// Deselects all first, this one included.
    void selectButton(int index);
    void selectButton(const ZQStateButton& button) { selectButton(indexOf(button)); }
    /// The last selected button gives way only to force.
    void deselectButton(int index, bool force = false);
    void deselectButton(const ZQStateButton& button, bool force = false) {
        deselectButton(indexOf(button), force);
    }
    void deselectAllButtons();
    int selectedButtonsCount() const;

    const std::vector<ZQStateButton*>& buttons() const { return buttons_; }

private:
    int indexOf(const ZQStateButton& button) const;
    ZQStateButton& buttonAt(int index) const;

    std::vector<ZQStateButton*> buttons_;
};

} // namespace zq
