/*
 * Runs a button from touch to handler. onTouch takes the focus when a touch begins, follows that
 * touch until it is lifted, and passes the state to setPressed and the press or release to report.
 * setPressed and setSelected both end in show, which swaps the pictures and adapts the caption.
 * The caption is made by the first setText and reused afterwards.
 */
#include "zqlibrary/ui/widgets/ImageButton.h"

#include "engine/controls/EmbossedText.h"
#include "engine/display/Display.h"
#include "engine/display/Image.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/ui/ZQUI.h"

namespace zq {
namespace {

// An object is taken over as it is, and the size applies only to a picture loaded from a file. A
// null object or an empty file name gives null.
DisplayObject* insertImage(Group& parent, ImageSource source, std::optional<Size> size) {
    if (auto* object = std::get_if<std::unique_ptr<DisplayObject>>(&source))
        return *object ? &parent.insert(std::move(*object)) : nullptr;
    const std::string& file = std::get<std::string>(source);
    return file.empty()
               ? nullptr
               : &parent.add<engine::Image>(parent.display(), parent.display().loadPicture(file), size);
}

} // namespace

ImageButton::ImageButton(ZQUI& ui, ImageButtonOptions options)
    : Group(ui.display()),
      ui_(ui),
      options_(std::move(options)),
      defaultImage_(insertImage(*this, std::move(options_.defaultSrc), options_.defaultSize)),
      overImage_(insertImage(*this, std::move(options_.overSrc), options_.overSize)) {
    // The default picture is mandatory, since show uses it without a check; the over picture may
    // be missing.
    if (!defaultImage_)
        fail("ZQUI", "newButton", "a button needs a defaultSrc");
    if (overImage_) {
        overImage_->isVisible = false;
        overImage_->alpha = options_.overAlpha.value_or(overImage_->alpha);
        if (options_.overScale)
            overImage_->setScale(*options_.overScale);
    }
    if (options_.text)
        setText(*options_.text);

    id = options_.id;
    setPosition({options_.x, options_.y});
    addEventListener(engine::kTouchEvent, *this, [this](const TouchEvent& event) { return onTouch(event); });
}

void ImageButton::setText(std::string text) {
    if (text_)
        text_->setText(std::move(text));
    else if (bitmapText_)
        bitmapText_->setText(std::move(text));
    else
        addCaption(text);
}

void ImageButton::addCaption(const std::string& text) {
    const CaptionOptions& style = options_.caption;
    caption_ = &add<Group>(display());
    caption_->setPosition({style.offsetX, style.offsetY});
    // Exactly one of bitmapText_ and text_ gets set here, and setText relies on that to find the
    // caption's kind.
    if (style.isBitmapFont) {
        bitmapText_ = &caption_->insert(ui_.createBitmapText({.fontName = style.font, .text = text}));
        bitmapText_->setTextScale(style.fontScale);
        return;
    }
    const engine::TextOptions plain{.text = text, .font = {style.font, style.size}, .color = style.textColor};
    text_ = style.emboss ? &caption_->add<engine::EmbossedText>(display(), plain)
                         : &caption_->add<engine::Text>(display(), plain);
}

void ImageButton::setPressed(bool isPressed) {
    isPressed_ = isPressed;
    // Pressing inverts the look that selection gives: a selected button shows its default picture
    // while pressed and its over picture once let go.
    show(isPressed_ != isSelected_);
}

void ImageButton::setSelected(bool isSelected) {
    isSelected_ = isSelected;
    show(isSelected_);
}

// Without an over picture the caption does not change either. With one, the caption takes the over
// picture's scale and alpha, and goes back to 1 for the default look.
void ImageButton::show(bool isOver) {
    if (!overImage_)
        return;
    defaultImage_->isVisible = !isOver;
    overImage_->isVisible = isOver;
    if (caption_) {
        caption_->setScale(isOver ? options_.overScale.value_or(1) : 1);
        caption_->alpha = isOver ? options_.overAlpha.value_or(1) : 1;
    }
}

bool ImageButton::onTouch(const TouchEvent& event) {
    if (isActive && event.phase == TouchPhase::began) {
        touch_ = event.id;
        setPressed(true);
        // With the focus set, the touch keeps arriving here after the finger has left the button,
        // which lets the code below undo the pressed look.
        display().touches().setFocus(*this, event.id);
        return report(ImageButtonPhase::press, event);
    }
    // An empty touch_ equals no id, so events are ignored while no touch is held.
    if (touch_ != event.id)
        return false;

    // A button that was switched off under the finger still lets go of it.
    const bool isInside = isActive && contentBounds().contains(event.position);
    // The look follows the finger: it is dropped outside the button and comes back when the finger
    // returns.
    setPressed(isInside && !event.isLifted());
    if (!event.isLifted())
        return false;
    // The touch is let go before the handler runs, so the handler meets a button that is already
    // free. A touch that is cancelled or ends outside skips report and answers false.
    touch_.reset();
    display().touches().releaseFocus(event.id);
    return event.phase == TouchPhase::ended && isInside && report(ImageButtonPhase::release, event);
}

bool ImageButton::report(ImageButtonPhase phase, const TouchEvent& event) {
    if (options_.onEvent) {
        const Bounds bounds = contentBounds();
        // A touch at (110, 60) on a button whose top-left corner is at (100, 50) is reported as
        // (10, 10).
        return options_.onEvent({phase, *this, event.position - Point{bounds.xMin, bounds.yMin}});
    }
    const auto& handler = phase == ImageButtonPhase::press ? options_.onPress : options_.onRelease;
    // A handler that was not set counts as false, which leaves the touch to others.
    return handler && handler(event);
}

} // namespace zq
