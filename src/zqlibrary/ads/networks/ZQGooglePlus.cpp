/*
 * Finds the extension at construction and hands it the bundle name before a button can be asked
 * for; the other methods only pass their arguments on.
 */
#include "zqlibrary/ads/networks/ZQGooglePlus.h"

#include "zqlibrary/ads/networks/NativeExtension.h"
#include "zqlibrary/core/BaseConfig.h"

namespace zq {

ZQGooglePlus::ZQGooglePlus(const Runtime& runtime, ZQRequire& loader, const ZQBaseConfig& config)
    : native_(findNativeExtension<ZQNGooglePlus>(runtime, loader, ZQNGooglePlus::kPath)) {
    // Without the extension nothing is printed, and both button methods do nothing later.
    if (!native_)
        return;
    runtime.console.print("Google+ using bundle: " + config.androidBundle);
    native_->init(config.androidBundle);
}

void ZQGooglePlus::newPlusOneButton(Point position, ButtonSize size, AnnotationType annotation) const {
    if (native_)
        native_->createPlusOneButton(position.x, position.y, size, annotation);
}

void ZQGooglePlus::removePlusOneButton() const {
    if (native_)
        native_->removePlusOneButton();
}

} // namespace zq
