/*
 * Runs tweens as functions connected to one signal, step_, so they advance only when it is
 * emitted. Each tween comes down to an apply function that takes the share of the way; run adds
 * the timing, the callbacks and the checks for a gone owner or target. For display objects, a
 * table ties each option to the property it reads and writes.
 */
#include "engine/display/Tweens.h"

#include "engine/display/DisplayObject.h"
#include "engine/runtime/Timers.h"

#include <array>

namespace engine {
namespace {

struct Property {
    std::optional<double> TweenOptions::*option;
    double (*read)(const DisplayObject&);
    void (*write)(DisplayObject&, double);
};

template <double DisplayObject::*field>
constexpr Property fieldProperty(std::optional<double> TweenOptions::*option) {
    return {option, [](const DisplayObject& object) { return object.*field; },
            [](DisplayObject& object, double value) { object.*field = value; }};
}

constexpr std::array kProperties{
    fieldProperty<&DisplayObject::x>(&TweenOptions::x),
    fieldProperty<&DisplayObject::y>(&TweenOptions::y),
    Property{&TweenOptions::width, [](const DisplayObject& object) { return object.width(); },
             [](DisplayObject& object, double value) { object.setWidth(value); }},
    Property{&TweenOptions::height, [](const DisplayObject& object) { return object.height(); },
             [](DisplayObject& object, double value) { object.setHeight(value); }},
    fieldProperty<&DisplayObject::xScale>(&TweenOptions::xScale),
    fieldProperty<&DisplayObject::yScale>(&TweenOptions::yScale),
    fieldProperty<&DisplayObject::alpha>(&TweenOptions::alpha),
    fieldProperty<&DisplayObject::rotation>(&TweenOptions::rotation),
};

/// The way of one property.
struct Track {
    const Property* property;
    double start;
    double end;
};

// Options left unset give no track. With x at 40 and an option of 10, the end is 50 with delta and
// 10 without.
std::vector<Track> tracksFor(const DisplayObject& target, const TweenOptions& options) {
    std::vector<Track> tracks;
    for (const Property& property : kProperties) {
        if (const auto& value = options.*property.option) {
            const double start = property.read(target);
            tracks.push_back({&property, start, options.delta ? start + *value : *value});
        }
    }
    return tracks;
}

} // namespace

Tween Tweens::to(const Owner& owner, DisplayObject& target, TweenOptions options) {
    auto apply = [target = Handle(target), options, tracks = std::vector<Track>()](double share) mutable {
        // The first call comes after the delay and onStart, so the start values include what
        // changed until then.
        if (tracks.empty())
            tracks = tracksFor(*target, options);
        for (const Track& track : tracks)
            track.property->write(*target, std::lerp(track.start, track.end, share));
    };
    return run(owner, target.liveness(), std::move(options), std::move(apply));
}

Tween Tweens::from(const Owner& owner, DisplayObject& target, TweenOptions options) {
    // With x at 100 and a delta of -20, the object jumps to 80 and the option becomes 100, an
    // absolute goal. Left on, delta would make the tween end at 180.
    for (const Track& track : tracksFor(target, options)) {
        track.property->write(target, track.end);
        options.*track.property->option = track.start;
    }
    options.delta = false;
    return to(owner, target, std::move(options));
}

Tween Tweens::dissolve(const Owner& owner, DisplayObject& outgoing, DisplayObject& incoming, Millis time,
                       Millis delay) {
    incoming.alpha = 0;
    incoming.isVisible = true;
    // The owner's liveness stands in for the target's, so if one object goes, the other still
    // finishes its fade.
    return animate(owner, {.time = time, .delay = delay},
                   [outgoing = Handle(outgoing), incoming = Handle(incoming)](double share) {
                       if (outgoing)
                           outgoing->alpha = 1 - share;
                       if (incoming)
                           incoming->alpha = share;
                   });
}

Tween Tweens::animate(const Owner& owner, TweenOptions options, std::function<void(double)> apply) {
    return run(owner, owner.liveness(), std::move(options), std::move(apply));
}

Tween Tweens::run(const Owner& owner, Liveness target, TweenOptions options,
                  std::function<void(double)> apply) {
    // Made before the connection exists, because the step function needs it to disconnect itself.
    const auto running = std::make_shared<Connection>();
    const auto goesOn = [running, owner = owner.liveness(), target = std::move(target)] {
        if (!owner || !target)
            running->disconnect();
        return running->isConnected();
    };
    const Millis start = clock_.now() + options.delay;
    *running =
        step_.connect(owner, [=, this, options = std::move(options), apply = std::move(apply)]() mutable {
            const Millis elapsed = clock_.now() - start;
            // A step may come early by the tolerance, so elapsed can be slightly negative; the
            // share is held at 0 below.
            if (!goesOn() || elapsed < -kTimeTolerance)
                return;
            // Emptied before the call so that it runs once. It may cancel the tween or destroy the
            // target, hence the second check.
            if (const auto onStart = std::exchange(options.onStart, nullptr))
                onStart();
            if (!goesOn())
                return;

            // With a time of 0 this holds at once, so the division below is not reached. The last
            // step passes exactly 1, whatever the transition would give.
            const bool isOver = elapsed + kTimeTolerance >= options.time;
            apply(isOver ? 1 : options.transition(std::max(0.0, elapsed / options.time)));
            // If apply cancelled the tween, onComplete is skipped. Disconnecting first makes
            // isRunning false inside onComplete.
            if (isOver && goesOn()) {
                running->disconnect();
                if (options.onComplete)
                    options.onComplete();
            }
        });
    return Tween(*running);
}

} // namespace engine
