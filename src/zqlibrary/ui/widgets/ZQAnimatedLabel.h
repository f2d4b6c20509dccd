#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/lifecycle/TransitionControls.h"
#include "zqlibrary/ui/style/StyleRef.h"

namespace zq {

class ZQStyle;
struct TextStyle;

struct AnimatedLabelOptions {
    std::string label;
    StyleRef<TextStyle> defaultStyle = 1;
    StyleRef<TextStyle> shadowStyle; ///< without one there is no shadow
    Point shadowOffset{-1, 1};
    std::optional<double> x; ///< the centre of the screen
    std::optional<double> y;
};

/// A text that floats up, grows and fades, such as the points for a hit. Nothing puts it back afterwards.
class ZQAnimatedLabel : public Group, public TransitionControls {
public:
    ZQAnimatedLabel(Display& display, ZQTransitionImproved& tweens, ZQStyle& style,
                    const AnimatedLabelOptions& options);

    /// The callback replaces one that is still waiting, and is called when the next animation ends.
    void play(std::function<void()> callback = {});
    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }
    /// Stops where it is and calls the callback.
    void stop();
    /// Calls the callback, if it has not been called yet.
    void onCompleteAnimation();

private:
    std::function<void()> callback_;
};

} // namespace zq
