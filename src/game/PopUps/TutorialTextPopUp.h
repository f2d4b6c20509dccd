#pragma once

#include "game/PopUps/TutorialPopUp.h"

namespace game {

struct TextPopUpOptions {
    std::optional<std::string> label;
    std::optional<Point> textPosition; ///< 70 above the centre of the screen
    std::optional<Point> handPosition; ///< without it there is no hand
};

/// A floating line of text and a tapping hand.
class TutorialTextPopUp : public TutorialPopUp {
public:
    TutorialTextPopUp(zq::ZQLibrary& library, const TextPopUpOptions& options);
};

} // namespace game
