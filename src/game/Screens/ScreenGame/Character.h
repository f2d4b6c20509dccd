#pragma once

#include "engine/display/Group.h"
#include "game/Screens/ScreenGame/PlayObject.h"

#include <array>

namespace engine {
class ImageGroup;
}

namespace zq {
class StateImage;
}

namespace game {

enum class CharacterState { idle, full };

/// The hero: slices of a fish from mouth to tail. The head chases a target point and every other slice the
/// one in front of it, so the body trails in a turn. A target that the head has reached sways in a small
/// circle.
///
/// The group itself never moves; its layers stand in the same coordinates as the fish.
class Character : public Group, public PlayObject {
public:
    static constexpr int kLayerCount = 23;

    Character(const Context& context, Point start = {});

    /// Counted from 1, the head, which also carries the hero's body.
    DisplayObject& layer(int number) const { return *layers_.at(number - 1).object; }
    DisplayObject& head() const { return layer(1); }

    Point target() const { return target_->position(); }
    /// Sends the hero to a point. It sways again once it has arrived.
    void setTarget(Point target);

    CharacterState state() const { return inflation_.state(); }
    /// Inflates or deflates, slice by slice, unless the hero is in that state already.
    void transitionWithInput(CharacterState state) { inflation_.transitionWithInput(state); }

private:
    using Inflation = zq::ZQStateMachine<CharacterState, CharacterState>;

    struct Layer {
        DisplayObject* object = nullptr;
        zq::StateImage* slice = nullptr; ///< null in the tail fin, which does not inflate
    };

    void onStart() override;
    void onStop() override;
    void onPause() override { stopAutoUpdate(); }
    void onResume() override { startAutoUpdate(); }

    Layer addLayer(int number);
    DisplayObject& addFin(Group& layer, double side);

    void startAutoUpdate();
    void stopAutoUpdate() { frameListener_.disconnect(); }
    void follow();

    void startCircularLoop();
    void stopCircularLoop();
    void swayLeg(int leg, bool isClockwise);

    void startMoveSoundLoop();
    void stopMoveSoundLoop();
    void playMoveSound();

    Inflation::Definition inflationDefinition();
    void fillFrom(int number);
    void emptyFrom(int number);
    void showLayer(int number, CharacterState state);

    std::array<engine::ImageGroup*, 4> sheetGroups_{}; ///< one for each sheet of the layers of one image
    std::array<Layer, kLayerCount> layers_;
    DisplayObject* leftFin_ = nullptr;
    DisplayObject* rightFin_ = nullptr;
    DisplayObject* target_ = nullptr;
    Inflation inflation_{inflationDefinition()};
    engine::Connection frameListener_;
    bool isSwayDue_ = false;
    bool didStartSoundLoop_ = false;
};

} // namespace game
