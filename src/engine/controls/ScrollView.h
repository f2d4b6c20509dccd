#pragma once

#include "engine/display/Color.h"
#include "engine/display/Group.h"
#include "engine/display/Touch.h"

namespace engine {

struct ScrollViewOptions {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    std::optional<double> scrollWidth; ///< how far the content reaches; by default as far as it really does
    std::optional<double> scrollHeight;
    double friction = 0.935; ///< the share of its speed that a glide keeps from one step to the next
    bool hideBackground = false;
    Color bgColor = kWhite;
    std::string maskFile; ///< centred on the view; without one nothing is clipped
};

/// A window on content that is larger than it. Its origin is its top-left corner. A drag moves the content
/// along each axis on which it does not fit; released, it glides on, and springs back from beyond its ends.
class ScrollView : public Group {
public:
    ScrollView(Display& display, const ScrollViewOptions& options);

    /// What is inserted here scrolls. Its position is the scroll position: 0 at the start, then negative.
    Group& content() const { return content_; }

private:
    bool onTouch(const TouchEvent& event);
    void onFrame();
    /// The position of the content when it is scrolled to its far ends.
    Point farEnd() const;

    ScrollViewOptions options_;
    DisplayObject& background_;
    Group& content_;
    std::optional<TouchId> touch_;
    Point finger_;
    Point draggedThisStep_;
    Point velocity_; ///< units a step
};

} // namespace engine
