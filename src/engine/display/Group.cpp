/*
 * Keeps an ordered list of owned children and passes drawing, bounds, hit tests and the end of
 * life down through it. A child that leaves turns its slot null, and its stored index lets it be
 * found without a search. Methods that walk the list or turn a position into an index therefore
 * close the gaps first, which also renumbers the children.
 */
#include "engine/display/Group.h"

#include "engine/display/Display.h"

#include <fmt/core.h>

namespace engine {

// A child's destructor may still reach for its siblings, so they all leave the group before the first dies.
Group::~Group() {
    expire();
    // The loop below dereferences every slot, so no null may remain.
    closeGaps();
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Group::insert(int position, DisplayObject& child) {
    if (child.isBeingRemoved_)
        return;
    // Walking up from this group finds the child if it is the group itself or holds it at any
    // depth; adopting it would make a cycle of owners.
    for (const DisplayObject* above = this; above; above = above->parent_) {
        if (above == &child)
            throw Error("Group: a group cannot be inserted into itself or into one of its children");
    }
    // Checked before the child is detached, so that a refused one stays with its present parent.
    checkChild(child);
    // The position counts once the child has left: moving A of A, B, C to 2 gives B, A, C.
    adopt(position, child.detach());
}

void Group::adopt(int position, std::unique_ptr<DisplayObject> child) {
    if (!child)
        throw Error("Group: there is no object to insert");
    // An object whose life has ended joins the display's removed ones instead of this group.
    if (child->isBeingRemoved_) {
        display().removed_.push_back(std::move(child));
        return;
    }
    checkChild(*child);
    DisplayObject& adopted = *child;
    adopted.parent_ = this;
    // Only an insertion among the children needs slots to match positions; an append may leave the
    // gaps alone.
    if (position <= numChildren())
        closeGaps();
    // Positions below 1 count as 1, and those past the end append. The append uses the slot count,
    // gaps included, not numChildren().
    const std::size_t index = position > numChildren() ? children_.size() : std::max(position, 1) - 1;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    renumberFrom(index);
    // A callback that has just removed this group may still be filling it.
    if (isBeingRemoved_)
        adopted.endLife();
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& child) {
    auto released = std::move(children_[child.indexInParent_]);
    released->parent_ = nullptr;
    // The size counts gaps too: of 5 slots, the third gap closes them all, as 6 > 5. Closing this
    // rarely keeps the average cost of a release low.
    if (2 * ++gaps_ > children_.size())
        closeGaps();
    return released;
}

void Group::closeGaps() const {
    if (std::exchange(gaps_, 0) == 0)
        return;
    std::erase(children_, nullptr);
    renumberFrom(0);
}

// No slot from `index` on may be null.
void Group::renumberFrom(std::size_t index) const {
    for (; index < children_.size(); ++index)
        children_[index]->indexInParent_ = index;
}

DisplayObject& Group::child(int position) const {
    if (position < 1 || position > numChildren())
        throw Error(fmt::format("Group: there is no child {} among {}", position, numChildren()));
    closeGaps();
    return *children_[position - 1];
}

std::optional<int> Group::positionOf(const DisplayObject& child) const {
    if (child.parent_ != this)
        return std::nullopt;
    closeGaps();
    return static_cast<int>(child.indexInParent_) + 1;
}

std::vector<DisplayObject*> Group::children() const {
    closeGaps();
    std::vector<DisplayObject*> result;
    result.reserve(children_.size());
    for (const auto& child : children_)
        result.push_back(child.get());
    return result;
}

std::vector<DisplayObject*> Group::descendants() const {
    closeGaps();
    std::vector<DisplayObject*> result;
    for (const auto& child : children_) {
        result.push_back(child.get());
        if (const auto* group = dynamic_cast<const Group*>(child.get())) {
            const auto below = group->descendants();
            result.insert(result.end(), below.begin(), below.end());
        }
    }
    return result;
}

void Group::removeChildren() {
    // Works on a copy, since each removal changes the list, and goes from front to back.
    const auto present = children();
    std::for_each(present.rbegin(), present.rend(), std::mem_fn(&DisplayObject::removeSelf));
}

std::optional<Bounds> Group::localBounds() const {
    return boundsUnder({});
}

std::optional<Bounds> Group::boundsUnder(const Transform& fromLocal) const {
    closeGaps();
    std::optional<Bounds> all;
    for (const auto& child : children_) {
        // The combined map goes down to the children, so a turned group inside is not boxed first
        // and its box then boxed again.
        if (const auto bounds = child->boundsUnder(fromLocal * child->toParent()))
            all = all ? all->united(*bounds) : *bounds;
    }
    return all;
}

void Group::paint(Painter& painter, const Transform& toScreen, double opacity) const {
    closeGaps();
    for (const auto& child : children_)
        child->draw(painter, toScreen, opacity);
}

void Group::endLife() {
    DisplayObject::endLife();
    for (DisplayObject* child : children()) {
        // Ending one child may have moved or removed another since the list was copied, so those
        // that left or have already ended are skipped.
        if (child->parent_ == this && !child->isBeingRemoved_)
            child->endLife();
    }
}

bool Group::collectLocalHits(Point local, std::vector<Handle<DisplayObject>>& hits) {
    closeGaps();
    bool isHit = false;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        isHit |= (*child)->collectHits(local, hits);
    return isHit;
}

} // namespace engine
