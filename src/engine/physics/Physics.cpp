#include "engine/physics/Physics.h"

#include "engine/physics/Units.h"
#include "engine/runtime/Time.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

constexpr float kEarthGravity = 9.8F;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

constexpr float kJointFrequency = 5; // Hz
constexpr float kJointDampingRatio = 0.7F;
constexpr float kJointForcePerKilogram = 1000;

struct Side {
    explicit Side(b2Fixture& touching)
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the world keeps its users' pointers as integers
        : body(reinterpret_cast<Body*>(touching.GetBody()->GetUserData().pointer)),
          fixture(static_cast<int>(touching.GetUserData().pointer)) {}

    bool operator==(const Side&) const = default;
    bool isInPlay() const { return body && body->isActive(); }

    Handle<Body> body;
    int fixture;
};

struct Contact {
    CollisionPhase phase;
    Side first;
    Side second;

    bool operator==(const Contact&) const = default;
};

void report(CollisionPhase phase, const Side& target, const Side& other) {
    if (!target.body || !other.body)
        return;
    DisplayObject& object = target.body->object();
    object.dispatchEvent(kCollisionEvent,
                         {phase, object, other.body->object(), target.fixture, other.fixture});
}

b2BodyType toWorldType(BodyType type) {
    return type == BodyType::dynamic     ? b2_dynamicBody
           : type == BodyType::kinematic ? b2_kinematicBody
                                         : b2_staticBody;
}

void checkShapes(const std::vector<Fixture>& fixtures) {
    for (const Fixture& fixture : fixtures) {
        const std::size_t corners = fixture.shape.size();
        if (corners != 0 && (corners < 3 || corners > b2_maxPolygonVertices))
            throw Error("Physics: a polygon needs three to eight corners");
    }
}

} // namespace

/// The world is locked while it reports contacts, so they are only noted here.
class Physics::World : public b2World, private b2ContactListener {
public:
    World() : b2World({0, kEarthGravity}) {
        SetContactListener(this);
        // A body that dozed off by itself would miss a sensor that is moved or switched on over it.
        SetAllowSleeping(false);
    }

    b2Body& ground() {
        if (!ground_) {
            const b2BodyDef definition;
            ground_ = CreateBody(&definition);
        }
        return *ground_;
    }

    std::vector<Contact> contacts;

private:
    void BeginContact(b2Contact* contact) override { note(CollisionPhase::began, *contact); }
    void EndContact(b2Contact* contact) override { note(CollisionPhase::ended, *contact); }

    void note(CollisionPhase phase, b2Contact& contact) {
        contacts.push_back({phase, Side(*contact.GetFixtureA()), Side(*contact.GetFixtureB())});
    }

    b2Body* ground_ = nullptr;
};

Physics::Physics() : world_(std::make_unique<World>()) {}

Physics::~Physics() = default;

void Physics::setGravity(Point gravity) {
    world_->SetGravity(toVector(gravity));
}

Body& Physics::addBody(DisplayObject& object, const BodyOptions& options) {
    if (bodyOf(object))
        throw Error("Physics: the object has a body already");
    checkShapes(options.fixtures);

    b2BodyDef definition;
    definition.type = toWorldType(options.type);
    definition.gravityScale = static_cast<float>(options.gravityScale);
    definition.fixedRotation = options.isFixedRotation;
    definition.linearDamping = static_cast<float>(options.linearDamping);
    definition.angularDamping = static_cast<float>(options.angularDamping);
    definition.bullet = options.isBullet;

    bodies_.push_back(
        std::unique_ptr<Body>(new Body(object, *world_->CreateBody(&definition), options.fixtures)));
    bodyByObject_[&object] = *bodies_.back();
    return *bodies_.back();
}

Body* Physics::bodyOf(const DisplayObject& object) const {
    const auto found = bodyByObject_.find(&object);
    return found != bodyByObject_.end() ? found->second.get() : nullptr;
}

TargetJoint& Physics::addTargetJoint(Body& body, Point anchor) {
    if (body.body_.GetType() != b2_dynamicBody)
        throw Error("Physics: only a dynamic body can be pulled by a joint");
    body.followObject();

    b2MouseJointDef definition;
    definition.bodyA = &world_->ground();
    definition.bodyB = &body.body_;
    definition.target = toMetres(anchor);
    definition.maxForce = kJointForcePerKilogram * body.body_.GetMass();
    b2LinearStiffness(definition.stiffness, definition.damping, kJointFrequency, kJointDampingRatio,
                      definition.bodyA, definition.bodyB);

    auto& joint = static_cast<b2MouseJoint&>(*world_->CreateJoint(&definition));
    return *body.joints_.emplace_back(std::make_unique<TargetJoint>(joint));
}

void Physics::step() {
    dropEndedBodies();
    if (!isRunning_)
        return;

    for (const auto& body : bodies_)
        body->followObject();
    world_->Step(static_cast<float>(Seconds(kStepTime).count()), kVelocityIterations, kPositionIterations);
    for (const auto& body : bodies_)
        body->moveObject();
    reportContacts();
}

void Physics::dropEndedBodies() {
    if (std::erase_if(bodies_, [](const auto& body) { return !body->liveness(); }) > 0)
        std::erase_if(bodyByObject_, [](const auto& entry) { return !entry.second; });
}

void Physics::reportContacts() {
    for (const Contact& contact : std::exchange(world_->contacts, {})) {
        // An earlier listener may have put a body out of play. Its contact is then never told of, nor its
        // end.
        if (contact.phase == CollisionPhase::began &&
            !(contact.first.isInPlay() && contact.second.isInPlay())) {
            std::erase(world_->contacts, Contact{CollisionPhase::ended, contact.first, contact.second});
            continue;
        }
        report(contact.phase, contact.first, contact.second);
        report(contact.phase, contact.second, contact.first);
    }
}

} // namespace engine
