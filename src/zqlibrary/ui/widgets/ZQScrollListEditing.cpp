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
    const auto next = std::ranges::find_if(items_, [&](const Entry& other) {
        return other.place == place || other.place.section > place.section;
    });
    const auto slot = static_cast<std::size_t>(next - items_.begin());

    Entry added = entryFor(*item, place);
    // An item that is about to grow needs the room that it will take.
    if (animated && !appear)
        added.extent = Bounds::around({}, {item->width(), item->height()});
    added.position = positionForNew(added, slot);
    item->setPosition(added.position);

    const Point shift = axis() * (lengthOf(added) + margin());
    shiftFrom(slot, place.section, shift, animated, {});
    items_.insert(next, added);
    DisplayObject& object = list_.insert(static_cast<int>(slot) + 1, std::move(item));
    if (!animated) {
        settleAddition(added.life, place, shift);
    } else {
        // Started after the slides, so it ends after their last step. It outlasts a cancelAll() of the
        // slides, which would otherwise leave the indices unsettled.
        transition_.animate(
            *this,
            {.time = kEditTime,
             .onComplete = [this, life = added.life, place, shift] { settleAddition(life, place, shift); }},
            [](double) {}, false);
    }

    if (animated && appear)
        appear(object, [] {});
    else if (animated)
        scaleTo(object, 1, {});
    if (!options_.disableFocus)
        focusOnItem(object);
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

    const auto after = [&](const Entry& before, double gap) {
        return before.position + axis() * ((lengthOf(before) + lengthOf(added)) / 2 + gap + margin());
    };
    const bool hasHeader = section >= 1 && section <= static_cast<int>(headers_.size());
    if (hasHeader && (slot == 0 || items_[slot - 1].place.section != section))
        return after(headers_[section - 1],
                     options_.sections.headerNextOffSet - options_.sections.headerPreviousOffSet);
    // One margin after the last item, or one from the start in a list without items.
    return after(slot > 0 ? items_[slot - 1] : Entry{}, 0);
}

void ZQScrollList::settleAddition(const engine::Liveness& added, Place place, Point shift) {
    for (Entry& other : items_) {
        other.place.index +=
            other.life != added && other.place.section == place.section && other.place.index >= place.index;
    }
    resizeTouchArea(shift);
    positions_.clear();
    for (const Entry& item : items_)
        positions_.push_back(item.position);
}

void ZQScrollList::removeItemFromList(Place place, bool animated, const Animation& disappear) {
    const auto found = std::ranges::find(items_, place, &Entry::place);
    if (found == items_.end() || std::exchange(found->isLeaving, true))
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
        finish();
    else if (disappear)
        disappear(item, finish);
    else
        scaleTo(item, 0, finish);
}

void ZQScrollList::finishRemoving(const engine::Liveness& life, bool animated) {
    const auto found = std::ranges::find(items_, life, &Entry::life);
    if (found == items_.end())
        return;
    const Entry removed = *found;
    const auto slot = static_cast<std::size_t>(found - items_.begin());
    items_.erase(found);
    if (removed.object)
        removed.object->removeSelf();

    for (Entry& other : std::span(items_).subspan(slot))
        other.place.index -=
            other.place.section == removed.place.section && other.place.index >= removed.place.index;
    const Point shift = axis() * (lengthOf(removed) + margin());
    shiftFrom(slot, removed.place.section, -shift, animated, [this] { lockOnClosestItem(); });
    // An animated addition that has not settled yet leaves one position fewer than items; it rebuilds them
    // all when it settles.
    if (slot < positions_.size())
        positions_.erase(positions_.begin() + static_cast<std::ptrdiff_t>(slot));
    for (Point& later : std::span(positions_).subspan(std::min(slot, positions_.size())))
        later = later - shift;
    resizeTouchArea(-shift);
    if (!animated)
        lockOnClosestItem();
}

// Entries slide to where they belong rather than by a distance, so that overlapping edits add up.
void ZQScrollList::shiftFrom(std::size_t slot, int section, Point shift, bool animated,
                             const std::function<void()>& onSlid) {
    const auto move = [&](Entry& entry, const std::function<void()>& onComplete) {
        const Point to = entry.position = entry.position + shift;
        entry.slide.cancel();
        if (entry.object && animated)
            entry.slide = transition_.to(*this, *entry.object,
                                         {.x = to.x, .y = to.y, .time = kEditTime, .onComplete = onComplete});
        else if (entry.object)
            entry.object->setPosition(to);
    };
    for (Entry& item : std::span(items_).subspan(slot))
        move(item, onSlid);
    for (Entry& header : headers_) {
        if (header.place.section > section)
            move(header, {});
    }
}

void ZQScrollList::scaleTo(DisplayObject& item, double scale, std::function<void()> completion) {
    transition_.to(
        *this, item,
        {.xScale = scale, .yScale = scale, .time = kEditTime, .onComplete = std::move(completion)});
}

} // namespace zq
