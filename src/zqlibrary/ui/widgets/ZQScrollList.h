#pragma once

#include "engine/display/Group.h"
#include "engine/display/Touch.h"
#include "engine/display/Tweens.h"
#include "zqlibrary/core/Types.h"
#include "zqlibrary/ui/widgets/ListOrientation.h"

#include <deque>
#include <functional>

namespace zq {

class ZQTransition;

enum class FocusPhase { got, lost };
struct FocusEvent {
    FocusPhase phase;
    DisplayObject& target;
};
/// Sent to an item of a scroll list.
inline constexpr engine::Event<void(const FocusEvent&)> kFocusEvent{"focus"};

/// Makes one item, with its reference point at its centre. Without sections the section is 1.
using ItemCallback = std::function<std::unique_ptr<DisplayObject>(int index, int section)>;

/// A list has sections when it has both callbacks.
struct ListSections {
    std::function<std::unique_ptr<DisplayObject>(int section)> sectionHeaderCallback;
    std::function<int(int section)> sectionSizeCallback;
    double headerPreviousOffSet = 0; ///< moves each header alone
    double headerNextOffSet = 0;     ///< between a header and its first item
};

struct ScrollListOptions {
    int numItems = 0; ///< with sections, the number of sections
    ItemCallback itemCallback;
    double centerX = 0; ///< the focus point, in the list's own coordinates
    double centerY = 0;
    bool disableFocus = false;
    std::optional<int> initialFocus;
    std::string scrollMaskFile; ///< centred on the focus point
    double xOffset = 0;         ///< the margin before and after every item, along the axis
    double yOffset = 0;
    ListSections sections;

    // With `disableFocus`: the content coordinates that the list's edges cannot be pulled inside of. A glide
    // after a drag takes `leftBorder`, else `topBorder`, as its lower border and `rightBorder`, else
    // `bottomBorder`, as its upper one, whichever way the list runs.
    std::optional<double> leftBorder, rightBorder, topBorder, bottomBorder;
};

/// A row of items that the player drags along one axis.
///
/// One item at a time is focused and sits on the focus point: a released drag snaps the nearest item onto it,
/// and a flick the next one. With `disableFocus` the list instead follows the finger between its borders and
/// glides on. A touch that does not become a drag reaches the items.
///
/// A position counts all items from 1; an index counts those of one section from 1.
class ZQScrollList : public Group {
public:
    /// Animates an item, and calls the completion, which is never empty, when it has finished.
    using Animation = std::function<void(DisplayObject& item, std::function<void()> completion)>;

    static std::unique_ptr<ZQScrollList> newHorizontalScrollList(Display& display, ZQTransition& transition,
                                                                 ScrollListOptions options);
    static std::unique_ptr<ZQScrollList> newVerticalScrollList(Display& display, ZQTransition& transition,
                                                               ScrollListOptions options);

    struct Place {
        int index = 1;
        int section = 1;

        bool operator==(const Place&) const = default;
    };

    std::vector<DisplayObject*> getItems() const;
    /// Nothing for an object that is not an item, or that is leaving and no longer counted in its section.
    std::optional<Place> placeOf(const DisplayObject& item) const;
    /// The item, or else the header, at a point in content coordinates; null when there is neither.
    DisplayObject* getItemUnderEvent(Point point) const;
    /// The group that moves.
    Group& listGroup() const { return list_; }

    DisplayObject* getFocusedItem() const { return focusedItem_.get(); }
    void focusOnItem(int position, bool animated = false);
    void focusOnItem(DisplayObject& item, bool animated = false);
    /// The position of the item nearest to the focus point, the later of two; 0 in an empty list.
    int getClosestItem() const;
    int lockOnClosestItem();
    void lockOnNextItem(int position, bool forward);

    /// Starts a glide, in units a step, that ends flush with a border. The borders serve for both axes.
    void startMovementWithSpeed(Point speed, std::optional<double> lower, std::optional<double> upper);
    void stopMovementWithSpeed() { glide_.disconnect(); }
    bool isGliding() const { return glide_.isConnected(); }
    /// One step of a glide. A list that fits between the borders stays where it is.
    void moveGroup(Point step, std::optional<double> lower, std::optional<double> upper);

    /// The later items and headers make room by the item's length and one margin, so the new item stands one
    /// margin closer to the item after it, or at the end to the one before it, than laid-out neighbours do.
    /// The indices of the others, the touch area and the positions that the nearest item is judged by follow
    /// at once, or when an animated addition's slides have ended: until then they are those of before.
    ///
    /// An edit that begins while the one before it waits for its animation or its slides first settles the
    /// indices of that one, so that places always follow the edits in the order in which they were asked. An
    /// edit asked from inside an appearance, a removal animation or a focus event begins once the edit or the
    /// focus change that called out has returned, as if it had been asked just after it.
    void addItemToList(Place place, std::unique_ptr<DisplayObject> item, bool animated = false,
                       const Animation& appear = {});
    /// The gap closes by the item's length and one margin when the animation has finished, and stays one
    /// margin wider than the others; indices, positions and the touch area follow at that moment. A place
    /// without an item is ignored.
    void removeItemFromList(Place place, bool animated = false, const Animation& disappear = {});

private:
    /// An item or a header, and where it belongs, which is where it is once its slide is over.
    struct Entry {
        Handle<DisplayObject> object;
        engine::Liveness life; ///< tells the entry from the others even when its object is gone
        Place place;
        Bounds extent; ///< around its position
        Point position;
        engine::Tween slide;
        bool isIndexed = true;   ///< false once its removal has taken it out of its section's indices
        bool slideLocks = false; ///< its slide, while it runs, locks the list at its end
    };

    /// An edit that has been asked and has not begun yet.
    struct Edit {
        Place place;
        std::unique_ptr<DisplayObject> item; ///< null for a removal
        bool animated;
        Animation animation;
    };

    /// The bookkeeping of the last edit while it waits: an animated addition's for its slides, an animated
    /// removal's for the removal animation.
    struct Unsettled {
        engine::Liveness item;
        bool isAddition;
        Place place; ///< and shift: those of an addition
        Point shift;
    };

    struct Drag {
        Point start;
        Point last;
        Millis beganAt;
        bool isMoving = false;
    };

    ZQScrollList(Display& display, ZQTransition& transition, ListOrientation orientation,
                 ScrollListOptions options);

    Point axis() const;
    double along(Point point) const;
    double lengthOf(const Entry& entry) const;
    double margin() const { return along({options_.xOffset, options_.yOffset}); }
    /// How far an edit of the item moves the items after it.
    Point shiftOf(const Entry& item) const { return axis() * (lengthOf(item) + margin()); }
    int numItems() const { return static_cast<int>(items_.size()); }
    static Entry entryFor(DisplayObject& object, Place place);

    void layOut();
    double layOutSection(int section, int size, double start);
    void fitTouchArea();
    void resizeTouchArea(Point shift);
    void loseFocus();

    bool onTouch(const TouchEvent& event);
    void dragTo(Point point);
    bool leavesABorder(Point step) const;
    void snapAfter(const Drag& drag, const TouchEvent& event);
    void glideAfter(const Drag& drag, const TouchEvent& event);

    void ask(Edit edit);
    void runEdits();
    void beginAddition(Place place, std::unique_ptr<DisplayObject> item, bool animated,
                       const Animation& appear);
    void beginRemoval(Place place, bool animated, const Animation& disappear);
    void settleWaitingEdit();
    Point positionForNew(const Entry& added, std::size_t slot) const;
    /// What the items among these whose removal has counted still move the later ones back by.
    Point gapsToClose(std::size_t from, std::size_t to) const;
    void settleAddition(const Unsettled& addition);
    void finishRemoving(const engine::Liveness& life, bool animated);
    void unindex(std::size_t slot);
    std::size_t listedSlot(std::size_t slot) const;
    /// Moves the items from the slot on; with `locks`, their slides lock the list when they end. True when a
    /// move at once cut short slides that were to lock it.
    bool shiftFrom(std::size_t slot, Point shift, bool animated, bool locks);
    void slide(const Handle<DisplayObject>& object, Point& position, engine::Tween& tween, Point shift,
               bool animated, const std::function<void()>& onComplete = {});
    void scaleTo(DisplayObject& item, double scale, std::function<void()> completion);

    ZQTransition& transition_;
    ListOrientation orientation_;
    ScrollListOptions options_;
    Group& list_;
    Group& headersGroup_;
    DisplayObject& touchArea_;
    std::vector<Entry> items_;
    std::vector<Entry> headers_; ///< their positions are in the headers group
    Point headersGroupPosition_;
    engine::Tween headersGroupSlide_;
    std::optional<Unsettled> unsettled_;
    std::deque<Edit> edits_;
    bool isBusy_ = false; ///< while an edit or a focus change runs; edits asked meanwhile wait in `edits_`
    /// Where each item stood, in list order, when the list last settled; the nearest item is judged by it.
    std::vector<Point> positions_;
    Handle<DisplayObject> focusedItem_;
    Handle<DisplayObject> lastFocus_;
    std::optional<Drag> drag_;
    engine::Tween snap_;
    engine::Connection glide_;
};

} // namespace zq
