/*
 * Fills the base pop-up with a centred box, its button and an optional text; showing, hiding and
 * touch reports stay with the base class.
 */
#include "game/PopUps/TutorialBoxPopUp.h"

#include "game/Sheets.h"
#include "zqlibrary/ui/style/ZQStyle.h"

namespace game {

TutorialBoxPopUp::TutorialBoxPopUp(zq::ZQLibrary& library, const BoxPopUpOptions& options)
    : TutorialPopUp(library) {
    zq::ZQStyle& style = library.style;
    // The group sits at the screen's centre, so its children are placed relative to that point:
    // the button at y = 30 is 30 below it.
    auto& box = add<Group>(display());
    box.setPosition(library.screen.center());
    box.insert(style.newImage(kInGameTutorialSheet.frame("tutorial_box")));
    box.insert(style.newButton({.style = "tutorialBoxPopUpButton",
                                .label = "OK",
                                .x = 0,
                                .y = 30,
                                .onRelease = options.onReleaseBoxButton}));
    // Without a label no text object is made, and the box holds just the button.
    if (options.label)
        box.insert(style.newText({.style = "tutorialBoxPopUpText",
                                  .label = *options.label,
                                  .y = 5,
                                  .width = 280,
                                  .height = 100,
                                  .align = engine::TextAlign::center}));
}

} // namespace game
