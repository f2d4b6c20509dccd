/*
 * Runs bodies in the engine's world and checks their effect on the display objects they are tied
 * to. The fixture gives an object an id, a collision listener and a body; as the rig steps, motion
 * is written back to the object, and changes made to the object are carried to the body. Lengths
 * and speeds are in display units, at 30 to the metre, with 60 steps to the second.
 */
#include "engine/display/Shapes.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public testing::Test {
protected:
    // The members below are already built when this body runs, so the world can be started here
    // for all tests.
    PhysicsTest() { physics.start(); }

    Body& add(const std::string& id, Point position, const BodyOptions& options) {
        auto& object = rig.stage().add<Rect>(rig.display(), Bounds::around(position, {20, 20}));
        object.id = id;
        // Both partners of a contact hear of it. Listening for the ball as target alone leaves one
        // entry for each beginning or end.
        object.addEventListener(kCollisionEvent, rig, [this](const CollisionEvent& event) {
            if (event.target.id == "ball")
                heard.push_back((event.phase == CollisionPhase::began ? "began " : "ended ") +
                                event.other.id);
        });
        return physics.addBody(object, options);
    }

    // Without gravity the ball keeps its velocity, so positions can be worked out by hand: 60
    // units a second for one second take it from 100 to 160.
    Body& addBall(Point position, CollisionFilter filter = {}) {
        return add("ball", position, {.fixtures = {{.filter = filter, .radius = 10}}, .gravityScale = 0});
    }

    Body& addSensor(const std::string& id, Point position, CollisionFilter filter = {}) {
        return add(id, position,
                   {.type = BodyType::static_, .fixtures = {{.isSensor = true, .filter = filter}}});
    }

    support::Rig rig;
    Physics& physics = rig.engine().physics;
    std::vector<std::string> heard;
};

TEST_F(PhysicsTest, ABodyMovesItsObjectOnlyWhileItAndTheWorldRun) {
    Body& ball = addBall({100, 100});
    ball.setLinearVelocity({60, -30});
    ball.setAngularVelocity(90);
    rig.wait(1s);
    EXPECT_NEAR(ball.object().x, 160, 0.01);
    EXPECT_NEAR(ball.object().y, 70, 0.01);
    EXPECT_NEAR(ball.object().rotation, 90, 0.01);

    // Three ways to hold the ball still follow: a paused world, an inactive body and a sleeping
    // one. Sleep comes last because it also drops the velocity.
    const Point before = ball.object().position();
    physics.pause();
    rig.step(5);
    physics.start();
    ball.setActive(false);
    rig.step(5);
    ball.setActive(true);
    ball.setAwake(false);
    rig.step(5);
    EXPECT_EQ(ball.object().position(), before);
    EXPECT_EQ(ball.linearVelocity(), Point{});
}

TEST_F(PhysicsTest, MovingAnObjectMovesItsBodyEvenAsleep) {
    addSensor("gate", {300, 100});
    Body& ball = addBall({100, 100});
    ball.setAwake(false);
    rig.step();

    ball.object().setPosition({300.1, 100.1});
    rig.step(2);
    // Compared exactly: the position set on the object must not come back rounded by a trip
    // through the world's own units.
    EXPECT_EQ(ball.object().position(), (Point{300.1, 100.1}));
    ball.object().x = 100;
    rig.step(2);
    EXPECT_THAT(heard, ElementsAre("began gate", "ended gate"));
}

// Both sides must accept each other. The ball (category 4, mask 9) accepts category 8 of both
// sensors, but "deaf" has mask 16, and 16 & 4 is 0. For "gate" 4 & 4 and 9 & 8 are both non-zero.
TEST_F(PhysicsTest, FiltersChooseWhoMeetsAndSensorsPushNothing) {
    addSensor("deaf", {150, 100}, {.categoryBits = 8, .maskBits = 16});
    addSensor("gate", {200, 100}, {.categoryBits = 8, .maskBits = 4});
    Body& ball = addBall({100, 100}, {.categoryBits = 4, .maskBits = 9});
    ball.setLinearVelocity({150, 0});
    rig.wait(1s);
    EXPECT_THAT(heard, ElementsAre("began gate", "ended gate"));
    EXPECT_NEAR(ball.object().x, 250, 0.01);
}

TEST_F(PhysicsTest, ASensorSwitchedOnOverARestingBodyMeetsIt) {
    Body& wall = addSensor("wall", {100, 100});
    wall.setActive(false);
    addBall({100, 100});
    // The long wait lets the ball lie still, so the contact has to come from the activation and
    // not from any movement.
    rig.wait(3s);
    EXPECT_THAT(heard, IsEmpty());
    wall.setActive(true);
    rig.step(2);
    EXPECT_THAT(heard, ElementsAre("began wall"));
}

TEST_F(PhysicsTest, AListenerMayRemoveOrDeactivateAnyBody) {
    const Handle<Body> first = addSensor("a", {100, 100});
    const Handle<Body> second = addSensor("b", {100, 100});
    Body& ball = addBall({100, 100});
    ball.object().addEventListener(kCollisionEvent, rig, [&](const CollisionEvent& event) {
        event.other.removeSelf();
        ball.setActive(false);
    });
    rig.step(3);
    EXPECT_EQ(heard.size(), 1U);
    // Which sensor is met first is left open. Exactly one must be gone, since the ball is inactive
    // before it can meet the other.
    EXPECT_NE(bool(first), bool(second));
}

TEST_F(PhysicsTest, GravityPullsEvenAMasslessBodyOntoASolidFloor) {
    add("floor", {100, 200}, {.type = BodyType::static_});
    Body& box = add("ball", {100, 100}, {.fixtures = {{.density = 0, .bounce = 0}}});
    rig.wait(3s);
    // The floor's top is at 200 - 10 = 190, and the box's centre rests 10 above that.
    EXPECT_NEAR(box.object().y, 180, 1);
}

TEST_F(PhysicsTest, ForcesAndJointsPull) {
    Body& ball = addBall({100, 100});
    ball.applyForce({10, 0}, {100, 100});
    rig.step();
    const double mass = std::numbers::pi / 9; // a disc of a third of a metre
    // Force over mass is the acceleration; one step lasts 1/60 s, and 30 units make a metre, which
    // gives about 14.3.
    EXPECT_NEAR(ball.linearVelocity().x, 10 / mass / 60 * 30, 0.01);

    const Handle<TargetJoint> joint = physics.addTargetJoint(ball, ball.object().position());
    joint->setTarget({200, 50});
    rig.wait(2s);
    EXPECT_NEAR((ball.object().position() - joint->target()).length(), 0, 0.5);

    // Removing the object takes its body along, and with it the joint, so the handle reads as
    // null.
    ball.object().removeSelf();
    rig.step();
    EXPECT_FALSE(joint);
}

TEST_F(PhysicsTest, RefusesASecondBodyAndAnImpossiblePolygon) {
    EXPECT_THROW(physics.addBody(addBall({}).object()), Error);
    EXPECT_THROW(add("line", {}, {.fixtures = {{.shape = {{0, 0}, {5, 5}}}}}), Error);
}

} // namespace
} // namespace engine
