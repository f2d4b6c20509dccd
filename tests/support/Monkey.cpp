/*
 * Draws random deeds from a generator of its own and carries them out through the rig's input
 * helpers. play repeats act until the wall time is up; act picks one deed by percentage and then
 * rests. Each deed lifts its finger and resumes the engine before it returns.
 */
#include "support/Monkey.h"

#include "desktop/dialogs/WindowAlerts.h"
#include "engine/controls/Button.h"
#include "game/Constants.h"

namespace support {

using namespace engine;

namespace {

bool isButton(const DisplayObject& object) {
    return dynamic_cast<const Button*>(&object) != nullptr;
}

bool isAnswer(const DisplayObject& object) {
    return object.id.starts_with(desktop::WindowAlerts::buttonId(""));
}

/// On the home scene the back key quits.
bool isInPlay(const SceneManager& scenes) {
    return scenes.currentScene() && scenes.currentScene()->sceneName() == game::kGameScreen;
}

} // namespace

Monkey::Monkey(GameRig& rig, std::uint64_t seed) : rig_(rig) {
    // The complement differs from the seed in every bit, so a game and a monkey given the same
    // number start from different seeds.
    random_.seed(~seed);
}

void Monkey::play(Millis time) {
    // The clock is read only between deeds, so the last one may run past the end.
    const auto end = rig_.runtime().wallTime() + time;
    while (rig_.runtime().wallTime() < end)
        act();
}

void Monkey::act() {
    rig_.engine().resume();
    const int percent = random_.between(1, 100);
    if (percent <= 3) {
        suspendAndResume();
    } else if (percent <= 18 && isInPlay(rig_.engine().scenes)) {
        rig_.back();
    } else if (percent <= 38) {
        const Point from = anywhere();
        const Point to = anywhere();
        rig_.drag(from, to, upTo(maxRest));
    } else if (percent <= 65 || !(pressAny(isAnswer) || pressAny(isButton))) {
        rig_.tap(anywhere());
    }
    rig_.wait(upTo(maxRest));
}

Point Monkey::anywhere() {
    const Bounds screen = rig_.display().metrics().visibleArea;
    return {screen.xMin + random_.uniform() * screen.width(),
            screen.yMin + random_.uniform() * screen.height()};
}

Millis Monkey::upTo(Millis time) {
    return time * random_.uniform();
}

bool Monkey::pressAny(const std::function<bool(const DisplayObject&)>& isWanted) {
    std::vector<Point> targets;
    for (const DisplayObject* object : rig_.shownObjects()) {
        // Shown objects may lie off the screen, and a tap there would be no deed a player could
        // do.
        if (isWanted(*object) &&
            rig_.display().metrics().visibleArea.contains(object->contentBounds().center()))
            targets.push_back(object->contentBounds().center());
    }
    if (!targets.empty())
        rig_.tap(targets.at(random_.between(0, static_cast<int>(targets.size()) - 1)));
    return !targets.empty();
}

void Monkey::suspendAndResume() {
    rig_.engine().suspend();
    rig_.wait(upTo(maxRest));
    rig_.engine().resume();
    rig_.step();
}

} // namespace support
