#pragma once

#include "engine/display/Geometry.h"
#include "engine/runtime/EventTarget.h"
#include "engine/runtime/Handle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Display;
class Group;
class Mask;
class Painter;

enum class ReferencePoint {
    topLeft,
    topCenter,
    topRight,
    centerLeft,
    center,
    centerRight,
    bottomLeft,
    bottomCenter,
    bottomRight
};

/// Anything that has a place on the screen.
///
/// An object has coordinates of its own: a shape, image or text lies centred on their origin, and a group's
/// children are placed in them. Its reference point, at first that origin, is the point that `x` and `y`
/// place in the parent and about which the object scales and turns.
///
/// Its parent group owns it; everyone else keeps a Handle. removeSelf() ends its life at once but frees it
/// only at the end of the step, so an object may remove itself from inside its own callbacks.
class DisplayObject : public virtual Owner, public EventTarget {
public:
    explicit DisplayObject(Display& display);
    ~DisplayObject() override;

    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0; ///< degrees, clockwise
    double alpha = 1;    ///< drawn as if clamped to 0..1
    bool isVisible = true;
    bool isHitTestable = false; ///< takes touches even while invisible or at alpha 0
    std::string id;             ///< optional; how handlers, tests and replays tell controls apart

    // Where the mask, if there is one, lies in the object's own coordinates.
    double maskX = 0;
    double maskY = 0;
    double maskScaleX = 1;
    double maskScaleY = 1;
    double maskRotation = 0;

    Point position() const { return {x, y}; }
    void setPosition(Point position);
    void translate(Point offset) { setPosition(position() + offset); }
    void setScale(double scale) { xScale = yScale = scale; }

    /// The reference point in the object's own coordinates. Changing it never moves the object: `x` and `y`
    /// change to where the new point lies.
    Point reference() const { return reference_; }
    void setReference(Point reference);
    /// Takes that point of the bounds as they are now; it does not follow later changes of size.
    virtual void setReferencePoint(ReferencePoint point);

    /// What the object covers in its own coordinates, hidden children included. An empty group has nothing.
    virtual std::optional<Bounds> localBounds() const = 0;

    /// The size before scaling and turning.
    double width() const;
    double height() const;
    /// Shapes and images take the new size; other objects are scaled to it.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// The upright box around the object in content coordinates.
    virtual Bounds contentBounds() const;
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }

    Transform toParent() const;
    Transform toContent() const;
    Point localToContent(Point local) const { return toContent().apply(local); }
    Point contentToLocal(Point content) const { return toContent().inverse().apply(content); }

    /// Shows the object, and lets it take touches, only through the mask. Null takes the mask off.
    void setMask(std::shared_ptr<const Mask> mask);
    bool hasMask() const { return mask_ != nullptr; }

    Display& display() const { return display_; }
    Group* parent() const { return parent_; }
    /// Whether the object and every group above it is visible, up to and including the screen.
    bool isShown() const;

    void toFront();
    void toBack();
    /// Takes the object, alive, out of its parent, which it must have.
    std::unique_ptr<DisplayObject> detach();
    /// Ends the life of the object and all that it holds. Removing it again does nothing.
    void removeSelf();

protected:
    /// Draws the object itself; its transform and opacity, with those of its parents, are worked out.
    virtual void paint(Painter& painter, const Transform& toScreen, double opacity) const = 0;
    /// Whether a touch at a point of the object's own coordinates lands on it.
    virtual bool covers(Point local) const;
    /// Runs once in removeSelf(), of this object or of a group above it, while the object is still whole.
    virtual void onRemove() {}

private:
    friend class Group;
    friend class Display;
    friend class TouchRouter;

    bool isDrawn() const { return isVisible && alpha > 0; }
    Transform maskToLocal() const;
    void draw(Painter& painter, const Transform& parentToScreen, double parentOpacity) const;

    virtual std::optional<Bounds> boundsUnder(const Transform& fromLocal) const;
    virtual void endLife();

    /// Appends what lies under a point of the parent's coordinates, front to back, each group after its
    /// children, and says whether anything does.
    bool collectHits(Point inParent, std::vector<Handle<DisplayObject>>& hits);
    virtual bool collectLocalHits(Point local, std::vector<Handle<DisplayObject>>& hits);

    Display& display_;
    Group* parent_ = nullptr;
    std::size_t indexInParent_ = 0;
    Point reference_;
    std::shared_ptr<const Mask> mask_;
    bool isBeingRemoved_ = false;
};

} // namespace engine
