#pragma once

#include "engine/controls/Button.h"
#include "game/PopUps/TutorialPopUp.h"

namespace game {

struct BoxPopUpOptions {
    std::optional<std::string> label; ///< two lines fit
    engine::ButtonHandler onReleaseBoxButton;
};

/// A box in the middle of the screen, with a text and an "OK" button.
class TutorialBoxPopUp : public TutorialPopUp {
public:
    TutorialBoxPopUp(zq::ZQLibrary& library, const BoxPopUpOptions& options);
};

} // namespace game
