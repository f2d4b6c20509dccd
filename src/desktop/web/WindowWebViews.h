#pragma once

#include "desktop/web/PageRenderers.h"
#include "engine/services/WebViews.h"

namespace engine {
class Engine;
}

namespace desktop {

/// Web views drawn in the window. Each has the id "webView", and what can be tapped in it the id "link:"
/// followed by the address as the page wrote it. A page that comes up is traced: "page", named by its
/// address.
class WindowWebViews : public engine::WebViews {
public:
    explicit WindowWebViews(engine::Engine& engine) : engine_(engine), renderers_(engine) {}

    engine::Handle<engine::DisplayObject> newWebView(const engine::Owner& owner,
                                                     engine::WebViewOptions options) override;

    /// Scrolls the frontmost view as a mouse wheel does; positive notches go towards the top.
    void turnWheel(double notches);

    /// Where the views' pages are laid out.
    PageRenderers& renderers() { return renderers_; }

private:
    engine::Engine& engine_;
    PageRenderers renderers_;
};

} // namespace desktop
