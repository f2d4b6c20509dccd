#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/ads/AdContext.h"

namespace zq {

inline constexpr Size kCloseButtonSize{44, 44};

/// What a full-screen ad or page stands on: a backdrop that keeps every touch from the game, and a close
/// button in the top right corner. It never removes itself.
class AdScreen : public Group {
public:
    static constexpr Color kPageBackdrop{45, 45, 45};

    /// Puts a new one in front of the rest of the stage.
    static AdScreen& show(const AdContext& context, Color backdrop, std::function<void()> onClose);
    AdScreen(const AdContext& context, Color backdrop, std::function<void()> onClose);

    /// Called when a touch ends on the backdrop.
    std::function<void()> onTap;

    /// Adds something between the backdrop and the close button.
    template <class T>
    T& addContent(std::unique_ptr<T> content) {
        return insert(numChildren(), std::move(content));
    }

    /// Takes a web view in as content, and its place in front of the stage: the view then hides no part of
    /// the close button, and no banner shows beside it. The back key then closes the screen too.
    void surround(DisplayObject& webView);

private:
    bool isFrontmost() const { return parent()->positionOf(*this) == parent()->numChildren(); }

    std::function<void()> onClose_;
};

} // namespace zq
