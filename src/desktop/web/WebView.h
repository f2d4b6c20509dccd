#pragma once

#include "desktop/dialogs/NativeView.h"
#include "desktop/web/PageRenderers.h"
#include "engine/services/WebViews.h"

#include <set>

namespace engine {
class Engine;
class RoundedRect;
struct WebResponse;
} // namespace engine

namespace desktop {

class PageTiles;

/// One web view: it loads pages, fetches what they need, has them laid out and painted by a page renderer,
/// and lets a finger scroll them and tap their links. Its origin is its top-left corner. A page shows in the
/// step after its renderer has answered; until then the view shows what it showed before.
///
/// The renderer paints a band of the page about the view, three views high; as the view scrolls near the
/// band's edge, it is asked for another, and what it has not painted yet shows the page's background.
class WebView : public NativeView {
public:
    WebView(engine::Engine& engine, PageRenderers& renderers, const engine::Owner& owner,
            engine::WebViewOptions options);

    void scrollBy(double distance) { scrollTo(scroll_ + distance); }

    /// The texts of the page that it shows, in painting order, each with the middle of its box in content
    /// coordinates.
    std::vector<std::pair<std::string, engine::Point>> texts() const;
    /// Whether it has pixels of its page that are not on the screen yet.
    bool isUploading() const;

private:
    /// The page that is shown. The requests for its pictures and style sheets belong to it.
    struct Page : engine::Owner {
        PageSource source;
        std::size_t pictureBytes = 0;
        std::set<std::string> requested;
        bool isLayoutDue = false; ///< at the end of this step's answers
        bool isLayingOut = false;
        bool isStale = false;   ///< something arrived while a layout was in flight
        bool isShown = false;   ///< a layout of it has been shown
        bool hasFailed = false; ///< its failure was told, and it is not laid out again

        void end() { expire(); }
    };
    /// A page on its way.
    struct Load : engine::Owner {
        std::string url;
    };

    bool mayLoad(const std::string& url);
    void fail(const std::string& url, engine::LoadError error, std::string message);
    void navigate(const std::string& url);
    void loadFile(const std::string& url);
    void receive(const std::string& url, const engine::WebResponse& response);
    void showPage(const std::string& url, std::string html);
    void layOut();
    void show(PageRenderers::Result result);
    void fetch(const std::string& url, bool isPicture);
    /// Moves the tiles on: makes a few of their textures, and asks for another band or scale where the view
    /// needs one.
    void onFrame();
    /// Pixels a view unit, as the view is drawn.
    double pixelScale() const;

    void onRemove() override;
    bool follow(const engine::TouchEvent& touch);
    void scrollTo(double offset);

    engine::Engine& engine_;
    PageRenderers& renderers_;
    engine::Size size_;
    engine::Callback<bool(const engine::UrlRequest&)> listener_;
    std::optional<std::filesystem::path> ownFile_; ///< the only local file that may be loaded
    std::optional<Load> load_;
    std::unique_ptr<Page> page_;

    engine::Handle<PageTiles> tiles_;
    /// What the layout in flight asks for, and what the tiles shown were painted for.
    PageBand askedBand_;
    double askedScale_ = 1;
    PageBand shownBand_;
    double shownScale_ = 1;
    engine::RoundedRect* scrollBar_;
    double contentHeight_ = 0;
    double scroll_ = 0;
    double scrollAtTouch_ = 0;
};

} // namespace desktop
