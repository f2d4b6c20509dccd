#include "engine/display/Group.h"

#include "engine/display/Display.h"

#include <fmt/core.h>

namespace engine {

// A child's destructor may still reach for its siblings, so they all leave the group before the first dies.
Group::~Group() {
    expire();
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Group::insert(int position, DisplayObject& child) {
    if (child.isBeingRemoved_)
        return;
    for (const DisplayObject* above = this; above; above = above->parent_) {
        if (above == &child)
            throw Error("Group: a group cannot be inserted into itself or into one of its children");
    }
    adopt(position, child.detach());
}

void Group::adopt(int position, std::unique_ptr<DisplayObject> child) {
    if (!child)
        throw Error("Group: there is no object to insert");
    if (child->isBeingRemoved_) {
        display().removed_.push_back(std::move(child));
        return;
    }
    DisplayObject& adopted = *child;
    adopted.parent_ = this;
    children_.insert(children_.begin() + (std::clamp(position, 1, numChildren() + 1) - 1), std::move(child));
    // A callback that has just removed this group may still be filling it.
    if (isBeingRemoved_)
        adopted.endLife();
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& child) {
    const auto place = children_.begin() + (*positionOf(child) - 1);
    auto released = std::move(*place);
    children_.erase(place);
    released->parent_ = nullptr;
    return released;
}

DisplayObject& Group::child(int position) const {
    if (position < 1 || position > numChildren())
        throw Error(fmt::format("Group: there is no child {} among {}", position, numChildren()));
    return *children_[position - 1];
}

std::optional<int> Group::positionOf(const DisplayObject& child) const {
    // From both ends at once: what leaves a large group is nearly always among its oldest or its newest.
    for (int low = 0, high = numChildren() - 1; low <= high; ++low, --high) {
        if (children_[high].get() == &child)
            return high + 1;
        if (children_[low].get() == &child)
            return low + 1;
    }
    return std::nullopt;
}

std::vector<DisplayObject*> Group::children() const {
    std::vector<DisplayObject*> result;
    result.reserve(children_.size());
    for (const auto& child : children_)
        result.push_back(child.get());
    return result;
}

std::vector<DisplayObject*> Group::descendants() const {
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
    const auto present = children();
    std::for_each(present.rbegin(), present.rend(), std::mem_fn(&DisplayObject::removeSelf));
}

std::optional<Bounds> Group::localBounds() const {
    return boundsUnder({});
}

std::optional<Bounds> Group::boundsUnder(const Transform& fromLocal) const {
    std::optional<Bounds> all;
    for (const auto& child : children_) {
        if (const auto bounds = child->boundsUnder(fromLocal * child->toParent()))
            all = all ? all->united(*bounds) : *bounds;
    }
    return all;
}

void Group::paint(Painter& painter, const Transform& toScreen, double opacity) const {
    for (const auto& child : children_)
        child->draw(painter, toScreen, opacity);
}

void Group::endLife() {
    DisplayObject::endLife();
    for (DisplayObject* child : children()) {
        if (child->parent_ == this && !child->isBeingRemoved_)
            child->endLife();
    }
}

bool Group::collectLocalHits(Point local, std::vector<Handle<DisplayObject>>& hits) {
    bool isHit = false;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        isHit |= (*child)->collectHits(local, hits);
    return isHit;
}

} // namespace engine
