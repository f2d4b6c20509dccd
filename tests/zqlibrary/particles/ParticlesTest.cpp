/*
 * Checks the particle system frame by frame: births, motion, fading, fields, listeners, sounds and
 * console messages. The clock is driven by step() and wait(), with 60 steps to the second, so the
 * expected positions and counts can be worked out exactly. Tests usually describe a type, pass it
 * through coin() for a picture, create an emitter of the same name and burst it, then read the
 * particles back by slot. CleanUp() stops the automatic update, so startOver() must switch it on
 * again between cases.
 */
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "support/Gallery.h"
#include "support/LibraryRig.h"
#include "zqlibrary/media/Images.h"
#include "zqlibrary/particles/ZQParticles.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The middle of the 480 by 320 stage.
constexpr Point kCenter{240, 160};
// For values that should match but for rounding; IsAt allows a thousandth of a unit.
constexpr double kClose = 1e-6;

MATCHER_P(IsAt, expected, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return (arg - expected).length() < 1e-3;
}

class ParticlesTest : public testing::Test, public support::LibraryRig {
protected:
    ZQParticles& particles = make<ZQParticles>(engine(), library().images);
    const LoadedSheet sheet =
        library().images.newImageSheet("assets/ScreenGame/Spawn-sheet.png", "assets.ScreenGame.Spawn-sheet");

    // The console is emptied because several tests compare its whole content and must not see
    // lines from the setup.
    ParticlesTest() {
        particles.StartAutoUpdate();
        console.clear();
    }

    // Adds a picture to a type whose other fields the test has chosen. The type points into the
    // fixture's sheet, so that sheet has to outlive it.
    ParticleType coin(ParticleType type = {}) const {
        type.ImageSheet = sheet.imageSheet;
        type.SheetInfo = &sheet.sheetInfo;
        type.frames = {"coin_00"};
        return type;
    }

    /// An emitter with one type of the same name, which emits for a second.
    void create(std::string_view name, ParticleType type, double rate = 1,
                EmitterOptions options = {kCenter.x, kCenter.y}) {
        // The order counts: attaching is refused with a console line unless both the emitter and
        // the type exist.
        particles.CreateParticleType(name, std::move(type));
        particles.CreateEmitter(name, options);
        particles.AttachParticleType(name, name, rate, 1s, 0ms);
    }

    /// Emits the emitter's whole number at once; the newborn have had one step.
    void burst(std::string_view name) {
        // The whole number is rate times duration, so create()'s default of 1 a second for 1 s
        // gives one particle.
        particles.StartEmitter(name, true);
        step();
    }

    /// One new particle in an otherwise empty system.
    Handle<engine::Drawable> single(ParticleType type, EmitterOptions options = {kCenter.x, kCenter.y}) {
        // Also frees the name "one", since creating a type or an emitter under a name in use is
        // refused.
        startOver();
        create("one", coin(std::move(type)), 1, options);
        burst("one");
        // The handle turns false once the drawable is destroyed, which is how tests notice a
        // particle's death.
        return live().at(0)->object;
    }

    void startOver() {
        particles.CleanUp();
        particles.StartAutoUpdate();
    }

    // Slots count from 1 and may have gaps where particles were deleted, so empty ones are skipped
    // and the result is in slot order.
    std::vector<Particle*> live() {
        std::vector<Particle*> found;
        for (int slot = 1; slot <= particles.GetMaxParticles(); ++slot)
            if (Particle* particle = particles.GetParticle(slot))
                found.push_back(particle);
        return found;
    }
};

TEST_F(ParticlesTest, AnEmitterEmitsAtItsRateThroughItsWindowAndThenEnds) {
    particles.CreateParticleType("bubble", coin({.lifeTime = 4s}));
    // It has no types to emit, so with autoDestroy it is gone soon after its start.
    particles.CreateEmitter("idle", {.autoDestroy = true});
    particles.CreateEmitter("burst", {.x = 9, .y = 9});
    // 150 a second for 900 ms after a delay of 100 ms. The first frame of the window yields 150 /
    // 60 = 2.5, so two are born and a half is carried over.
    particles.AttachParticleType("burst", "bubble", 150, 900ms, 100ms);
    particles.StartEmitter("idle");
    particles.StartEmitter("burst");
    wait(100ms);
    EXPECT_THAT(live(), IsEmpty());
    EXPECT_FALSE(particles.GetEmitter("idle"));

    step();
    EXPECT_EQ(live().size(), 2);
    particles.ChangeEmissionRate("burst", "bubble", 30); // half a particle is waiting
    // The new rate gives half a particle a frame, which together with the carried half makes the
    // third.
    step();
    EXPECT_EQ(live().size(), 3);
    wait(2s);
    // The window of 900 ms is 54 frames. After the first two, some 52 remain at half a particle
    // each, which makes 26, the same as 53 / 2 in whole numbers.
    EXPECT_EQ(live().size(), 3 + 53 / 2);
    EXPECT_EQ(particles.EmitterIsActive("burst"), false);

    wait(3s);
    EXPECT_EQ(particles.CountParticles(), 0);
    // The range of slots shrinks as particles die, here down to 1, whereas ClearParticles() takes
    // it to 0.
    EXPECT_EQ(particles.GetMaxParticles(), 1);
    EXPECT_EQ(stage().numChildren(), 1) << "only the emitter is left";
}

TEST_F(ParticlesTest, ALoopingOneShotBurstsInEveryFrameAndRefillsTheLowestSlots) {
    // One burst is 2.5 particles, cut to 2. Looping repeats it in each of the three frames, which
    // gives 6; carried halves would have made it 7.
    create("a", coin(), 2.5, {.loop = true});
    burst("a");
    step(2);
    EXPECT_EQ(particles.CountParticles(), 6);

    // Deleting slot 3 twice and slot 99, which does not exist, must do no harm.
    for (const int slot : {5, 1, 3, 3, 99})
        particles.DeleteParticle(slot);
    step();
    // The next burst of two goes into slots 1 and 3, the lowest free ones, so slot 5 stays empty.
    EXPECT_TRUE(particles.GetParticle(1) && particles.GetParticle(3) && !particles.GetParticle(5));

    create("b", coin());
    particles.AttachParticleType("a", "b", 100, 1s, 0ms);
    particles.DetachParticleTypes("a", "a");
    burst("b");
    // Clearing by name spares the particle of the other emitter; clearing without a name then
    // takes that one too.
    particles.ClearParticles("a");
    ASSERT_EQ(live().size(), 1);
    EXPECT_EQ(live()[0]->emitterName, "b");
    particles.ClearParticles();
    EXPECT_EQ(particles.GetMaxParticles(), 0);
}

TEST_F(ParticlesTest, ShapesPlaceTheBirthsAndScaleWithTheEmitter) {
    // The radius of 20 doubles with the emitter's scale to 40, so a shape spans 80. The nearest
    // birth tells a ring, which is filled only at its edge, from a disc, which reaches its middle.
    const struct {
        EmissionShape shape;
        double rotation;
        Size extent;
        double nearest;
    } cases[] = {{EmissionShape::point, 0, {0, 0}, 0},
                 {EmissionShape::line, 0, {80, 0}, 0},
                 {EmissionShape::line, 90, {0, 80}, 0},
                 {EmissionShape::ring, 0, {80, 80}, 40},
                 {EmissionShape::disc, 0, {80, 80}, 0}};
    for (const auto& c : cases) {
        startOver();
        create("a", coin({.emissionShape = c.shape, .emissionRadius = 20, .xOffset = 5}), 500,
               {kCenter.x, kCenter.y, c.rotation});
        particles.SetEmitterScale("a", 2);
        EXPECT_EQ(particles.GetEmitterScale("a"), 2);
        burst("a");
        // The offset of 5 doubles with the scale too, but does not turn with the emitter: the
        // middle stays to the right even for the line rotated by 90.
        const Point middle = kCenter + Point{10, 0};
        Bounds covered = Bounds::around(middle, {});
        // Starts beyond any distance a birth can have.
        double nearest = 1000;
        for (const Particle* particle : live()) {
            const Point position = particle->object->position();
            covered = covered.united(Bounds::around(position, {}));
            nearest = std::min(nearest, (position - middle).length());
            ASSERT_LE((position - middle).length(), 40 + kClose);
        }
        // The births are random, so 500 of them come close to the ends without quite reaching
        // them.
        EXPECT_NEAR(covered.width(), c.extent.width, 6);
        EXPECT_NEAR(covered.height(), c.extent.height, 6);
        EXPECT_NEAR(nearest, c.nearest, 1);
    }
}

TEST_F(ParticlesTest, ACustomShapeGivesPlacesAndAnglesInTheEmittersParent) {
    create("a", coin(), 30, {.x = 10, .y = 20, .rotation = 90});
    Group& parent = stage().add<Group>(display());
    parent.setPosition({100, 100});
    // The parent's own position of (100, 100) must not show in the births, since they are placed
    // in its coordinates and become its children.
    parent.insert(*particles.GetEmitter("a"));
    // A segment is a length and an angle, and the path starts at the emitter. Turned by the
    // emitter's 90 degrees, the first leads 50 down from (10, 20) to (10, 70). With cornersOnly
    // the births sit where a segment begins and take its angle: 90 + 0 and 90 + 90. The end of the
    // last segment gives none.
    particles.DefineEmissionShape("a", {.segments = {{50, 0}, {30, 90}}, .cornersOnly = true});
    burst("a");
    // The set folds the 30 births into the distinct places, and rounding hides the noise of the
    // trigonometry.
    std::set<std::array<long, 3>> births;
    for (const Particle* particle : live()) {
        const DisplayObject& object = *particle->object;
        births.insert({std::lround(object.x), std::lround(object.y), std::lround(object.rotation)});
        EXPECT_EQ(object.parent(), &parent);
    }
    EXPECT_THAT(births, ElementsAre(ElementsAre(10, 20, 90), ElementsAre(10, 70, 180)));

    particles.DeleteEmissionShape("a");
    particles.ClearParticles();
    // Without its shape the emitter gives birth at its own position again.
    burst("a");
    for (const Particle* particle : live())
        EXPECT_THAT(particle->object->position(), IsAt(Point{10, 20}));
}

TEST_F(ParticlesTest, AnEmitterFollowsItsTargetAcrossGroupsWhileThatLives) {
    Group& ship = stage().add<Group>(display());
    ship.setScale(2);
    Group& nozzle = ship.add<Group>(display());
    nozzle.setPosition({50, 40});
    nozzle.rotation = 30;
    create("a", coin());
    // The nozzle is at (100, 80) on the stage, as the ship doubles (50, 40). The offset is doubled
    // as well but not turned, which gives (110, 80), and the rotation is 30 + 15.
    particles.SetEmitterTarget("a", &nozzle, {.followRotation = true, .rotationOffset = 15, .xOffset = 5});
    burst("a");
    // Takes the nozzle along with the ship. The emitter then keeps its last place and angle, so
    // slot 2 matches slot 1.
    ship.removeSelf();
    burst("a");
    for (const int slot : {1, 2}) {
        EXPECT_THAT(particles.GetParticle(slot)->object->position(), IsAt(Point{110, 80}));
        EXPECT_EQ(particles.GetParticle(slot)->object->rotation, 45);
    }
}

TEST_F(ParticlesTest, MotionFollowsTheType) {
    // Thirty steps are half a second, so a speed of 100 travels 50. In the first case the rotation
    // is the emitter's 90, plus 5, plus half of 20. Directions count from straight up when the
    // emitter's rotation is used, but from the right when it is not, which is why 90 leads down in
    // the second case.
    const struct {
        ParticleType type;
        Point travelled; ///< in 30 steps, from an emitter that points to the right
        double rotation;
    } cases[] = {
        {{.velocityStart = 100, .rotationStart = 5, .rotationChange = 20}, {50, 0}, 105},
        {{.velocityStart = 100, .directionStart = 90, .useEmitterRotation = false}, {0, 50}, 0},
        {{.velocityStart = 100, .velocityChange = -1}, {100 * (1 - std::pow(59.0 / 60, 30)), 0}, 90},
        {{.weight = 1, .autoOrientation = true}, {0, 980.0 * (29 * 30 / 2.0) / 3600}, -180},
        {{.velocityStart = 100, .xOffset = 80, .faceEmitter = true}, {30, 0}, -90},
    };
    for (const auto& c : cases) {
        // With a velocityChange of -1 each step keeps 59/60 of the speed, which sums to about
        // 39.6. Gravity adds 980 / 60 to the speed after a step's move, so the first step does not
        // fall and the sum runs over 0 to 29.
        const auto object = single(c.type, {kCenter.x, kCenter.y, 90});
        step(29);
        // With faceEmitter the particle is born 80 to the right and flies back towards the
        // emitter, so 80 - 50 leaves 30.
        EXPECT_THAT(object->position() - kCenter, IsAt(c.travelled));
        EXPECT_NEAR(object->rotation, c.rotation, kClose);
    }
}

TEST_F(ParticlesTest, RandomMotionTurnsSuddenlyOrSmoothlyAtTheSameSpeed) {
    // In thirty steps, half a second, a sudden turn comes in 4 of them at an interval of 100 ms,
    // while smooth turning changes the speed's direction in every one.
    for (const auto& [mode, framesThatTurn] :
         {std::pair{RandomMotion::sudden, 4}, {RandomMotion::smooth, 30}}) {
        single({.velocityStart = 100,
                .randomMotionMode = mode,
                .randomMotionInterval = 100ms,
                .randomMotionAmount = 90});
        int turns = 0;
        for (int frame = 0; frame < 30; ++frame) {
            const Point before = live()[0]->speed;
            step();
            turns += live()[0]->speed != before;
        }
        EXPECT_EQ(turns, framesThatTurn);
        // Speeds are held per millisecond: 100 units a second are 0.1. Turning must not change the
        // length.
        EXPECT_NEAR(live()[0]->speed.length(), 0.1, kClose);
    }
}

TEST_F(ParticlesTest, FadingOrShrinkingAwayKillsAndLiveParticlesFollowTheirType) {
    auto object = single({.alphaStart = 0,
                          .alphaMax = 0.6,
                          .fadeInSpeed = 1,
                          .fadeOutSpeed = -1,
                          .fadeOutDelay = 1s,
                          .lifeTime = 9s,
                          .colorStart = {100, 100, 100},
                          .colorChange = {60, 900, -900}});
    // With the step in burst() this is a full second. Red has gained its 60, while green and blue
    // would have run past the range and are held at 255 and 0.
    step(59);
    EXPECT_EQ(object->alpha, 0.6);
    EXPECT_NEAR(object->fillColor.r, 160, kClose);
    EXPECT_THAT((std::array{object->fillColor.g, object->fillColor.b}), ElementsAre(255, 0));
    particles.SetParticleProperty("one", &ParticleType::fadeOutSpeed, -2);
    wait(250ms);
    // The changed speed already applies to the living particle: 0.6 - 2 * 0.25 = 0.1. At the old
    // speed it would be 0.35.
    EXPECT_NEAR(object->alpha, 0.1, kClose);
    wait(100ms);
    // The remaining 0.1 takes 50 ms to fade, and reaching nothing ends the particle long before
    // its 9 s are over.
    EXPECT_FALSE(object);

    object = single(
        {.scaleInSpeed = 9, .scaleMax = 2, .scaleOutSpeed = -4, .scaleOutDelay = 500ms, .lifeTime = 9s});
    step(29);
    EXPECT_EQ(object->xScale, 2);
    // Shrinking starts at 500 ms and takes another 500 ms from 2 to 0 at 4 a second. After 59
    // steps a little is left, and the sixtieth ends the particle.
    step(29);
    EXPECT_TRUE(object);
    step();
    EXPECT_FALSE(object);

    // A scale of 0 is raised to a tiny one.
    EXPECT_EQ(single({.scaleStart = 0})->yScale, 0.0001);
}

TEST_F(ParticlesTest, AtTheScreensEdgeItBouncesDiesOrFliesOn) {
    const ParticleType bouncing{.velocityStart = 600, .bounceX = true, .bounciness = 0.5};
    auto object = single(bouncing, {455, 100, 90});
    // At 10 units a frame, four frames of free flight would reach 495. The particle turns back at
    // the right edge, 480, with half its speed.
    step(3);
    EXPECT_THAT(object->position(), IsAt(Point{470, 100}));

    // bounceX covers the sides only: flying up from 15 by 10 a frame, the particle is at -5 after
    // two frames and dies.
    object = single(bouncing, {100, 15, 0});
    step();
    EXPECT_FALSE(object);

    object = single({.velocityStart = 600, .bounceX = true, .killOutsideScreen = false}, {100, 15, 0});
    // The same flight with killOutsideScreen off goes on to 15 - 40 = -25.
    step(3);
    EXPECT_THAT(object->position(), IsAt(Point{100, -25}));
}

TEST_F(ParticlesTest, FrozenTimeIsLeftOutAndOnlyTheCallerWakesTheCallersFreeze) {
    const auto object = single({.velocityStart = 60});
    particles.Freeze();
    // The engine's resume must not end the freeze that was made by the caller before it.
    engine().suspend();
    engine().resume();
    particles.StartEmitter("one");
    wait(10s);
    EXPECT_THAT(
        console,
        ElementsAre(
            "!!! Particles.StartEmitter(): CANNOT START EMITTER WHILE SYSTEM IS FROZEN. RESUME FIRST!"));
    particles.WakeUp();
    particles.timeScale = 0.5;
    step(58);
    // One step at full speed in single() and 58 at half speed make 1 + 29 = 30 units, and the 10 s
    // spent frozen add nothing.
    EXPECT_THAT(object->position(), IsAt(kCenter - Point{0, 30}));
    step(2);
    // Sixty-one steps have passed outside the freeze, just over the default lifetime of one
    // second.
    EXPECT_FALSE(object) << "lifetimes ignore the time scale";

    engine().suspend();
    // A freeze asked for while the engine is already suspended does end with the resume, unlike
    // the one above.
    particles.Freeze();
    EXPECT_TRUE(particles.isFrozen());
    engine().resume();
    EXPECT_FALSE(particles.isFrozen());
}

TEST_F(ParticlesTest, AfterACleanUpNothingRunsAndTheIdleTimeIsNotOneLongStep) {
    const auto object = single({});
    particles.CleanUp();
    EXPECT_FALSE(object);
    wait(5s);
    create("one", coin(), 60);
    particles.StartEmitter("one");
    // No update runs by itself now, because CleanUp() stopped it and the test does not start it
    // again.
    step(3);
    EXPECT_THAT(live(), IsEmpty());
    particles.Update();
    // Three frames at 60 a second give three births. If the 5 s of idling were counted too, the
    // emission window would be long over.
    EXPECT_EQ(particles.CountParticles(), 3);
}

TEST_F(ParticlesTest, EachSourceMakesItsKindOfObject) {
    // Null when nothing was born. The pointer is good until the next call, whose startOver()
    // destroys the object.
    const auto born = [&](ParticleType type) {
        startOver();
        create("a", std::move(type));
        burst("a");
        return live().empty() ? nullptr : live()[0]->object.get();
    };
    const std::vector<engine::SpriteSequence> sequences{{"first", {1, 2}}, {"second", {3, 4}}};
    // A type with a SpriteSet needs the sprite interface set by UseSpriteAPI(), without which
    // nothing is born.
    const ParticleType legacy{.SpriteSet =
                                  std::make_shared<SpriteSet>(SpriteSet{sheet.imageSheet, sequences}),
                              .animSequence = "second"};

    EXPECT_TRUE(dynamic_cast<engine::Sprite&>(*born(coin({.AnimationInfo = sequences}))).isPlaying());
    // An xReference of 5 on an image 10 wide puts its right edge, not its middle, on the emitter
    // at x = 240.
    EXPECT_EQ(born({.imagePath = {"Icon.png"}, .imageWidth = 10, .xReference = 5})->contentBounds(),
              (Bounds{230, 152, 240, 168}));
    const auto& text = dynamic_cast<engine::Text&>(*born({.text = "+1", .textColor = {1, 2, 3}}));
    EXPECT_EQ(text.text(), "+1");
    EXPECT_EQ(text.fillColor, (Color{1, 2, 3}));

    EXPECT_FALSE(born({}));
    EXPECT_FALSE(
        born({.ImageSheet = sheet.imageSheet, .SheetInfo = &sheet.sheetInfo, .frames = {"missing"}}));
    EXPECT_FALSE(born(legacy));
    const std::string rule(56, '-');
    // The framed message comes from the legacy type alone; the types without a source and with a
    // missing frame fail silently.
    EXPECT_THAT(
        console,
        ElementsAre(rule,
                    "!!! Particles.Update(): SPRITE API NOT SET! USE UseSpriteAPI() TO SET A REFERENCE!",
                    rule));

    LegacySpriteAPI api(display());
    particles.UseSpriteAPI(&api);
    const auto& sprite = dynamic_cast<engine::Sprite&>(*born(legacy));
    EXPECT_EQ(sprite.sequence(), "second");
    EXPECT_TRUE(sprite.isPlaying());
}

TEST_F(ParticlesTest, ATapListenerMayRemoveItsParticle) {
    single({.TapListener = {*this, [](const engine::TapEvent& tap) {
                                tap.target->removeSelf();
                                return true;
                            }}});
    // The type has no speed, so the particle is still at the centre. Its listener destroys the
    // object that the tap is being delivered to, and the count must follow.
    tap(kCenter);
    EXPECT_EQ(particles.CountParticles(), 0);
}

TEST_F(ParticlesTest, TheSoundPlaysOnceAStartAfterItsDelay) {
    create("a", coin());
    particles.SetEmitterSound("a", engine().audio.loadSound("assets/Sounds/snd_shop_button_buy.mp3"), 100ms,
                              true);
    particles.StartEmitter("a");
    wait(100ms);
    // The sound starts on a later frame than the one in which the delay of 100 ms runs out.
    EXPECT_FALSE(engine().audio.isActive(1));
    step(3);
    EXPECT_TRUE(engine().audio.isActive(1));
    // Taking the types off the emitter silences its sound as well.
    particles.DetachParticleTypes("a");
    EXPECT_FALSE(engine().audio.isActive(1));

    particles.AttachParticleType("a", "a", 1, 1s, 0ms);
    particles.StartEmitter("a");
    wait(1s);
    EXPECT_EQ(traced("sound").size(), 1);
}

// Halfway out in a field of radius 100 the strength of 3 counts as 1.5, except for steering, which
// sets the speed to 3 / 1000 in the field's direction. Repelling turns the speed round at the
// bounciness of 0.5. The killing field has another fxID than the particle and leaves it alone.
TEST_F(ParticlesTest, FieldsChangeTheSpeedOfMatchingParticles) {
    // The particle flies left at 0.06 units a millisecond and is 50 right of the field's centre when it acts.
    const struct {
        FXFieldOptions field;
        Point speed;
    } cases[] = {
        {{FXMode::attract}, {-0.06 - 50 * 1.5 / 1500, 0}},         {{FXMode::repel}, {0.03, 0}},
        {{FXMode::push}, {-0.06 + 0.06 * 1.5 / 1500, 1.5 / 1500}}, {{FXMode::steer}, {0, 0.003}},
        {{.mode = FXMode::kill, .fxID = 7}, {-0.06, 0}},
    };
    for (const auto& c : cases) {
        const auto object = single({.velocityStart = 60, .directionStart = -90, .bounciness = 0.5});
        // Two steps of one unit each bring the particle from the centre to 2 left of it, hence 52
        // for a distance of 50.
        particles.CreateFXField("f", {c.field.mode, kCenter.x - 52, kCenter.y, 3, 100, false, c.field.fxID});
        // At 180 the field points down, so push and steer act along y.
        particles.GetFXField("f")->rotation = 180;
        step();
        // Speeds per millisecond are tiny, so both sides are scaled up to make IsAt's tolerance
        // tight enough, 1e-7 on the speed itself.
        EXPECT_THAT(live().at(0)->speed * 1e4, IsAt(c.speed * 1e4)) << static_cast<int>(c.field.mode);
    }

    // The last case left its killing field in place. With fxID 0 it applies to this particle, but
    // only once it is enabled.
    particles.GetFXField("f")->fxID = 0;
    particles.EnableFXField("f", false);
    step();
    EXPECT_EQ(live().size(), 1);
    particles.EnableFXField("f", true);
    step();
    EXPECT_THAT(live(), IsEmpty());
}

TEST_F(ParticlesTest, PhysicsParticlesAreMovedByTheWorldAndPushedByFields) {
    engine().physics.start();
    const ParticleType type{.velocityStart = 60,
                            .rotationChange = 60,
                            .PhysicsMaterial = engine::Fixture{.radius = 10},
                            .PhysicsProperties = engine::BodyOptions{.gravityScale = 0}};
    const auto object = single(type);
    step(10);
    // The world moves the body from the step after its birth, so eleven steps give ten units; a
    // particle without physics has moved in its first step already.
    EXPECT_THAT(object->position(), IsAt(kCenter - Point{0, 10}));
    EXPECT_NEAR(object->rotation, 10, 1e-3);

    // Each field lies to the particle's left and points to the right.
    for (const auto& [mode, sign] :
         {std::pair{FXMode::attract, -1}, {FXMode::repel, 1}, {FXMode::push, 1}, {FXMode::steer, 1}}) {
        single(type);
        particles.CreateFXField("f", {mode, kCenter.x - 50, kCenter.y, 5, 100});
        particles.GetFXField("f")->rotation = 90;
        step(2);
        // The particle flies straight up, so sideways speed can only come from the field.
        // Attracting pulls left, the others drive right, and the sign folds both into one check.
        EXPECT_GT(live().at(0)->body->linearVelocity().x * sign, 1) << static_cast<int>(mode);
    }
}

TEST_F(ParticlesTest, ListenersHearOfEnteringLeavingAndDying) {
    // Gathers field and death events in one list, so their order is checked as well.
    std::vector<std::string> heard;
    create("a", coin({.velocityStart = 120}));
    create("silent", coin());
    particles.SetEmitterListener("a", *this, [&](const ParticleKilledEvent& event) {
        heard.push_back(event.typeName + " of " + event.emitterName + " died in " +
                        std::to_string(event.particleIndex));
        // At 2 units a frame, 122 is 61 frames: death comes in the first frame past the lifetime
        // of one second.
        EXPECT_THAT(event.position, IsAt(kCenter - Point{0, 122}));
    });
    // Strength 0 leaves the flight alone, so the field serves as a mere detector between y = 80
    // and y = 120.
    particles.CreateFXField("gate", {.x = kCenter.x, .y = 100, .strength = 0, .radius = 20});
    particles.AddFXListener("gate", *this, [&](const FXFieldEvent& event) {
        heard.push_back(event.particleType + (event.phase == FXPhase::enter ? " entered " : " left ") +
                        event.name);
    });
    // Bursts first and so takes slot 1, which makes the reported index 2. It has no listener, and
    // its death must not show up.
    burst("silent");
    burst("a");
    wait(2s);
    EXPECT_THAT(heard, ElementsAre("a entered gate", "a left gate", "a of a died in 2"));

    heard.clear();
    particles.RemoveFXListener("gate");
    burst("a");
    wait(900ms);
    // Comes before the second is over. Particles that are cleared away are not reported as killed.
    particles.ClearParticles();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ParticlesTest, AListenerMayDeleteAnything) {
    // A handle, because one of the deletions destroys the group while the test still refers to it.
    Handle<Group> parent;
    // Each runs inside a listener, that is, while the system is in the middle of going through its
    // particles, fields or emitters. Update() is among them to check that it can be entered again
    // from there.
    const std::function<void()> deletions[] = {
        [&] { particles.DeleteParticleType("a"); },
        [&] { particles.DeleteEmitter("a"); },
        [&] { particles.DeleteFXField("first"); },
        [&] { particles.DeleteFXField("second"); },
        [&] { particles.DeleteParticle(1); },
        [&] { particles.ClearParticles(); },
        [&] { particles.CleanUp(); },
        [&] { particles.Update(); },
        [&] { parent->removeSelf(); },
    };
    for (const auto& deletion : deletions) {
        for (const bool fromField : {true, false}) {
            startOver();
            // Five particles, so that others are still to be handled when the first one's listener
            // deletes something. They live 100 ms, so the wait below covers their death where the
            // deletion spares them.
            create("a", coin({.lifeTime = 100ms}), 5);
            parent = stage().add<Group>(display());
            parent->insert(*particles.GetEmitter("a"));
            for (const char* name : {"first", "second"})
                particles.CreateFXField(name, {.x = kCenter.x, .y = kCenter.y, .radius = 50});
            int calls = 0;
            const auto listener = [&](const auto&) {
                // Acts on the first call alone; the deletion can cause further events, and
                // repeating it from those would nest without need.
                if (++calls == 1)
                    deletion();
            };
            if (fromField)
                particles.AddFXListener("first", *this, listener);
            else
                particles.SetEmitterListener("a", *this, listener);
            burst("a");
            wait(200ms);
            // Without a call the deletion has not run and the checks below would prove nothing.
            EXPECT_GT(calls, 0);
            EXPECT_THAT(live(), IsEmpty());
            EXPECT_LE(parent ? parent->numChildren() : 0, 1) << "only the emitter may be left";
        }
    }
}

TEST_F(ParticlesTest, ParticlesOutliveTheirTypeAndEmitterButAnEmitterStopsWithItsGroup) {
    const auto object = single({.velocityStart = 60});
    particles.DeleteParticleType("one");
    particles.DeleteEmitter("one");
    // With the step in single() these are ten steps of one unit, made after both the type and the
    // emitter are gone for nine of them.
    step(9);
    EXPECT_THAT(object->position(), IsAt(kCenter - Point{0, 10}));

    create("a", coin(), 60, {.loop = true});
    particles.StartEmitter("a");
    // Destroys the emitter's group while the emitter is looping. Its name stays known, so
    // EmitterIsActive() gives false instead of no value, and DeleteEmitter() prints no refusal.
    stage().removeChildren();
    step();
    EXPECT_EQ(particles.CountParticles(), 0);
    EXPECT_EQ(particles.EmitterIsActive("a"), false);
    particles.DeleteEmitter("a");
    EXPECT_THAT(console, IsEmpty());
}

TEST_F(ParticlesTest, RefusalsPrintALineAndChangeNothing) {
    create("a", coin());
    particles.CreateFXField("a");
    // Pairs a call with the text expected after the common prefix. The method named in the text is
    // often not the one called: AttachParticleType reports as AddParticleType, for example. The
    // type name "{}" checks that names are printed as they are and not taken for a format's
    // placeholder.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { particles.CreateParticleType("a", {}); },
         "CreateParticleType(): PARTICLE TYPE 'a' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE."},
        {[&] { particles.CreateEmitter("a"); },
         "CreateEmitter(): EMITTER 'a' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE."},
        {[&] { particles.CreateFXField("a"); },
         "CreateFXField(): FX FIELD 'a' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE."},
        {[&] { particles.AttachParticleType("a", "a", 9, 1s, 0s); },
         "AddParticleType(): PARTICLE TYPE 'a' ALREADY ATTACHED TO EMITTER 'a'."},
        {[&] { particles.AttachParticleType("a", "{}", 9, 1s, 0s); },
         "AddParticleType(): PARTICLE TYPE '{}' NOT FOUND."},
        {[&] { particles.DeleteParticleType("x"); },
         "DeleteEmitter(): COULD NOT DELETE PARTICLE TYPE 'x' (NOT FOUND)"},
        {[&] { particles.SetEmitterTarget("x"); }, "FollowTarget(): EMITTER 'x' NOT FOUND."},
        {[&] { particles.StopEmitter("x"); }, "StopEmitter(): EMITTER 'x' NOT FOUND!"},
        {[&] { EXPECT_FALSE(particles.EmitterIsActive("x").has_value()); },
         "EmitterIsActive(): COULD NOT FIND EMITTER 'x'"},
        {[&] { particles.SetEmitterSound("a", nullptr, 0ms, true); },
         "SetEmitterSound(): COULD NOT FIND EMITTER 'a' OR MISSING SOUND ID."},
        {[&] { particles.StartEmitter("x"); }, "StartEmitter(): EMITTER 'x' NOT FOUND!"},
        {[&] { particles.DeleteEmitter("x"); }, "DeleteEmitter(): COULD NOT DELETE EMITTER 'x' (NOT FOUND)"},
        {[&] { particles.AttachParticleType("x", "a", 9, 1s, 0s); },
         "AddParticleType(): EMITTER 'x' NOT FOUND."},
        {[&] { particles.DetachParticleTypes("x"); }, "RemoveParticleType(): EMITTER 'x' NOT FOUND."},
        {[&] { particles.ChangeEmissionRate("x", "a", 9); }, "SetEmissionRate(): EMITTER 'x' NOT FOUND."},
        {[&] { particles.SetEmitterScale("x", 2); }, "SetEmitterScale(): COULD NOT FIND EMITTER 'x'"},
        {[&] { EXPECT_FALSE(particles.GetEmitterScale("x").has_value()); },
         "GetEmitterScale(): COULD NOT FIND EMITTER 'x'"},
        {[&] { particles.SetEmitterListener("x"); }, "SetEmitterListener(): COULD NOT FIND EMITTER 'x'"},
        {[&] { particles.DefineEmissionShape("x", {}); }, "AddCustomEmissionShape(): EMITTER 'x' NOT FOUND!"},
        {[&] { particles.DeleteEmissionShape("x"); }, "DeleteEmissionShape(): EMITTER 'x' NOT FOUND!"},
        {[&] { particles.PrepareParticleSettings("x"); },
         "PrepareParticleSettings(): PARTICLE TYPE 'x' NOT FOUND!"},
        {[&] { particles.SetParticleProperty("x", &ParticleType::lifeTime, 1s); },
         "SetParticleProperty(): COULD NOT FIND PARTICLE TYPE 'x'"},
        {[&] { particles.DeleteFXField("x"); }, "DeleteFXField(): COULD NOT DELETE FX FIELD 'x' (NOT FOUND)"},
        {[&] {
             // Has to wake the system again, or the burst at the end of the test could not start.
             particles.Freeze();
             particles.StartEmitter("a");
             particles.WakeUp();
         },
         "StartEmitter(): CANNOT START EMITTER WHILE SYSTEM IS FROZEN. RESUME FIRST!"},
    };
    for (const auto& [call, line] : cases) {
        call();
        // The exchange empties the console, so each call is matched against its own line and extra
        // output fails the test.
        EXPECT_THAT(std::exchange(console, {}), ElementsAre("!!! Particles." + line));
    }
    particles.SetParticleProperty("a", &ParticleType::text, "hello");
    // The message and the property's name arrive as two separate lines.
    EXPECT_THAT(
        std::exchange(console, {}),
        ElementsAre("!!! Particles.SetParticleProperty(): YOU TRIED TO SET AN UNKNOWN PROPERTY: ", "text"));
    // Notes of a missing field or interface are printed whether or not the system is debugging.
    particles.EnableFXField("x", true);
    particles.AddFXListener("x", *this, [](const FXFieldEvent&) {});
    particles.RemoveFXListener("x");
    particles.UseSpriteAPI(nullptr);
    EXPECT_THAT(std::exchange(console, {}),
                ElementsAre("--> Particles.EnableFXField(): SPECIFIED FX FIELD 'x' DOES NOT EXIST.",
                            "--> Particles.AddFXListener(): SPECIFIED FX FIELD 'x' DOES NOT EXIST.",
                            "--> Particles.RemoveFXListener(): SPECIFIED FX FIELD 'x' DOES NOT EXIST.",
                            "--> Particles.UseSpriteAPI() - SPRITE API NOT FOUND!"));
    // After all the refusals the type, the emitter and their link still work, and one particle is
    // born where it should be.
    burst("a");
    ASSERT_EQ(live().size(), 1);
    EXPECT_THAT(live()[0]->object->position(), IsAt(kCenter));
}

TEST_F(ParticlesTest, TheListingAndTheDebugNotesTellWhatIsThere) {
    create("a", coin());
    particles.ListEmitters();
    const std::string rule(27, '-');
    // Compared line for line, blank lines included. An attached type is listed below its emitter,
    // here as "|-a'".
    EXPECT_THAT(std::exchange(console, {}), ElementsAre("", rule, "1 PARTICLE TYPES:", "- 'a'", "",
                                                        "1 EMITTERS:", "", "EMITTER: 'a'", "|-a'", rule, ""));

    particles.EnableDebug(true);
    // The emitter has no type "x", so nothing is detached, but the last argument still stops the
    // emitter, as the first note shows.
    particles.DetachParticleTypes("a", "x", true);
    particles.SetParticleProperty("a", &ParticleType::lifeTime, 2s);
    particles.CleanUp();
    // The notes also fix the order of a cleanup: particles first, then types, which are taken off
    // their emitters, and then the emitters.
    EXPECT_THAT(console, ElementsAre("--> Particles.StopEmitter(): EMITTER 'a' STOPPED.",
                                     "--> Particles.SetParticleProperty(): SET a.lifeTime (number).",
                                     "--> Particles.ClearParticles()",
                                     "--> Particles.DeleteParticleType(): REMOVING 'a' FROM EMITTER 'a'",
                                     "--> Particles.DeleteParticleType(): DELETED PARTICLE TYPE 'a'",
                                     "--> Particles.DeleteEmitter(): DELETED EMITTER 'a'",
                                     "--> Particles.CleanUp(): FINISHED."));
}

TEST_F(ParticlesTest, TheGalleryOfShapesIsDrawnAndAdditiveParticlesBrightenWhatIsBehind) {
    constexpr Color kSea{0, 40, 110};
    stage().add<engine::Rect>(display(), Bounds{0, 0, 480, 320}).fillColor = kSea;
    // Adds a looping emitter with its name written below it, at 148 for the upper row and at 308
    // for the lower.
    const auto show = [&](const std::string& name, Point at, ParticleType type, double rate,
                          double rotation = 0) {
        type.lifeTime = 2s;
        // A text type brings its own source, so coin() is left out for it.
        create(name, type.text ? type : coin(type), rate, {at.x, at.y, rotation, true});
        particles.StartEmitter(name);
        stage()
            .add<engine::Text>(display(), engine::TextOptions{name, {.size = 11}})
            .setPosition({at.x, at.y < 160 ? 148.0 : 308.0});
    };
    const auto shaped = [](EmissionShape shape) {
        return ParticleType{.scaleStart = 0.15, .emissionShape = shape, .emissionRadius = 45};
    };
    particles.SetEmitterColor({120, 255, 120});
    show("point", {60, 120},
         {.velocityStart = 220,
          .weight = 0.3,
          .directionStart = -10,
          .directionVariation = 20,
          .scaleStart = 0.2},
         90);
    show("line", {180, 75}, shaped(EmissionShape::line), 60, 30);
    show("ring", {300, 75}, shaped(EmissionShape::ring), 150);
    show("disc", {420, 75}, shaped(EmissionShape::disc), 300);
    show("custom", {60, 200}, {.scaleStart = 0.15}, 60);
    particles.DefineEmissionShape("custom",
                                  {.segments = {{90, 60}, {90, 180}, {90, 300}}, .showLines = true});
    show("text", {180, 280},
         {.text = "+1", .textColor = {255, 120, 200}, .velocityStart = 90, .fadeInSpeed = -0.8}, 6);
    show("steered", {275, 290},
         {.velocityStart = 100, .scaleStart = 0.2, .fxID = 1, .colorChange = {-300, 0, 0}}, 20);
    // The field's fxID of 1 matches the "steered" type alone, so it leaves the neighbouring
    // emitters' particles as they are.
    particles.CreateFXField("turn", {FXMode::steer, 295, 220, 100, 35, true, 1});
    particles.GetFXField("turn")->rotation = 60;
    show("additive", {420, 240},
         {.scaleStart = 2.5, .blendMode = engine::BlendMode::add, .colorStart = {100, 0, 0}}, 2);
    // Long enough for the additive emitter, at 2 a second, to have two particles alive on top of
    // each other.
    wait(1s);

    const Color glow = pixel({420, 255});
    // The sea has no red and one particle adds at most 100, so more than 120 takes two. They carry
    // no blue, so the sea's blue must come through unchanged.
    EXPECT_GT(glow.r, 120) << "two particles add up to more than either";
    EXPECT_NEAR(glow.b, kSea.b, 1);
    support::saveGalleryPage(*this, "particles");
}

} // namespace
} // namespace zq
