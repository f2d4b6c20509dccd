#pragma once

#include "zqlibrary/ui/widgets/ZQText.h"

namespace zq {

/// A text on a picture, such as a score in its frame or a screen's header.
class Holder : public Group {
public:
    Holder(Display& display, std::unique_ptr<DisplayObject> background, std::unique_ptr<ZQText> label)
        : Group(display), background_(insert(std::move(background))), label_(insert(std::move(label))) {}

    DisplayObject& background() const { return background_; }
    ZQText& label() const { return label_; }
    /// The label grows away from its anchor.
    void setValue(std::string text) { label_.setTextKeepingAnchor(std::move(text)); }

private:
    DisplayObject& background_;
    ZQText& label_;
};

class Header : public Holder {
public:
    using Holder::Holder;

    /// The text goes where its own kind of text puts it.
    void setText(std::string text) { label().setText(std::move(text)); }
};

} // namespace zq
