/*
 * Builds the hero from its layers and moves them on every frame event. follow() lets the head
 * chase an invisible target circle and each later layer chase the one before it. The target jumps
 * when setTarget() is called, and in between it runs in small circles, driven by transitions that
 * start one another. Apart from this motion, a state machine sweeps through the layers with a
 * chain of short timers and swaps their pictures between idle and full.
 */
#include "game/Screens/ScreenGame/Character.h"

#include "engine/Engine.h"
#include "engine/display/ImageGroup.h"
#include "engine/display/Shapes.h"
#include "game/Screens/ScreenGame/GameShapes.h"
#include "game/Sheets.h"
#include "game/Sounds.h"
#include "zqlibrary/media/Images.h"
#include "zqlibrary/media/ZQAudio.h"
#include "zqlibrary/ui/style/ZQStyle.h"

#include <fmt/core.h>

namespace game {
namespace {

// Layers 3 to 19 tilt when they are full. The first two stay straight, and those from 20 on have
// no full picture.
constexpr int kFirstTiltedLayer = 3;
constexpr int kFinLayer = 4;
constexpr int kLastInflatingLayer = 19;
constexpr double kMaxTilt = 10; // degrees, anticlockwise

// The right fin's root in its own picture and in its layer. The left fin mirrors it.
constexpr Point kFinRoot{-16, 0};
constexpr Point kFinStart{27, 22};
constexpr double kFinIdleX = 25;
constexpr double kFinFullX = 85;

constexpr double kMaxStep = 6.2; // a frame, on each axis
constexpr double kLandingDistance = 0.2;

constexpr double kSwayRadius = 20;
constexpr Millis kSwayLegTime = 250ms;
constexpr Millis kLayerInterval = 10ms;

constexpr const char* kStateIdle = "kCharacterStateIdle";
constexpr const char* kStateFull = "kCharacterStateFull";
constexpr const char* kFillTimer = "fillTimer";
constexpr const char* kEmptyTimer = "emptyTimer";
constexpr const char* kSwayX = "circleXTransition";
constexpr const char* kSwayY = "circleYTransition";

/// In the order in which their groups enter the hero.
constexpr std::array kCharacterSheets{&kCharacter3Sheet, &kCharacter0Sheet, &kCharacter1Sheet,
                                      &kCharacter2Sheet};

/// The position in kCharacterSheets.
std::size_t sheetOfLayer(int number) {
    return number <= 3 ? 0 : number <= 8 ? 1 : number <= 12 ? 2 : 3;
}

// Covers half of the gap, but at most kMaxStep: a gap of 100 gives 6.2 and one of 8 gives 4. A gap
// of 0.2 or less is closed in full, because halving alone would leave a tiny rest frame after
// frame, and follow() waits for a step of exactly zero.
double stepTowards(double from, double goal) {
    const double difference = goal - from;
    return std::abs(difference) > kLandingDistance ? std::clamp(difference / 2, -kMaxStep, kMaxStep)
                                                   : difference;
}

/// Moves the object one frame's way and gives that way.
Point chase(DisplayObject& object, Point goal) {
    const Point step{stepTowards(object.x, goal.x), stepTowards(object.y, goal.y)};
    object.translate(step);
    return step;
}

} // namespace

Character::Character(const Context& context, Point start)
    : Group(context.library.display), PlayObject(context) {
    for (std::size_t index = 0; index < kCharacterSheets.size(); ++index) {
        const Sheet& sheet = *kCharacterSheets[index];
        sheetGroups_.at(index) = &add<engine::ImageGroup>(
            display(), library_.images.newImageSheet(sheet.imageSheet(), sheet.sheetInfo()).imageSheet);
    }
    // Goes from tail to head because addLayer() brings what it has filled to the front, so the
    // head ends up on top. The sheet groups must exist by then.
    for (int number = kLayerCount; number >= 1; --number) {
        layers_.at(number - 1) = addLayer(number);
        layer(number).setPosition(start);
    }
    head().id = kBodyIdCharacter;
    library_.engine.physics.addBody(head(), swimmingBody(BodyShape::character));

    target_ = &add<engine::Circle>(display(), start, 10);
    target_->isVisible = false;
}

/// A layer of one image goes into the group of its sheet, which comes to the front: so each sheet's layers
/// are drawn together, tail first, and the head's sheet in front of the rest.
Character::Layer Character::addLayer(int number) {
    const std::size_t sheetIndex = sheetOfLayer(number);
    const Sheet& sheet = *kCharacterSheets.at(sheetIndex);
    engine::ImageGroup& sheetGroup = *sheetGroups_.at(sheetIndex);
    const std::string frame = number == 1 ? "mouth" : fmt::format("body{:02}", number - 1);
    if (number > kLastInflatingLayer) {
        DisplayObject& image = sheetGroup.insert(library_.images.newImage(sheet.frame(frame)));
        sheetGroup.toFront();
        return {&image};
    }

    auto slice = library_.style.newStateImage({.imageSheet = sheet.imageSheet(),
                                               .sheetInfo = sheet.sheetInfo(),
                                               .states = {{kStateIdle, frame}, {kStateFull, frame + "-full"}},
                                               .initialState = kStateIdle});
    if (number != kFinLayer) {
        zq::StateImage& inserted = sheetGroup.insert(std::move(slice));
        sheetGroup.toFront();
        return {&inserted, &inserted};
    }

    // The fins must move with their slice, so this layer is a group of its own, placed directly in
    // the hero. It covers layers 23 to 5, which were added before, and layer 3 then brings its
    // sheet's group in front of it.
    auto& withFins = add<Group>(display());
    zq::StateImage& inserted = withFins.insert(std::move(slice));
    leftFin_ = &addFin(withFins, -1);
    rightFin_ = &addFin(withFins, 1);
    return {&withFins, &inserted};
}

// The side is 1 for the right fin and -1 for the left, and mirrors both place and picture. The
// flapping runs between full and half width and keeps the sign.
DisplayObject& Character::addFin(Group& layer, double side) {
    DisplayObject& fin = layer.insert(library_.images.newImage(kCharacter0Sheet.frame("fin")));
    fin.setReference(kFinRoot);
    fin.setPosition({side * kFinStart.x, kFinStart.y});
    fin.xScale = side;
    startTransition(fin, {.xScale = side / 2,
                          .time = 200ms,
                          .loopCount = zq::kLoopForever,
                          .loopDirection = engine::LoopDirection::bounce});
    return fin;
}

void Character::onStart() {
    startAutoUpdate();
    startCircularLoop();
    inflation_.resetState();
}

void Character::onStop() {
    stopAutoUpdate();
    stopMoveSoundLoop();
}

void Character::setTarget(Point target) {
    target_->setPosition(target);
    // Legs still running would pull the target back to the old circle. The flag lets follow()
    // start a new one when the head has arrived.
    stopCircularLoop();
    isSwayDue_ = true;
}

void Character::startAutoUpdate() {
    frameListener_ =
        library_.runtime.bus.addEventListener(engine::kFrameEvent, *this, [this](const auto&) { follow(); });
}

void Character::follow() {
    // The head goes first, so every later layer aims at where the one before it stands after this
    // frame's step.
    const Point headStep = chase(head(), target());
    for (int number = 2; number <= kLayerCount; ++number)
        chase(layer(number), layer(number - 1).position());

    if (headStep.length() >= kMaxStep)
        startMoveSoundLoop();
    else
        stopMoveSoundLoop();

    // The flag is cleared only when the head stands still. So a circle starts at most once for
    // each setTarget(), and not again if the head rests for a frame while swaying.
    if (headStep == Point{} && std::exchange(isSwayDue_, false))
        startCircularLoop();
}

void Character::startCircularLoop() {
    swayLeg(0, library_.runtime.random.uniform() > 0.5);
}

void Character::stopCircularLoop() {
    cancelTransition(kSwayX);
    cancelTransition(kSwayY);
}

/// A leg is a quarter circle: one axis slows down on a sine while the other speeds up.
void Character::swayLeg(int leg, bool isClockwise) {
    // The four offsets add up to zero, so the target returns to where it began. Clockwise from (0,
    // 0) it passes (20, 20), (0, 40) and (-20, 20), a circle of radius 20 around (0, 20).
    constexpr std::array<Point, 4> kClockwiseLegs{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    const Point goal = target() + kClockwiseLegs.at(leg) * kSwayRadius;
    const engine::Easing xEasing = (leg % 2 == 0) == isClockwise ? zq::easing::outSine : zq::easing::inSine;
    // Adding 3 modulo 4 steps back by one, so the other direction runs through legs 0, 3, 2, 1.
    const int next = (leg + (isClockwise ? 1 : 3)) % 4;

    // y goes first so that it has arrived when x starts the next leg. Otherwise the circle would creep.
    startTransition(kSwayY, *target_,
                    {.y = goal.y, .time = kSwayLegTime, .transition = zq::easing::mirror(xEasing)});
    startTransition(
        kSwayX, *target_,
        {.x = goal.x, .time = kSwayLegTime, .transition = xEasing, .onComplete = [this, next, isClockwise] {
             swayLeg(next, isClockwise);
         }});
}

void Character::startMoveSoundLoop() {
    if (!std::exchange(didStartSoundLoop_, true))
        playMoveSound();
}

void Character::stopMoveSoundLoop() {
    if (std::exchange(didStartSoundLoop_, false))
        library_.audio.stopGroup(kMoveSoundGroup);
}

void Character::playMoveSound() {
    // The loop is a chain of single plays. The flag ends it after stopMoveSoundLoop(), and the
    // check of completed keeps a sound that was cut off from starting a second chain if a new loop
    // has set the flag meanwhile.
    const auto playNext = [this](const engine::SoundCompletion& sound) {
        if (sound.completed && didStartSoundLoop_)
            playMoveSound();
    };
    library_.audio.playSound(kSFXMove, {.onComplete = {*this, playNext}});
}

// Leaving a state stops its sweep, because two sweeps at once would swap the same layers back and
// forth. Inflating runs from head to tail and deflating from tail to head, in 22 steps of 10 ms,
// about 220 ms.
Character::Inflation::Definition Character::inflationDefinition() {
    using enum CharacterState;
    const auto inflate = [this] {
        fillFrom(1);
        library_.audio.playSound(kSFXInflate);
    };
    // clang-format off
    return {.initialState = idle, .states = {
        {idle, {.onEnter = [this] { emptyFrom(kLayerCount); },
                .onExit = [this] { stopTimer(kEmptyTimer); },
                .transitionTable = {{full, full}}}},
        {full, {.onEnter = inflate,
                .onExit = [this] { stopTimer(kFillTimer); },
                .transitionTable = {{idle, idle}}}},
    }};
    // clang-format on
}

void Character::fillFrom(int number) {
    showLayer(number, CharacterState::full);
    if (number < kLayerCount)
        startTimer(kFillTimer, kLayerInterval, [this, number] { fillFrom(number + 1); });
}

void Character::emptyFrom(int number) {
    showLayer(number, CharacterState::idle);
    if (number > 1)
        startTimer(kEmptyTimer, kLayerInterval, [this, number] { emptyFrom(number - 1); });
}

void Character::showLayer(int number, CharacterState state) {
    zq::StateImage* const slice = layers_.at(number - 1).slice;
    if (!slice)
        return;
    const bool isFull = state == CharacterState::full;
    slice->setImageState(isFull ? kStateFull : kStateIdle);
    // Each layer gets its own draw, so the inflated body looks uneven: 0.25 gives -7.5 degrees.
    if (number >= kFirstTiltedLayer)
        slice->rotation = isFull ? (library_.runtime.random.uniform() - 1) * kMaxTilt : 0;
    if (number == kFinLayer) {
        rightFin_->x = isFull ? kFinFullX : kFinIdleX;
        leftFin_->x = -rightFin_->x;
    }
}

} // namespace game
