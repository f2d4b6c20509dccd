#include "engine/runtime/ScopedValue.h"
#include "zqlibrary/lifecycle/ZQTransition.h"
#include "zqlibrary/ui/widgets/ZQScrollList.h"

#include <span>

namespace zq {
namespace {

constexpr Millis kEditTime = 250ms;

} // namespace

void ZQScrollList::addItemToList(Place place, std::unique_ptr<DisplayObject> item, bool animated,
                                 const Animation& appear) {
    if (!item)
        throw engine::Error("ZQScrollList: there is no item to add");
    ask({place, std::move(item), animated, appear});
}

void ZQScrollList::removeItemFromList(Place place, bool animated, const Animation& disappear) {
    ask({place, nullptr, animated, disappear});
}

void ZQScrollList::ask(Edit edit) {
    edits_.push_back(std::move(edit));
    runEdits();
}

void ZQScrollList::runEdits() {
    if (isBusy_)
        return;
    const engine::ScopedValue busy(isBusy_, true);
    while (!edits_.empty()) {
        Edit edit = std::move(edits_.front());
        edits_.pop_front();
        if (edit.item)
            beginAddition(edit.place, std::move(edit.item), edit.animated, edit.animation);
        else
            beginRemoval(edit.place, edit.animated, edit.animation);
    }
}

void ZQScrollList::beginAddition(Place place, std::unique_ptr<DisplayObject> item, bool animated,
                                 const Animation& appear) {
    settleWaitingEdit();
    const auto next = std::ranges::find_if(items_, [&](const Entry& other) {
        return (other.isIndexed && other.place == place) || other.place.section > place.section;
    });
    const auto slot = static_cast<std::size_t>(next - items_.begin());

    Entry added = entryFor(*item, place);
    // An item that is about to grow needs the room that it will take.
    if (animated && !appear)
        added.extent = Bounds::around({}, {item->width(), item->height()});
    added.position = positionForNew(added, slot);
    item->setPosition(added.position);

    // Everything after the new item moves on, the headers group with it; the headers up to the item's own
    // section move back inside the group, so that only the later ones end up further on.
    const Point shift = shiftOf(added);
    const bool isLockDue = shiftFrom(slot, shift, animated, false);
    slide(headersGroup_, headersGroupPosition_, headersGroupSlide_, shift, animated);
    for (Entry& header : headers_) {
        if (header.place.section <= place.section)
            slide(header.object, header.position, header.slide, -shift, animated);
    }
    items_.insert(next, added);
    DisplayObject& object = list_.insert(static_cast<int>(slot) + 1, std::move(item));

    const Unsettled addition{.item = added.life, .isAddition = true, .place = place, .shift = shift};
    if (!animated) {
        settleAddition(addition);
        // Before the new item takes the focus, as it would have come before this edit.
        if (isLockDue)
            lockOnClosestItem();
    } else {
        unsettled_ = addition;
        // Started after the slides, so it ends after their last step. It outlasts a cancelAll() of the
        // slides, which would otherwise leave the indices unsettled.
        transition_.animate(
            *this,
            {.time = kEditTime,
             .onComplete =
                 [this, life = added.life] {
                     // A removal of the same item may be waiting by now, for its own animation.
                     if (unsettled_ && unsettled_->isAddition && unsettled_->item == life)
                         settleWaitingEdit();
                 }},
            [](double) {}, false);
    }

    if (animated && appear)
        appear(object, [] {});
    else if (animated)
        scaleTo(object, 1, {});
    // Its appearance may have taken it away already.
    if (!options_.disableFocus && object.isAlive())
        focusOnItem(object);
}

void ZQScrollList::settleWaitingEdit() {
    const auto edit = std::exchange(unsettled_, std::nullopt);
    if (!edit)
        return;
    if (edit->isAddition)
        return settleAddition(*edit);
    const auto removed = std::ranges::find(items_, edit->item, &Entry::life);
    if (removed != items_.end())
        unindex(static_cast<std::size_t>(removed - items_.begin()));
}

Point ZQScrollList::positionForNew(const Entry& added, std::size_t slot) const {
    const int section = added.place.section;
    if (slot < items_.size() && items_[slot].place.section == section) {
        // It takes the top-left corner of the item that it pushes on.
        const Entry& pushed = items_[slot];
        const Point growth{added.extent.width() - pushed.extent.width(),
                           added.extent.height() - pushed.extent.height()};
        return pushed.position + growth / 2;
    }

    // Otherwise it goes after the last item before it that stays, or after its header. The items leaving in
    // between close their gaps later and take it back with them, so until then it stands further on by those.
    std::size_t from = slot;
    while (from > 0 && !items_[from - 1].isIndexed)
        --from;
    const auto after = [&](Point position, double length, double gap) {
        return position + gapsToClose(from, slot) +
               axis() * ((length + lengthOf(added)) / 2 + gap + margin());
    };
    const bool hasHeader = section >= 1 && section <= static_cast<int>(headers_.size());
    if (hasHeader && (from == 0 || items_[from - 1].place.section != section)) {
        // The leaving items of earlier sections take the header back as well.
        while (from < slot && items_[from].place.section != section)
            ++from;
        const Entry& header = headers_[section - 1];
        return after(headersGroupPosition_ + header.position, lengthOf(header),
                     options_.sections.headerNextOffSet - options_.sections.headerPreviousOffSet);
    }
    // One margin after the last item, or one from the start in a list without items.
    if (from == 0)
        return after({}, 0, 0);
    return after(items_[from - 1].position, lengthOf(items_[from - 1]), 0);
}

Point ZQScrollList::gapsToClose(std::size_t from, std::size_t to) const {
    Point gaps;
    for (const Entry& item : std::span(items_).subspan(from, to - from)) {
        if (!item.isIndexed)
            gaps = gaps + shiftOf(item);
    }
    return gaps;
}

void ZQScrollList::settleAddition(const Unsettled& addition) {
    for (Entry& other : items_) {
        other.place.index += other.isIndexed && other.life != addition.item &&
                             other.place.section == addition.place.section &&
                             other.place.index >= addition.place.index;
    }
    resizeTouchArea(addition.shift);
    positions_.clear();
    for (const Entry& item : items_)
        positions_.push_back(item.position);
}

void ZQScrollList::beginRemoval(Place place, bool animated, const Animation& disappear) {
    settleWaitingEdit();
    const auto found = std::ranges::find_if(
        items_, [&](const Entry& entry) { return entry.isIndexed && entry.place == place; });
    if (found == items_.end())
        return;
    // An item that its owner has removed already leaves only its gap.
    if (!found->object)
        return finishRemoving(engine::Liveness(found->life), animated);
    DisplayObject& item = *found->object;
    if (focusedItem_.get() == &item)
        focusedItem_ = nullptr;

    // The caller's animation may outlive the list, and may remove the item itself.
    const engine::Callback<void()> finish(
        *this, [this, life = item.liveness(), animated] { finishRemoving(life, animated); });
    if (!animated)
        return finish();
    unsettled_ = Unsettled{.item = item.liveness(), .isAddition = false};
    if (disappear)
        disappear(item, finish);
    else
        scaleTo(item, 0, finish);
}

void ZQScrollList::finishRemoving(const engine::Liveness& life, bool animated) {
    const auto found = std::ranges::find(items_, life, &Entry::life);
    if (found == items_.end())
        return;
    const auto slot = static_cast<std::size_t>(found - items_.begin());
    if (found->isIndexed)
        unindex(slot);
    const std::size_t listed = listedSlot(slot);
    const Entry removed = *found;
    items_.erase(found);
    if (removed.object)
        removed.object->removeSelf();

    const Point shift = shiftOf(removed);
    shiftFrom(slot, -shift, animated, true);
    for (Entry& header : headers_) {
        if (header.place.section > removed.place.section)
            slide(header.object, header.position, header.slide, -shift, animated);
    }
    positions_.erase(positions_.begin() + static_cast<std::ptrdiff_t>(listed));
    for (Point& later : std::span(positions_).subspan(listed))
        later = later - shift;
    resizeTouchArea(-shift);
    if (!animated)
        lockOnClosestItem();
}

void ZQScrollList::unindex(std::size_t slot) {
    Entry& removed = items_[slot];
    removed.isIndexed = false;
    for (Entry& other : std::span(items_).subspan(slot + 1)) {
        other.place.index -= other.isIndexed && other.place.section == removed.place.section &&
                             other.place.index >= removed.place.index;
    }
    if (unsettled_ && unsettled_->item == removed.life)
        unsettled_.reset();
    // A lock may have focused it while it was leaving; it loses the focus as it would have at its start.
    if (removed.object && focusedItem_ == removed.object)
        focusedItem_ = nullptr;
}

// The positions leave out an animated addition's item until it settles.
std::size_t ZQScrollList::listedSlot(std::size_t slot) const {
    if (!unsettled_ || !unsettled_->isAddition)
        return slot;
    const auto added = std::ranges::find(items_, unsettled_->item, &Entry::life);
    return static_cast<std::ptrdiff_t>(slot) > added - items_.begin() ? slot - 1 : slot;
}

// A slide that cuts short one that was to lock the list at its end takes the lock over; a move at once leaves
// it to the caller.
bool ZQScrollList::shiftFrom(std::size_t slot, Point shift, bool animated, bool locks) {
    bool isLockDue = false;
    for (Entry& item : std::span(items_).subspan(slot)) {
        const bool isLocking = locks || (item.slideLocks && item.slide.isRunning());
        isLockDue |= isLocking && !animated;
        item.slideLocks = isLocking && animated;
        slide(item.object, item.position, item.slide, shift, animated,
              isLocking ? std::function<void()>([this] { lockOnClosestItem(); }) : nullptr);
    }
    return isLockDue;
}

// An object slides to where it belongs rather than by a distance from where it is, so that the slides of
// overlapping edits add up.
void ZQScrollList::slide(const Handle<DisplayObject>& object, Point& position, engine::Tween& tween,
                         Point shift, bool animated, const std::function<void()>& onComplete) {
    const Point to = position = position + shift;
    tween.cancel();
    if (object && animated)
        tween = transition_.to(*this, *object,
                               {.x = to.x, .y = to.y, .time = kEditTime, .onComplete = onComplete});
    else if (object)
        object->setPosition(to);
}

void ZQScrollList::scaleTo(DisplayObject& item, double scale, std::function<void()> completion) {
    transition_.to(
        *this, item,
        {.xScale = scale, .yScale = scale, .time = kEditTime, .onComplete = std::move(completion)});
}

} // namespace zq
