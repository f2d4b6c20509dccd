/*
 * Keeps a list of elements but makes display objects only for those near the screen. The
 * constructor stores the elements, unites their boxes and makes the first set through onMoving().
 * From then on, onMoving() compares the boxes with liveArea() and hands to make() or destroy()
 * only the entries whose state has to change.
 */
#include "zqlibrary/worlds/ZQGroupManager.h"

#include "engine/display/Shapes.h"
#include "engine/display/Touch.h"
#include "zqlibrary/core/ZQScreenDimensions.h"

#include <utility>

namespace zq {
namespace {

constexpr double kMargin = 100;

Bounds boxOf(const LazyElement& element) {
    return Bounds::fromCorner({element.x, element.y}, {element.width, element.height});
}

} // namespace

ZQGroupManager::ZQGroupManager(Display& display, GroupManagerOptions options)
    : Group(display), followsScale_(options.followsScale), screen_(ZQScreenDimensions(display).bounds()) {
    for (LazyElement& element : options.elements) {
        extent_ = entries_.empty() ? boxOf(element) : extent_.united(boxOf(element));
        entries_.push_back({std::move(element)});
    }
    addEventListener(engine::kTouchEvent, *this,
                     [this](const TouchEvent& event) { return touch && touch(event); });
    initialize();
}

void ZQGroupManager::initialize() {
    onMoving();
    add<engine::Rect>(display(), extent_).isVisible = false;
}

// Carries the screen back into the group's coordinates, so the boxes can stay as given. At scale 1
// with the origin at x = -500, a screen from 0 to 320 widens to -100 to 420 and becomes 400 to
// 920.
Bounds ZQGroupManager::liveArea() const {
    const Point origin = localToContent({});
    const engine::Transform toScreen =
        followsScale_ ? toContent() : engine::Transform{.tx = origin.x, .ty = origin.y};
    return toScreen.inverse().apply(screen_.expanded(kMargin));
}

bool ZQGroupManager::isOutOfScreen(const LazyElement& element) const {
    return !liveArea().intersects(boxOf(element));
}

bool ZQGroupManager::onMoving() {
    const Bounds area = liveArea();
    for (Entry& entry : entries_) {
        const bool isNear = area.intersects(boxOf(entry.element));
        // This tests the optional, not the handle in it: an object that someone else removed is
        // not made again until its box has left the live area and come back.
        if (isNear && !entry.object)
            make(entry);
        else if (!isNear && entry.object)
            destroy(entry);
    }
    return true;
}

void ZQGroupManager::make(Entry& entry) {
    const LazyElement& element = entry.element;
    auto object = element.create(element);
    object->setPosition({element.x, element.y});
    entry.object.emplace(insert(element.isForeground ? numChildren() + 1 : 1, std::move(object)));
}

void ZQGroupManager::destroy(Entry& entry) {
    // The entry is emptied first, so it counts as not made even when the object is already gone.
    const Handle<DisplayObject> object = *std::exchange(entry.object, std::nullopt);
    if (!object)
        return;
    if (entry.element.destroy)
        entry.element.destroy(entry.element, *object);
    else
        object->removeSelf();
}

MapHooks ZQGroupManager::hooks() {
    return {.onStartMoving = [this] { return onStartMoving(); },
            .onMoving = [this](Point) { return onMoving(); },
            .onStopMoving = [this] { return onStopMoving(); }};
}

} // namespace zq
