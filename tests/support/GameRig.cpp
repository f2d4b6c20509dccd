/*
 * Builds the game program on the rig's engine on demand and steers it by scene names and touches.
 * start creates the program once per run; endProgram drops it, so the next start builds another.
 * The helpers that look into the running game read the engine's current scene and do not start
 * anything, so enterPlay has to come before them.
 */
#include "support/GameRig.h"

#include "engine/runtime/JsonData.h"
#include "game/Program.h"
#include "game/Screens/ScreenGame/Game.h"
#include "game/Screens/ScreenGame/ScreenGame.h"
#include "game/config.h"
#include "zqlibrary/core/ZQScreenDimensions.h"

#include <nlohmann/json.hpp>

namespace support {
namespace {

// The content settings must be in the options before the base constructor runs, since that already
// creates the host.
RigOptions withGameContent(RigOptions options) {
    options.content = game::contentSettings();
    return options;
}

} // namespace

GameRig::GameRig(RigOptions options) : Rig(withGameContent(std::move(options))) {}

GameRig::~GameRig() {
    // The program refers to the engine, so it must go before the base destructor destroys the
    // host.
    GameRig::endProgram();
}

game::Program& GameRig::start() {
    if (!program_) {
        program_ = std::make_unique<game::Program>(engine(), services(), build);
        engine().start();
    }
    return *program_;
}

const game::Context& GameRig::context() {
    return start().context();
}

void GameRig::skipTutorial() {
    writeDocument("ZQSettingsFile.json",
                  engine::dumpJson({{game::kLastTutorialStep, 8}, {game::kShopAvailable, true}}));
}

void GameRig::enterPlay() {
    start();
    const auto isShowing = [&scenes = engine().scenes](std::string_view identifier) {
        // A scene counts only once its transition is over, so that the touch that follows meets a
        // settled scene.
        return scenes.currentScene() && scenes.currentScene()->sceneName() == identifier &&
               !scenes.isInTransition();
    };
    waitUntil([&] { return isShowing(game::kHomeScreen); });
    tap(library().screen.center());
    waitUntil([&] { return isShowing(game::kGameScreen); });
}

game::Game& GameRig::game() {
    const auto* const scene = dynamic_cast<game::ScreenGame*>(engine().scenes.currentScene());
    if (!scene)
        throw engine::Error("GameRig: the play scene is not the current one");
    return scene->game();
}

bool GameRig::isPaused() {
    return game().gameObject_state() == zq::ZQGameObject::LifeState::paused;
}

std::string GameRig::overlayName() {
    const engine::Scene* const overlay = engine().scenes.overlay();
    return overlay ? overlay->sceneName() : "";
}

engine::Millis GameRig::waitUntil(const std::function<bool()>& condition, engine::Millis limit) {
    engine::Millis waited{0};
    for (; !condition(); waited += engine::kStepTime) {
        // The condition is tested before the limit, so one that already holds costs no step and
        // gives zero.
        if (waited >= limit)
            throw engine::Error("GameRig: what the test waits for has not happened");
        step();
    }
    return waited;
}

void GameRig::endProgram() {
    program_.reset();
}

} // namespace support
