/*
 * Adds a text, a looping hand, both or neither to the base pop-up, depending on which options are
 * set.
 */
#include "game/PopUps/TutorialTextPopUp.h"

#include "game/Sprites/SpriteTutorial.h"
#include "zqlibrary/ui/style/ZQStyle.h"

namespace game {

TutorialTextPopUp::TutorialTextPopUp(zq::ZQLibrary& library, const TextPopUpOptions& options)
    : TutorialPopUp(library) {
    if (options.label) {
        auto& text = insert(library.style.newText({.style = "tutorialTextPopUp", .label = *options.label}));
        // y grows downwards, so with the centre at (240, 160) the default place is (240, 90).
        text.setPosition(options.textPosition.value_or(library.screen.center() + Point{0, -70}));
    }
    if (options.handPosition) {
        auto& hand = add<SpriteTutorial>(library.images);
        hand.setPosition(*options.handPosition);
        hand.setSequence(SpriteTutorial::kLoop);
        hand.play();
    }
}

} // namespace game
