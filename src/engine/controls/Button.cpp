/*
 * Builds a button from a rounded rectangle, an optional sheet image and a caption, and turns
 * touches into press, drag and release events. The touch that begins on it is remembered in
 * touch_, and later phases count only when they carry that id. For each phase the look is switched
 * by showPressed before report calls the handlers, so a handler finds isPressed() up to date.
 */
#include "engine/controls/Button.h"

#include "engine/controls/EmbossedText.h"
#include "engine/display/Display.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"

namespace engine {
namespace {

constexpr Size kPlainSize{124, 42};
constexpr double kPlainCornerRadius = 8;
constexpr Color kPlainOverColor{128, 128, 128};

} // namespace

Button::Button(Display& display, const ButtonOptions& options) : Group(display), handlers(options.handlers) {
    id = options.id;
    const bool isPlain = !options.sheet;
    defaultLook_ = {options.defaultIndex, isPlain ? options.defaultColor.value_or(kWhite) : kTransparent,
                    options.labelColor.default_};
    // What is not given falls back: the frame and the label colour to those of the default look, a
    // plain face to grey. A sheet button without an overIndex therefore shows the same frame when
    // pressed.
    overLook_ = {options.overIndex.value_or(options.defaultIndex),
                 isPlain ? options.overColor.value_or(kPlainOverColor) : kTransparent,
                 options.labelColor.over.value_or(options.labelColor.default_)};

    addFace(options);
    addLabel(options);
    // Needs face_ and label_, so it comes after both have been added.
    showPressed(false);
    addEventListener(kTouchEvent, *this, [this](const TouchEvent& event) { return onTouch(event); });
    // Answers taps as handled, so that they do not go on to what lies behind the button.
    addEventListener(kTapEvent, *this, [](const TapEvent&) { return true; });
}

// Under a picture the face is transparent, and keeps the size that takes touches the same in both looks.
void Button::addFace(const ButtonOptions& options) {
    const Size natural = options.sheet ? options.sheet->frame(options.defaultIndex).sourceSize() : kPlainSize;
    // Each side is chosen by itself: a frame of 100 by 40 with a width option of 150 gives a face
    // of 150 by 40. The image is not stretched to match.
    const Size size{options.width.value_or(natural.width), options.height.value_or(natural.height)};
    face_ = &add<RoundedRect>(display(), Bounds::around({}, size), kPlainCornerRadius);
    if (options.sheet) {
        image_ = &add<Image>(display(), options.sheet, options.defaultIndex);
    } else {
        face_->strokeColor = options.strokeColor.value_or(kBlack);
        face_->strokeWidth = 1;
    }
}

void Button::addLabel(const ButtonOptions& options) {
    const TextOptions caption{.text = options.label,
                              .font = options.font,
                              .width = options.labelWidth,
                              .height = options.labelHeight,
                              .align = TextAlign::center,
                              .color = options.labelColor.default_};
    label_ = options.emboss ? &add<EmbossedText>(display(), caption) : &add<Text>(display(), caption);
    if (options.labelReferencePoint)
        label_->setReferencePoint(*options.labelReferencePoint);
    // Must follow setReferencePoint, which shifts the position to keep the caption where it is.
    // Set last, the position puts the chosen point exactly at the offsets.
    label_->setPosition({options.xOffset, options.yOffset});
}

bool Button::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        touch_ = event.id;
        // Keeps the touch coming here after the finger has left the button, which the drag and
        // releaseOutside phases depend on.
        display().touches().setFocus(*this, event.id);
        showPressed(true);
        report(ButtonPhase::press, handlers.onPress, event.position);
        return true;
    }
    // Also true while touch_ is empty, so a touch that began elsewhere is not taken.
    if (touch_ != event.id)
        return false;

    const bool isInside = contentBounds().contains(event.position);
    if (event.phase == TouchPhase::moved) {
        showPressed(isInside);
        report(ButtonPhase::drag, handlers.onDrag, event.position);
        return true;
    }

    // Cleared before the handlers run, so that they find the button ready for a new touch.
    touch_.reset();
    showPressed(false);
    if (event.phase == TouchPhase::ended && isInside)
        report(ButtonPhase::release, handlers.onRelease, event.position);
    else
        report(ButtonPhase::releaseOutside, handlers.onReleaseOutside, event.position);
    return true;
}

void Button::showPressed(bool isPressed) {
    isPressed_ = isPressed;
    const Look& look = isPressed ? overLook_ : defaultLook_;
    face_->fillColor = look.face;
    label_->fillColor = look.label;
    // A plain button has no image, and the frame in its looks goes unused.
    if (image_)
        image_->showFrame(std::shared_ptr(image_->sheet()), look.frame);
}

// Calls the phase's own handler and then onEvent, skipping those that are not set.
void Button::report(ButtonPhase phase, const ButtonHandler& handler, Point position) {
    // Copies, because a handler may replace the handlers.
    for (const ButtonHandler& call : {handler, handlers.onEvent}) {
        // The first handler may have removed the button, and then onEvent is not called. The
        // object itself still exists at this point, since removal only parks it until
        // Display::freeRemovedObjects.
        if (call && isAlive())
            call({phase, *this, position});
    }
}

} // namespace engine
