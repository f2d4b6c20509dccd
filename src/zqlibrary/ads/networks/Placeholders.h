#pragma once

#include "zqlibrary/ads/AdScreen.h"

// The grey stand-ins for real ads. Both go in front of the rest of the stage.
namespace zq {

/// `onTap` hears a touch that ends on the banner; the touch goes on to what lies behind.
DisplayObject& showPlaceholderBanner(Display& display, const Bounds& bounds, std::string caption,
                                     std::function<void()> onTap);

AdScreen& showPlaceholderInterstitial(const AdContext& context, std::string caption,
                                      std::function<void()> onTap, std::function<void()> onClose);

} // namespace zq
