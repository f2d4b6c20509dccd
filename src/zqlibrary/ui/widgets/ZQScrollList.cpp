/*
 * Lays items and section headers out along one axis inside a group, then moves that whole group to
 * bring a chosen item onto the focus point. Entries keep positions in the group's own coordinates,
 * so scrolling leaves them unchanged. The nearest item is found from a separate list of settled
 * positions, which locking turns into a focus change. Focus changes send events to the items, and
 * edits asked for by their listeners wait until the change is over.
 */
#include "zqlibrary/ui/widgets/ZQScrollList.h"

#include "engine/display/Display.h"
#include "engine/display/Shapes.h"
#include "engine/runtime/ScopedValue.h"
#include "zqlibrary/lifecycle/ZQTransition.h"

namespace zq {
namespace {

constexpr Millis kSnapTime = 100ms;

// Shifts the bounds without changing their size.
Bounds moved(const Bounds& bounds, Point offset) {
    return Bounds::around(bounds.center() + offset, bounds.size());
}

} // namespace

std::unique_ptr<ZQScrollList>
ZQScrollList::newHorizontalScrollList(Display& display, ZQTransition& transition, ScrollListOptions options) {
    return std::unique_ptr<ZQScrollList>(
        new ZQScrollList(display, transition, ListOrientation::horizontal, std::move(options)));
}

std::unique_ptr<ZQScrollList> ZQScrollList::newVerticalScrollList(Display& display, ZQTransition& transition,
                                                                  ScrollListOptions options) {
    return std::unique_ptr<ZQScrollList>(
        new ZQScrollList(display, transition, ListOrientation::vertical, std::move(options)));
}

ZQScrollList::ZQScrollList(Display& display, ZQTransition& transition, ListOrientation orientation,
                           ScrollListOptions options)
    : Group(display),
      transition_(transition),
      orientation_(orientation),
      options_(std::move(options)),
      list_(add<Group>(display)),
      headersGroup_(list_.add<Group>(display)),
      touchArea_(list_.add<engine::Rect>(display, Bounds{})) {
    // Checked before layOut(), which calls it for each item.
    if (!options_.itemCallback)
        throw engine::Error("Error: missing input arguments!");

    layOut();
    list_.setPosition({options_.centerX, options_.centerY});
    // Not drawn, yet still hit by touches, so a drag can also begin in the gaps between items.
    touchArea_.isVisible = false;
    touchArea_.isHitTestable = true;
    touchArea_.addEventListener(engine::kTouchEvent, *this,
                                [this](const TouchEvent& event) { return onTouch(event); });

    if (!options_.scrollMaskFile.empty()) {
        setMask(display.loadMask(options_.scrollMaskFile));
        maskX = options_.centerX;
        maskY = options_.centerY;
    }

    // focusOnItem() would throw here, so an initial focus is ignored in an empty list.
    if (items_.empty())
        return;
    // An explicit initial focus applies even with `disableFocus`, and the list jumps there; the
    // default one slides to the first item.
    if (options_.initialFocus)
        focusOnItem(*options_.initialFocus);
    else if (!options_.disableFocus)
        focusOnItem(1, true);
}

Point ZQScrollList::axis() const {
    return orientation_ == ListOrientation::horizontal ? Point{1, 0} : Point{0, 1};
}

double ZQScrollList::along(Point point) const {
    return orientation_ == ListOrientation::horizontal ? point.x : point.y;
}

double ZQScrollList::lengthOf(const Entry& entry) const {
    return along({entry.extent.width(), entry.extent.height()});
}

ZQScrollList::Entry ZQScrollList::entryFor(DisplayObject& object, Place place) {
    // Subtracting the object's position makes the extent relative to it: an object at x 50 that
    // covers 30 to 70 gets -20 to 20.
    return {object, object.liveness(), place, moved(object.contentBounds(), -object.position())};
}

void ZQScrollList::layOut() {
    if (!options_.sections.sectionHeaderCallback || !options_.sections.sectionSizeCallback) {
        layOutSection(1, options_.numItems, 0);
    } else {
        // The running edge of the content laid out so far. With a header of length 40, a
        // headerPreviousOffSet of 5 and a headerNextOffSet of 10, the first header is centred at
        // 25 and its section starts at 50; the first offset does not move the items.
        double end = 0;
        for (int section = 1; section <= options_.numItems; ++section) {
            Entry& header = headers_.emplace_back(entryFor(
                headersGroup_.insert(options_.sections.sectionHeaderCallback(section)), {0, section}));
            header.position = axis() * (end + lengthOf(header) / 2 + options_.sections.headerPreviousOffSet);
            header.object->setPosition(header.position);
            end = layOutSection(section, options_.sections.sectionSizeCallback(section),
                                end + lengthOf(header) + options_.sections.headerNextOffSet);
        }
    }
    fitTouchArea();
}

double ZQScrollList::layOutSection(int section, int size, double start) {
    for (int index = 1; index <= size; ++index) {
        // Items take the group's child places from 1 up, ahead of the headers group and the touch
        // area, so an item's child place equals its position in the list.
        DisplayObject& object = list_.insert(numItems() + 1, options_.itemCallback(index, section));
        Entry& item = items_.emplace_back(entryFor(object, {index, section}));
        // With a margin of 5 and items of length 40, the centres fall at 25 and 75, which leaves
        // 10 between neighbours. The returned end includes the last margin.
        item.position = axis() * (start + margin() + lengthOf(item) / 2);
        object.setPosition(item.position);
        positions_.push_back(item.position);
        start += lengthOf(item) + 2 * margin();
    }
    return start;
}

void ZQScrollList::fitTouchArea() {
    // Starts out empty so that default bounds are not united with the real ones.
    std::optional<Bounds> area;
    for (const auto* entries : {&items_, &headers_}) {
        for (const Entry& entry : *entries) {
            // Header positions can be used as they are because this runs during the layout, before
            // the headers group has moved.
            const Bounds bounds = moved(entry.extent, entry.position);
            area = area ? area->united(bounds) : bounds;
        }
    }
    const Bounds covered = area.value_or(Bounds{});
    touchArea_.setPosition(covered.center());
    touchArea_.setWidth(covered.width());
    touchArea_.setHeight(covered.height());
}

// Its near edge stays where it is: only the far one moves, by the shift.
void ZQScrollList::resizeTouchArea(Point shift) {
    // Half the shift goes to the centre and all of it to the size: 0 to 100 with a shift of 20
    // gets centre 60 and width 120, so 0 to 120. A negative shift shrinks it.
    touchArea_.setPosition(touchArea_.position() + shift / 2);
    touchArea_.setWidth(touchArea_.width() + shift.x);
    touchArea_.setHeight(touchArea_.height() + shift.y);
}

std::vector<DisplayObject*> ZQScrollList::getItems() const {
    std::vector<DisplayObject*> objects;
    for (const Entry& item : items_) {
        // An entry outlives an object that was removed elsewhere, so its handle may be empty.
        if (item.object)
            objects.push_back(item.object.get());
    }
    return objects;
}

std::optional<ZQScrollList::Place> ZQScrollList::placeOf(const DisplayObject& item) const {
    const auto found =
        std::ranges::find_if(items_, [&](const Entry& entry) { return entry.object.get() == &item; });
    return found != items_.end() && found->isIndexed ? std::optional(found->place) : std::nullopt;
}

DisplayObject* ZQScrollList::getItemUnderEvent(Point point) const {
    for (const auto* entries : {&items_, &headers_}) {
        for (const Entry& entry : *entries) {
            if (entry.object && entry.object->contentBounds().contains(point))
                return entry.object.get();
        }
    }
    return nullptr;
}

void ZQScrollList::focusOnItem(DisplayObject& item, bool animated) {
    // An object that is not an item gives numItems() + 1, which the other overload rejects.
    const auto found = std::ranges::find(items_, Handle(item), &Entry::object);
    focusOnItem(static_cast<int>(found - items_.begin()) + 1, animated);
}

void ZQScrollList::focusOnItem(int position, bool animated) {
    if (position < 1 || position > numItems())
        throw engine::Error(" Index out of bounds");
    const Handle<DisplayObject> item = items_[position - 1].object;
    // With the focus point at 160 and the item at 75 the group goes to 85, since 85 + 75 = 160.
    const Point destination = Point{options_.centerX, options_.centerY} - items_[position - 1].position;
    // Returns without moving the list, even if it has been scrolled away from the item.
    if (item == focusedItem_)
        return;

    {
        // Listeners called in this block may ask for edits, which would change `items_` in the
        // middle of the focus change; the flag makes them wait. The block has to end before
        // runEdits(), which does nothing while the flag is set.
        const engine::ScopedValue busy(isBusy_, true);
        loseFocus();
        // A running snap or glide would go on moving the same group against the new destination.
        snap_.cancel();
        stopMovementWithSpeed();
        if (animated)
            snap_ = transition_.to(*this, list_, {.x = destination.x, .y = destination.y, .time = kSnapTime});
        else
            list_.setPosition(destination);

        // Set before the event, so a listener already sees the new focus. With animation the event
        // goes out as the slide begins, not when it arrives.
        focusedItem_ = item;
        if (item)
            item->dispatchEvent(kFocusEvent, {FocusPhase::got, *item});
    }
    runEdits();
}

void ZQScrollList::loseFocus() {
    // Cleared before the event, so a listener finds no focused item and a nested call returns at
    // once.
    const Handle<DisplayObject> item = std::exchange(focusedItem_, nullptr);
    if (!item)
        return;
    lastFocus_ = item;
    {
        const engine::ScopedValue busy(isBusy_, true);
        item->dispatchEvent(kFocusEvent, {FocusPhase::lost, *item});
    }
    runEdits();
}

int ZQScrollList::getClosestItem() const {
    // Added to an item's position, this gives its offset from the focus point: with the group at
    // 85 and the point at 160 it is -75, so an item at 75 is at 0.
    const Point displacement = list_.position() - Point{options_.centerX, options_.centerY};
    // Until an animated addition settles, there is one item more than positions.
    const std::size_t listed = std::min(items_.size(), positions_.size());
    int closest = 0;
    double nearest = 0;
    for (std::size_t slot = 0; slot < listed; ++slot) {
        // An item whose removal has counted keeps its place listed until it is gone, but it is leaving.
        if (!items_[slot].isIndexed)
            continue;
        const double distance = std::abs(along(positions_[slot] + displacement));
        // Positions rise along the axis, so distances shrink and then grow, and the first larger
        // one ends the search. A tie goes on to the later item: 25 and 75 with a displacement of
        // -50 are both 25 away, and the second wins. The test on `closest` lets the first
        // candidate through while `nearest` is still 0.
        if (closest > 0 && distance > nearest)
            break;
        closest = static_cast<int>(slot) + 1;
        nearest = distance;
    }
    return closest;
}

int ZQScrollList::lockOnClosestItem() {
    const int closest = getClosestItem();
    // 0 means that there is nothing to lock on, and focusOnItem() would throw on it.
    if (closest > 0)
        focusOnItem(closest, true);
    return closest;
}

void ZQScrollList::lockOnNextItem(int position, bool forward) {
    // An item whose removal has counted is no neighbour any more.
    int next = position;
    // Steps before it tests, so the starting item is not chosen again. Past either end the focus
    // stays where it is.
    do
        next += forward ? 1 : -1;
    while (next >= 1 && next <= numItems() && !items_[next - 1].isIndexed);
    if (next >= 1 && next <= numItems())
        focusOnItem(next, true);
}

} // namespace zq
