#pragma once

#include "game/Constants.h"
#include "game/Context.h"
#include "zqlibrary/lifecycle/ZQGameObject.h"

namespace game {

class TutorialPopUp;

/// In the order in which a new player passes them.
enum class TutorialStep {
    awaitingPlay,
    moveHint,
    firstGame,
    pictures,
    secondGame,
    awaitingThirdGame,
    upgradeButton,
    upgradeHint,
    finished
};

/// Walks a new player through the first three games and up to the upgrades. It saves the steps in which it
/// only waits, so a restart repeats at most the lesson that it cut short. When it has finished it stops
/// itself.
///
/// It does not pause with the game.
class TutorialManager : public zq::ZQGameObject {
public:
    /// Takes the saved step, or the first when what is saved is none.
    explicit TutorialManager(const Context& context);

    TutorialStep step() const { return machine_.state(); }

    /// Fades the pop-up in, in front of every scene, in place of the present one.
    void insertTutorialPopUp(std::unique_ptr<TutorialPopUp> popUp, Millis time, Millis delay);
    /// The pop-up fades out and removes itself.
    void removeTutorialPopUp();

private:
    enum class Input { playEntered, upgradesEntered, popUpTouched, gameOver, gameStart, nextStep };
    using Machine = zq::ZQStateMachine<TutorialStep, Input>;

    void onStart() override;
    void onStop() override { listeners_.reset(); }

    Machine::Definition machineDefinition();
    void feed(Input input) { machine_.transitionWithInput(input); }
    void saveStep();
    void showMoveHint();
    void showPictures();
    void revealUpgradeButton();
    void showUpgradeHint();
    void finish();

    zq::ZQLibrary& library_;
    const UpgradesManager& upgrades_;
    Machine machine_{machineDefinition()};
    Handle<TutorialPopUp> popUp_;
    std::optional<zq::Owner> listeners_;
};

} // namespace game
