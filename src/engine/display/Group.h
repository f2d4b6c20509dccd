#pragma once

#include "engine/display/DisplayObject.h"

#include <concepts>
#include <memory>
#include <vector>

namespace engine {

/// A display object that owns others and draws them in order, the last in front. Positions count from 1.
///
/// Neighbours that use the same image sheet are drawn in one batch, in any group.
class Group : public DisplayObject {
public:
    using DisplayObject::DisplayObject;
    ~Group() override;

    /// Takes a new object in, in front of the others or at a position, and returns it.
    template <std::derived_from<DisplayObject> T>
    T& insert(std::unique_ptr<T> child) {
        return insert(numChildren() + 1, std::move(child));
    }
    template <std::derived_from<DisplayObject> T>
    T& insert(int position, std::unique_ptr<T> child) {
        T* const inserted = child.get();
        adopt(position, std::move(child));
        return *inserted;
    }

    /// Moves an object here from its present parent, which may be this group. Its `x` and `y` stay.
    void insert(DisplayObject& child) { insert(numChildren() + 1, child); }
    void insert(int position, DisplayObject& child);

    /// Constructs a child in front of the others.
    template <std::derived_from<DisplayObject> T, class... Args>
    T& add(Args&&... args) {
        return insert(std::make_unique<T>(std::forward<Args>(args)...));
    }

    int numChildren() const { return static_cast<int>(children_.size() - gaps_); }
    DisplayObject& child(int position) const;
    /// The child's position, or nothing for an object that is not a child.
    std::optional<int> positionOf(const DisplayObject& child) const;
    /// The children as they are now, back to front; safe to walk while they are removed or moved.
    std::vector<DisplayObject*> children() const;
    /// Everything below this group, in drawing order.
    std::vector<DisplayObject*> descendants() const;

    void removeChildren();

    std::optional<Bounds> localBounds() const override;

protected:
    void paint(Painter& painter, const Transform& toScreen, double opacity) const override;

private:
    friend class DisplayObject;

    /// Throws for an object that this group does not take.
    virtual void checkChild(const DisplayObject& /*child*/) const {}

    void adopt(int position, std::unique_ptr<DisplayObject> child);
    std::unique_ptr<DisplayObject> release(DisplayObject& child);
    void closeGaps() const;
    void renumberFrom(std::size_t index) const;

    std::optional<Bounds> boundsUnder(const Transform& fromLocal) const override;
    void endLife() override;
    bool collectLocalHits(Point local, std::vector<Handle<DisplayObject>>& hits) override;

    // A child that leaves becomes a null gap, so that thousands of particles can die in one step without each
    // shifting the rest. Gaps close when they outnumber the children, or before anything reads the list.
    mutable std::vector<std::unique_ptr<DisplayObject>> children_;
    mutable std::size_t gaps_ = 0;
};

} // namespace engine
