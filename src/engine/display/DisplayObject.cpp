/*
 * Places, measures, draws, hit-tests and removes one object of the tree. toParent builds the
 * transform from position, rotation, scale and reference point; toContent multiplies it up to the
 * root, while draw hands the product down from parent to child. Drawing and hit-testing place the
 * mask through the same maskToLocal, so touches match what is seen. Removal ends the object's life
 * at once but leaves its memory to Display::freeRemovedObjects.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Display.h"

namespace engine {
namespace {

/// `parent * object.toParent()` for drawing, which does this for every object in every frame: in one go, and
/// with a sine that is exact only to far less than a pixel.
Transform placeOnScreen(const DisplayObject& object, const Transform& parent) {
    const auto angle = static_cast<float>(toRadians(object.rotation));
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const Point parentX{parent.a, parent.b};
    const Point parentY{parent.c, parent.d};
    // The object's axes as they lie on the screen. At a rotation of 90 the x axis points along the
    // parent's y axis, and the y axis against the parent's x axis.
    const Point xAxis = (parentX * cosine + parentY * sine) * object.xScale;
    const Point yAxis = (parentY * cosine - parentX * sine) * object.yScale;
    // Steps back from the position by the reference point, so that this point lands on the
    // position. With position 100, reference 10 and scale 2 the origin is at 80, and local 10
    // falls on 80 + 20 = 100.
    const Point origin =
        parent.apply(object.position()) - xAxis * object.reference().x - yAxis * object.reference().y;
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
}

} // namespace

DisplayObject::DisplayObject(Display& display) : display_(display) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::setPosition(Point position) {
    x = position.x;
    y = position.y;
}

void DisplayObject::setReference(Point reference) {
    // Has to run before reference_ changes, because toParent uses the old one. The position moves
    // to where the new point already lies, so nothing shifts on screen: at position 100 and scale
    // 2, a change of reference from 0 to 10 gives position 120.
    setPosition(toParent().apply(reference));
    reference_ = reference;
}

void DisplayObject::setReferencePoint(ReferencePoint point) {
    // The nine points are declared row by row.
    const int column = static_cast<int>(point) % 3;
    const int row = static_cast<int>(point) / 3;
    const Bounds bounds = localBounds().value_or(Bounds());
    // Columns and rows 0, 1 and 2 stand for the start, middle and end of a side. The point with
    // value 5 has column 2 and row 1: the xMax edge at half height.
    setReference({bounds.xMin + bounds.width() * column / 2, bounds.yMin + bounds.height() * row / 2});
}

double DisplayObject::width() const {
    return localBounds().value_or(Bounds()).width();
}

double DisplayObject::height() const {
    return localBounds().value_or(Bounds()).height();
}

void DisplayObject::setWidth(double width) {
    // width() is the size before scaling, so setting 200 on an object 100 wide gives a scale of 2,
    // whatever the scale was before. Without a width of its own the object keeps its scale.
    if (const double own = this->width(); own > 0)
        xScale = width / own;
}

void DisplayObject::setHeight(double height) {
    if (const double own = this->height(); own > 0)
        yScale = height / own;
}

Bounds DisplayObject::contentBounds() const {
    const Transform transform = toContent();
    // An object without bounds still gets an answer: a default Bounds put through its transform.
    return boundsUnder(transform).value_or(transform.apply(Bounds()));
}

std::optional<Bounds> DisplayObject::boundsUnder(const Transform& fromLocal) const {
    const auto bounds = localBounds();
    return bounds ? std::optional(fromLocal.apply(*bounds)) : std::nullopt;
}

Transform DisplayObject::toParent() const {
    return Transform::place(position(), rotation, {xScale, yScale}, reference_);
}

// Walks up to the root on each call, so the cost grows with the depth of the object.
Transform DisplayObject::toContent() const {
    return parent_ ? parent_->toContent() * toParent() : toParent();
}

void DisplayObject::setMask(std::shared_ptr<const Mask> mask) {
    mask_ = std::move(mask);
}

Transform DisplayObject::maskToLocal() const {
    return Transform::place({maskX, maskY}, maskRotation, {maskScaleX, maskScaleY});
}

bool DisplayObject::isShown() const {
    if (!isDrawn())
        return false;
    // Being drawable is not enough: the chain of parents has to end at one of the display's two
    // roots, so a detached group and its children are not shown.
    return parent_ ? parent_->isShown() : this == &display_.stage() || this == &display_.nativeLayer();
}

void DisplayObject::toFront() {
    if (parent_)
        parent_->insert(*this);
}

void DisplayObject::toBack() {
    if (parent_)
        parent_->insert(1, *this);
}

// Hands ownership to the caller. The object's life goes on, unlike with removeSelf.
std::unique_ptr<DisplayObject> DisplayObject::detach() {
    if (!parent_)
        throw Error("DisplayObject: an object without a parent cannot be detached or moved");
    return parent_->release(*this);
}

void DisplayObject::removeSelf() {
    // endLife sets the flag before it calls onRemove, so a second removeSelf from in there ends
    // here.
    if (isBeingRemoved_)
        return;
    endLife();
    // Without a parent there is no ownership to pass on, so the object only ends its life and
    // stays with its owner.
    if (parent_)
        display_.removed_.push_back(detach());
}

void DisplayObject::endLife() {
    isBeingRemoved_ = true;
    // Runs before expire, so the object has not yet expired while onRemove does its work.
    onRemove();
    expire();
}

void DisplayObject::draw(Painter& painter, const Transform& parentToScreen, double parentOpacity) const {
    if (!isDrawn())
        return;
    const Transform toScreen = placeOnScreen(*this, parentToScreen);
    // Opacity multiplies down the tree: 0.5 inside 0.5 gives 0.25. An alpha above 1 counts as 1,
    // so it cannot make up for a faint parent.
    const double opacity = parentOpacity * std::min(alpha, 1.0);
    if (!mask_) {
        paint(painter, toScreen, opacity);
        return;
    }
    const Transform maskToScreen = toScreen * maskToLocal();
    // Nothing shows outside the mask, so when that is off the screen the painting is skipped
    // altogether.
    if (painter.isOnScreen(maskToScreen, mask_->bounds())) {
        painter.beginMasked();
        paint(painter, toScreen, opacity);
        painter.endMasked(mask_->texture(), maskToScreen, mask_->bounds());
    }
}

bool DisplayObject::covers(Point local) const {
    // An object without bounds covers no point.
    const auto bounds = localBounds();
    return bounds && bounds->contains(local);
}

bool DisplayObject::collectHits(Point inParent, std::vector<Handle<DisplayObject>>& hits) {
    const Transform transform = toParent();
    // isHitTestable lets an object that is not drawn take touches. A transform that cannot be
    // inverted, as with a scale of 0, has no local point to test.
    if (!(isDrawn() || isHitTestable) || !transform.isInvertible())
        return false;
    const Point local = transform.inverse().apply(inParent);
    // The point is taken into the mask's own coordinates. Where the mask is closed, neither the
    // object nor anything inside it is hit.
    if (mask_ && !mask_->isOpenAt(maskToLocal().inverse().apply(local)))
        return false;
    if (!collectLocalHits(local, hits))
        return false;
    // Added after collectLocalHits, so whatever that call puts in the list comes before this
    // object.
    hits.emplace_back(*this);
    return true;
}

bool DisplayObject::collectLocalHits(Point local, std::vector<Handle<DisplayObject>>& /*hits*/) {
    return covers(local);
}

} // namespace engine
