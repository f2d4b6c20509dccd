#pragma once

#include "engine/physics/Body.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// The world of rigid bodies, at 30 content units a metre. It stands still until it is started.
class Physics {
public:
    Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics();

    void start() { isRunning_ = true; }
    void pause() { isRunning_ = false; }
    bool isRunning() const { return isRunning_; }

    /// Metres a second squared; at first 9.8 downwards.
    void setGravity(Point gravity);

    /// Gives the object its one body. The reference is good for as long as the object lives.
    Body& addBody(DisplayObject& object, const BodyOptions& options = {});
    /// Null for an object without one.
    Body* bodyOf(const DisplayObject& object) const;

    /// Takes hold of a dynamic body at a point in the coordinates of its object's `x` and `y`, which is also
    /// the first target.
    TargetJoint& addTargetJoint(Body& body, Point anchor);

    /// Moves the world on by kStepTime and then reports its contacts.
    void step();

private:
    class World;

    void dropEndedBodies();
    void reportContacts();

    std::unique_ptr<World> world_;
    std::vector<std::unique_ptr<Body>> bodies_;
    std::unordered_map<const DisplayObject*, Handle<Body>> bodyByObject_;
    bool isRunning_ = false;
};

} // namespace engine
