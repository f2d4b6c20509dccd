/*
 * Each update() takes off the items queued for it, then the items that lie outside both frames,
 * asks for more params if the buffer runs short, and builds the params whose rectangle has reached
 * the insert frame. Items and params both enter their deque at the front, so the oldest sit at the
 * back. Frames and rectangles are compared in content coordinates, so scrolling the group is what
 * brings params in and carries items out. Listeners and hooks run between these steps and may
 * change both deques, so the loops work on copies and look params up again before using a
 * position.
 */
#include "zqlibrary/worlds/ZQStage.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/core/ZQScreenDimensions.h"

#include <algorithm>
#include <utility>

namespace zq {
namespace {

constexpr double kDefaultMargin = 30;

// Maps two opposite corners, which is enough for a group that is shifted or scaled but neither
// turned nor mirrored.
Bounds mapCorners(const engine::Transform& transform, const Bounds& rect) {
    const Point topLeft = transform.apply(Point{rect.xMin, rect.yMin});
    const Point bottomRight = transform.apply(Point{rect.xMax, rect.yMax});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

} // namespace

ZQStage::ZQStage(Group& group, StageConfiguration configuration,
                 std::function<void(ZQStage&)> addItemParamsToBuffer)
    : group(group),
      configuration(std::move(configuration)),
      addItemParamsToBuffer(std::move(addItemParamsToBuffer)),
      runtime_(group.display().runtime()),
      defaultFrame_(ZQScreenDimensions(group.display()).bounds().expanded(kDefaultMargin)) {
    // By now every member is set, so the refill hook can already add params. With the default
    // minimum of 0 it isn't called.
    ZQStage::updateBuffer();
}

DisplayObject* ZQStage::firstItem() const {
    return items_.empty() ? nullptr : items_.back().get();
}

DisplayObject* ZQStage::lastItem() const {
    return items_.empty() ? nullptr : items_.front().get();
}

void ZQStage::update(int tick) {
    if (!group)
        return;
    tick_ = tick;
    // The queue is emptied before the removal starts, so an item that a listener queues meanwhile
    // waits for the next update.
    removeItemsFromStage(std::exchange(itemsToRemove_, {}));
    removeItemsThatLeft();
    updateBuffer();
    walkBuffer();
}

// Both walks go over a copy, oldest first, because listeners may change the list under them.
void ZQStage::removeItemsThatLeft() {
    std::erase(items_, nullptr);
    for (const auto& item : std::vector(items_.rbegin(), items_.rend())) {
        if (item && group && shouldRemoveItem(*item))
            removeItemFromStage(*item);
    }
}

void ZQStage::walkBuffer() {
    for (const Params& params : std::vector(buffer_.rbegin(), buffer_.rend())) {
        if (!group)
            return;
        if (configuration.shouldAddItemOnUpdate && shouldInsertItemWithParams(*params)) {
            // The rectangle may have arrived, yet an earlier listener may have taken the params
            // out of the buffer; then there is no position and nothing is built.
            if (const auto position = positionInBuffer(params))
                addItemFromBuffer(*position);
        } else if (shouldRemoveItemParams(*params)) {
            removeParamsFromBuffer(params);
        }
    }
}

void ZQStage::finish() {
    // The hook is copied, as it may replace the configuration that holds it, and runs while the
    // items are still on the stage.
    if (const auto onFinish = configuration.onFinish)
        onFinish(*this);
    removeAllItemsFromStage();
}

void ZQStage::setConfiguration(StageConfiguration replacement) {
    clearBuffer();
    configuration = std::move(replacement);
    updateBuffer();
}

void ZQStage::updateBuffer() {
    // One call asks once: with a minimum of 5 and 4 params left, the event and the hook each run a
    // single time, however many params they add.
    if (configuration.minimumBufferSize <= std::ssize(buffer_))
        return;
    dispatchLowBufferItemStageEvent();
    // A copy, as the hook may go on to the next stretch of its world with setConfiguration().
    if (const auto refill = configuration.addNewItemParamsToBuffer)
        refill(*this);
}

void ZQStage::addParamsToBuffer(Params params) {
    buffer_.push_front(std::move(params));
}

void ZQStage::removeParamsFromBuffer(int position) {
    if (position >= 1 && position <= std::ssize(buffer_))
        buffer_.erase(buffer_.begin() + (position - 1));
}

void ZQStage::removeParamsFromBuffer(const Params& params) {
    if (const auto position = positionInBuffer(params))
        removeParamsFromBuffer(*position);
}

// Compares pointers, not contents. With three params the oldest is at rbegin(), and rend() -
// rbegin() gives 3, its position counted from the newest.
std::optional<int> ZQStage::positionInBuffer(const Params& params) const {
    const auto found = std::find(buffer_.rbegin(), buffer_.rend(), params);
    return found == buffer_.rend() ? std::nullopt : std::optional(static_cast<int>(buffer_.rend() - found));
}

DisplayObject& ZQStage::addItem(const StageItemParams& params) {
    return group->insert(params.newItem(params));
}

void ZQStage::addItemToStage(const StageItemParams& params) {
    DisplayObject& item = addItem(params);
    items_.emplace_front(item);
    dispatchAddItemStageEvent(item);
}

void ZQStage::addItemFromBuffer(int position) {
    // The copy keeps the params alive through the listeners, which may shift positions, so the
    // removal goes by pointer.
    const Params params = buffer_.at(position - 1);
    addItemToStage(*params);
    removeParamsFromBuffer(params);
}

void ZQStage::removeItem(DisplayObject& item) {
    item.removeSelf();
}

void ZQStage::removeItemFromStage(DisplayObject& item) {
    const Handle<DisplayObject> handle = item;
    if (!handle || std::find(items_.rbegin(), items_.rend(), handle) == items_.rend())
        return;
    dispatchRemoveItemStageEvent(item);
    std::erase(items_, handle);
    removeItem(item);
    dispatchDidRemoveItemStageEvent(item);
}

void ZQStage::removeItemsFromStage(Items leaving) {
    for (; !leaving.empty(); leaving.pop_back()) {
        if (leaving.back())
            removeItemFromStage(*leaving.back());
    }
}

void ZQStage::removeAllItemsFromStage() {
    removeItemsFromStage(items_);
    items_.clear();
    itemsToRemove_.clear();
    clearBuffer();
}

void ZQStage::removeItemOnUpdate(DisplayObject& item) {
    itemsToRemove_.emplace_back(item);
}

Bounds ZQStage::getItemParamsRect(const StageItemParams& params) const {
    return mapCorners(group->toContent(), Bounds::around({params.triggerX, params.triggerY},
                                                         {params.triggerWidth, params.triggerHeight}));
}

Bounds ZQStage::getInsertFrameAbsolute() const {
    return {configuration.stageOffsetLeft.value_or(defaultFrame_.xMin),
            configuration.stageOffsetTop.value_or(defaultFrame_.yMin),
            configuration.stageOffsetRight.value_or(defaultFrame_.xMax),
            configuration.stageOffsetBottom.value_or(defaultFrame_.yMax)};
}

Bounds ZQStage::getRemoveFrameAbsolute() const {
    // A side without an exit offset follows the insert frame: setting only stageOffsetLeft to -100
    // moves the exit there too.
    const Bounds insertFrame = getInsertFrameAbsolute();
    return {configuration.stageExitOffsetLeft.value_or(insertFrame.xMin),
            configuration.stageExitOffsetTop.value_or(insertFrame.yMin),
            configuration.stageExitOffsetRight.value_or(insertFrame.xMax),
            configuration.stageExitOffsetBottom.value_or(insertFrame.yMax)};
}

Bounds ZQStage::getInsertFrame() const {
    return mapCorners(group->toContent().inverse(), getInsertFrameAbsolute());
}

Bounds ZQStage::getRemoveFrame() const {
    return mapCorners(group->toContent().inverse(), getRemoveFrameAbsolute());
}

Point ZQStage::getStageOffset() const {
    return group->contentToLocal({});
}

bool ZQStage::rectIsInFrame(const Bounds& rect) const {
    return getInsertFrameAbsolute().intersects(rect);
}

bool ZQStage::rectIsOutOfFrame(const Bounds& rect) const {
    // Testing both frames keeps an item from being removed while it is still inside the insert
    // frame, even if the exit frame is smaller.
    return !getRemoveFrameAbsolute().intersects(rect) && !getInsertFrameAbsolute().intersects(rect);
}

bool ZQStage::shouldInsertItemWithParams(StageItemParams& params) const {
    if (!rectIsInFrame(getItemParamsRect(params)))
        return false;
    if (!params.triggerTick)
        return true;
    // The first tick in frame is kept: with a triggerTick of 30 and an arrival at tick 100, the
    // item is due from 130 on, provided the rectangle is in frame then.
    params.startingTick = params.startingTick.value_or(tick_);
    return tick_ - *params.startingTick >= *params.triggerTick;
}

bool ZQStage::shouldRemoveItemParams(const StageItemParams& params) const {
    return params.isRemovable && rectIsOutOfFrame(getItemParamsRect(params));
}

bool ZQStage::shouldRemoveItem(const DisplayObject& item) const {
    return rectIsOutOfFrame(item.contentBounds());
}

void ZQStage::dispatchStageEvent(StagePhase phase, DisplayObject* item) {
    const StageEvent event{phase, *this, item};
    if (group)
        group->dispatchEvent(kStageEvent, event);
    runtime_.bus.dispatchEvent(kStageEvent, event);
}

} // namespace zq
