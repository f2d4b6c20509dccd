#include "desktop/web/WindowWebViews.h"

#include "desktop/web/WebView.h"
#include "engine/Engine.h"

namespace desktop {
namespace {

constexpr double kScrollPerNotch = 30;

} // namespace

engine::Handle<engine::DisplayObject> WindowWebViews::newWebView(const engine::Owner& owner,
                                                                 engine::WebViewOptions options) {
    return NativeView::show(std::make_unique<WebView>(engine_, owner, std::move(options)));
}

void WindowWebViews::turnWheel(double notches) {
    const engine::Group& layer = engine_.display.nativeLayer();
    if (auto* view =
            layer.numChildren() > 0 ? dynamic_cast<WebView*>(&layer.child(layer.numChildren())) : nullptr)
        view->scrollBy(-notches * kScrollPerNotch);
}

} // namespace desktop
