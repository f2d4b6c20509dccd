/*
 * A touch on the water blows a bubble, which rises and wobbles until its timer pops it, and the
 * pop updates a saved total and the text that shows it. The screen is built in onStart, which sets
 * the text that showCount writes to, so it has to run before any bubble pops.
 */
#include "BubbleJar.h"

#include "engine/display/Shapes.h"
#include "engine/runtime/Runtime.h"
#include "engine/display/Text.h"
#include "engine/display/Touch.h"
#include "zqlibrary/ZQLibrary.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/lifecycle/Easing.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace example {

using namespace std::chrono_literals;

BubbleJar::BubbleJar(zq::ZQLibrary& library)
    : Group(library.display), ZQGameObject(library.life), library_(library) {}

void BubbleJar::onStart() {
    const zq::ZQScreenDimensions& screen = library_.screen;
    auto water = std::make_unique<engine::Rect>(display(), engine::Bounds{screen.screenLeft, screen.screenTop,
                                                                          screen.screenRight, screen.screenBottom});
    water->gradient = engine::Gradient{{0, 150, 220}, {0, 30, 90}};
    // The water takes every touch, so that a bubble can be blown anywhere.
    water->addEventListener(engine::kTouchEvent, *this, [this](const engine::TouchEvent& touch) {
        // Only the start of a touch blows a bubble; its later phases are taken too but do nothing.
        if (touch.phase == engine::TouchPhase::began)
            blow(touch.position);
        return true;
    });
    insert(std::move(water));

    // The group owns the text, and count_ only points to it.
    count_ = &insert(std::make_unique<engine::Text>(display(), engine::TextOptions{.font = {.size = 24}}));
    count_->setPosition({screen.centerX, screen.screenTop + 30});
    showCount();
}

void BubbleJar::blow(engine::Point at) {
    engine::Random& random = library_.runtime.random;
    auto& bubble = insert(std::make_unique<engine::Circle>(display(), engine::Point{}, random.between(6, 14)));
    bubble.fillColor = {200, 240, 255, 160};
    bubble.setPosition(at);

    // The bubble's tweens and its timer belong to the jar: they pause, resume and end with it.
    const zq::Transition rise = startTransition(
        bubble, {.y = library_.screen.screenTop, .time = 4s, .transition = zq::easing::inQuad});
    // This tween moves x alone and the rise y alone, so the two run side by side on one bubble.
    const zq::Transition wobble = startTransition(bubble, {.x = 6, .delta = true, .time = 300ms,
                                                           .loopCount = zq::kLoopForever,
                                                           .loopDirection = engine::LoopDirection::bounce});
    // The timer may outlast the bubble, so it holds a handle and checks it for null instead of
    // keeping a reference.
    const engine::Handle<engine::DisplayObject> handle(bubble);
    // The longest delay is 3 s and the rise takes 4 s, so a bubble pops on its way up. With the
    // quadratic easing, one popped after 2 s has covered a quarter of the distance.
    startTimer(std::chrono::milliseconds(random.between(1000, 3000)), [this, handle, rise, wobble] {
        rise.cancel();
        wobble.cancel();
        if (engine::DisplayObject* popping = handle.get())
            pop(*popping);
    });
}

void BubbleJar::pop(engine::DisplayObject& bubble) {
    // Removing it here is safe: it is freed at the end of the step, and its tweens end with it.
    bubble.removeSelf();
    ++popped_;
    // A missing setting counts as 0, so the first pop ever stores 1. The write has to come before
    // showCount, which reads the total back from the settings.
    const double total = library_.settings.read<double>(kPoppedSetting).value_or(0) + 1;
    library_.settings.write(kPoppedSetting, total);
    showCount();
}

void BubbleJar::showCount() {
    const double total = library_.settings.read<double>(kPoppedSetting).value_or(0);
    count_->setText(fmt::format("{} popped, {} in all", popped_, total));
}

} // namespace example
