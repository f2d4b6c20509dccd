#pragma once

#include <memory>

namespace engine {

/// Tells whether an owner still lives, without keeping it alive. A default one belongs to nobody.
class Liveness {
public:
    Liveness() = default;

    explicit operator bool() const { return alive_ && *alive_; }
    bool operator==(const Liveness&) const = default;

private:
    friend class Owner;
    explicit Liveness(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    std::shared_ptr<const bool> alive_;
};

/// Something that callbacks belong to and that handles point at.
///
/// An owner is gone once it is destroyed or, for a display object, removed. From then on none of its
/// listeners, timers, tweens or request callbacks runs, and every handle to it reads as null. That is
/// what makes it safe to capture `this` in a callback and never take the callback back.
///
/// Classes that can be mixed (display objects, game objects) inherit virtually, so that the whole has one
/// life. A `std::optional<Owner>` member serves for callbacks that end together before their object does.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { expire(); }

    bool isAlive() const { return *alive_; }
    Liveness liveness() const { return Liveness(alive_); }

protected:
    /// Ends the owner's life ahead of its destruction.
    void expire() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace engine
