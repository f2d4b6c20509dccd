#pragma once

#include "engine/runtime/EventTarget.h"
#include "zqlibrary/core/Types.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zq {

class ZQStage;

/// Describes an item that is not built yet. An owner with more to say about its items derives from this.
struct StageItemParams {
    virtual ~StageItemParams() = default;

    // The rectangle, by its centre in the group's coordinates, whose arrival has the item built.
    double triggerX = 0;
    double triggerY = 0;
    double triggerWidth = 0;
    double triggerHeight = 0;
    std::optional<int> triggerTick;  ///< ticks to wait after the rectangle first arrived
    std::optional<int> startingTick; ///< when that was; the stage writes it, once
    bool isRemovable = false;        ///< dropped, in place of waiting, while out of frame
    std::function<std::unique_ptr<DisplayObject>(const StageItemParams&)> newItem;
};

struct StageConfiguration {
    bool shouldAddItemOnUpdate = true;
    int minimumBufferSize = 0;  ///< with fewer params than this, the stage asks for more
    int maximumBufferSize = 20; ///< for the refill hook to read; the stage enforces no limit

    /// The frame in which items are built, in content coordinates; by default 30 units beyond the screen.
    std::optional<double> stageOffsetLeft, stageOffsetRight, stageOffsetTop, stageOffsetBottom;
    /// The frame outside which they are removed; by default the same.
    std::optional<double> stageExitOffsetLeft, stageExitOffsetRight, stageExitOffsetTop,
        stageExitOffsetBottom;

    std::function<void(ZQStage&)> addNewItemParamsToBuffer; ///< the refill hook
    std::function<void(ZQStage&)> onFinish;
};

enum class StagePhase { add, remove, didRemove, lowBuffer };
struct StageEvent {
    StagePhase phase;
    ZQStage& target;
    DisplayObject* item; ///< null for lowBuffer
};
/// Goes to the stage's group and then to the bus.
inline constexpr engine::Event<void(const StageEvent&)> kStageEvent{"stage"};

/// Streams the items of a scrolling world: builds them as they come near the screen and removes them once
/// they have left it. The owner scrolls the group and calls update().
///
/// The stage reaches each of its steps through a virtual function, so a subclass can replace any. Listeners
/// may change the buffer and the items, and remove the group, but must not destroy the stage.
class ZQStage {
public:
    using Params = std::shared_ptr<StageItemParams>;
    using Items = std::deque<Handle<DisplayObject>>;

    explicit ZQStage(Group& group, StageConfiguration configuration = {},
                     std::function<void(ZQStage&)> addItemParamsToBuffer = {});
    ZQStage(const ZQStage&) = delete;
    ZQStage& operator=(const ZQStage&) = delete;
    virtual ~ZQStage() = default;

    const Handle<Group> group;
    StageConfiguration configuration;
    /// Kept as it was given, for the owner: the stage never calls it. Its refill hook is the configuration's
    /// `addNewItemParamsToBuffer`.
    std::function<void(ZQStage&)> addItemParamsToBuffer;

    int tick() const { return tick_; }
    /// Both are newest first. An item that someone else removed reads as null until the next update.
    const Items& items() const { return items_; }
    const std::deque<Params>& itemParamsBuffer() const { return buffer_; }
    /// The oldest and the newest item; null when there is none.
    DisplayObject* firstItem() const;
    DisplayObject* lastItem() const;

    void init() { update(); }
    void update() { update(tick_ + 1); }
    /// Removes what has left, refills the buffer and builds what has arrived. Does nothing once the group is
    /// gone.
    virtual void update(int tick);
    /// Empties the stage, which can then be filled again.
    virtual void finish();
    /// Also empties the buffer.
    virtual void setConfiguration(StageConfiguration replacement);

    virtual void clearBuffer() { buffer_.clear(); }
    virtual void updateBuffer();
    virtual void addParamsToBuffer(Params params);
    /// Positions count from 1 at the newest.
    virtual void removeParamsFromBuffer(int position);
    void removeParamsFromBuffer(const Params& params);

    /// Builds an item into the group, without the stage keeping it.
    virtual DisplayObject& addItem(const StageItemParams& params);
    virtual void addItemToStage(const StageItemParams& params);
    virtual void addItemFromBuffer(int position);

    /// Takes an item off the display, without the stage noticing.
    virtual void removeItem(DisplayObject& item);
    /// Leaves an object that is not one of the items alone.
    virtual void removeItemFromStage(DisplayObject& item);
    virtual void removeItemsFromStage(Items leaving);
    virtual void removeAllItemsFromStage();
    virtual void removeItemOnUpdate(DisplayObject& item);

    /// In content coordinates.
    virtual Bounds getItemParamsRect(const StageItemParams& params) const;
    virtual Bounds getInsertFrameAbsolute() const;
    virtual Bounds getRemoveFrameAbsolute() const;
    /// In the group's coordinates.
    virtual Bounds getInsertFrame() const;
    virtual Bounds getRemoveFrame() const;
    /// Where the content origin lies in the group: how far the group has been scrolled.
    Point getStageOffset() const;

    /// A rectangle between the two frames is neither in nor out.
    virtual bool rectIsInFrame(const Bounds& rect) const;
    virtual bool rectIsOutOfFrame(const Bounds& rect) const;
    virtual bool shouldInsertItemWithParams(StageItemParams& params) const;
    virtual bool shouldRemoveItemParams(const StageItemParams& params) const;
    virtual bool shouldRemoveItem(const DisplayObject& item) const;

    virtual void dispatchStageEvent(StagePhase phase, DisplayObject* item);
    void dispatchAddItemStageEvent(DisplayObject& item) { dispatchStageEvent(StagePhase::add, &item); }
    void dispatchRemoveItemStageEvent(DisplayObject& item) { dispatchStageEvent(StagePhase::remove, &item); }
    void dispatchDidRemoveItemStageEvent(DisplayObject& item) {
        dispatchStageEvent(StagePhase::didRemove, &item);
    }
    void dispatchLowBufferItemStageEvent() { dispatchStageEvent(StagePhase::lowBuffer, nullptr); }

private:
    void removeItemsThatLeft();
    void walkBuffer();
    std::optional<int> positionInBuffer(const Params& params) const;

    Runtime& runtime_;
    Bounds defaultFrame_;
    int tick_ = 0;
    Items items_;
    Items itemsToRemove_;
    std::deque<Params> buffer_;
};

} // namespace zq
