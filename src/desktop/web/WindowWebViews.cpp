/*
 * Makes web views that all use one set of page renderers, and turns wheel notches into scrolling
 * of one view, the last that the native layer lists.
 */
#include "desktop/web/WindowWebViews.h"

#include "desktop/web/WebView.h"
#include "engine/Engine.h"

namespace desktop {
namespace {

constexpr double kScrollPerNotch = 30;

} // namespace

engine::Handle<engine::DisplayObject> WindowWebViews::newWebView(const engine::Owner& owner,
                                                                 engine::WebViewOptions options) {
    renderers_.warmUp();
    return NativeView::show(std::make_unique<WebView>(engine_, renderers_, owner, std::move(options)));
}

void WindowWebViews::turnWheel(double notches) {
    if (NativeView::isModalShown(engine_.display))
        return;
    // The program may have put a view into a group of its own.
    WebView* frontmost = nullptr;
    // Keeping the last match relies on descendants() listing the views from back to front.
    for (engine::DisplayObject* object : engine_.display.nativeLayer().descendants()) {
        if (auto* const view = dynamic_cast<WebView*>(object))
            frontmost = view;
    }
    // One notch towards the top becomes scrollBy(-30), as the offset grows down the page.
    if (frontmost)
        frontmost->scrollBy(-notches * kScrollPerNotch);
}

} // namespace desktop
