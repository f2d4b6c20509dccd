/*
 * Loads a page from the web or from the view's own file, has a renderer paint the part around the
 * scroll position, and shows the tiles that come back. An address goes through navigate(), then
 * loadFile() or receive(), then showPage(), which starts a new page and calls layOut(); show()
 * takes the renderer's answer. Sheets and pictures that an answer lacks are fetched and lead to
 * another layout, and so does onFrame() when scrolling nears the edge of the painted band or the
 * scale changes. The tiles of the former page stay up until the first good answer for the new one.
 */
#include "desktop/web/WebView.h"

#include "desktop/graphics/SdlGraphics.h"
#include "desktop/web/PageTiles.h"
#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/net/Url.h"

#include <fmt/format.h>

namespace desktop {

using namespace engine;

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr const char* kNotAWebPage = "The address is not that of a web page.";
constexpr const char* kTooLarge = "The page is too large to show.";
// Sheets and pictures together.
constexpr std::size_t kMaxRequestsPerPage = 64;
constexpr double kScrollBarWidth = 3;
constexpr double kMinScrollBarLength = 16;
/// The band that is painted about the view, in views: one above it and one below.
constexpr double kBandViews = 3;
/// How much of a page's pictures a view keeps, as they came, for its renderer. Those past it are no
/// pictures.
constexpr std::size_t kMostPictureBytes = 16u << 20;
/// How many bytes of tiles become textures in a step.
constexpr std::size_t kUploadPerStep = 2u << 20;
/// A page is painted anew at the screen's scale where that differs from the scale of its tiles by more than
/// this, as when the window is resized.
constexpr double kScaleTolerance = 0.05;

// Gives a view into its argument: "a.html?x=1#top" becomes "a.html", and an address with neither
// mark comes back whole.
std::string_view withoutQuery(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

std::string fileUrl(const std::filesystem::path& path) {
    std::string url(kFileScheme);
    for (const auto& step : path.relative_path())
        url += '/' + urlEscape(step.string());
    return url;
}

bool isWebUrl(std::string_view url) {
    const auto parsed = parseUrl(url);
    return parsed && parsed->isWeb();
}

} // namespace

// Without a listener, one that allows everything takes its place, so listener_ can be called
// without a test.
WebView::WebView(Engine& engine, PageRenderers& renderers, const Owner& owner, WebViewOptions options)
    : NativeView(engine.display, Depth::page),
      engine_(engine),
      renderers_(renderers),
      size_(options.area.size()),
      listener_(
          owner, options.urlRequest ? options.urlRequest : [](const UrlRequest&) { return true; }) {
    id = "webView";
    setPosition({options.area.xMin, options.area.yMin});
    const Bounds frame = Bounds::fromCorner({}, size_);
    clipTo(*this, frame);
    add<Rect>(display(), frame).fillColor = options.hasBackground ? kWhite : kTransparent;
    scrollBar_ =
        &add<RoundedRect>(display(), Bounds::around({size_.width - kScrollBarWidth, 0}, {kScrollBarWidth, 0}),
                          kScrollBarWidth / 2);
    scrollBar_->fillColor = {128, 128, 128, 190};
    // Needs the scroll bar made above, which it shows or hides.
    scrollTo(0);

    addEventListener(kTouchEvent, *this, [this](const TouchEvent& touch) { return follow(touch); });
    engine.runtime.bus.addEventListener(kFrameEvent, *this, [this](const FrameEvent&) { onFrame(); });
    addEventListener(kTapEvent, *this, [](const TapEvent&) { return true; });
    if (options.autoCancel)
        takeBackKey([this] { removeSelf(); });

    std::string url = options.url;
    if (options.baseDirectory) {
        const std::string_view name = withoutQuery(options.url);
        // The file is looked up without the query, which is put back on the address below. If no
        // path is found, the address is made of the bare name, and loadFile() then refuses it
        // because ownFile_ is empty.
        ownFile_ = engine.runtime.files.pathFor(name, *options.baseDirectory);
        url = fileUrl(ownFile_.value_or(name)) + options.url.substr(name.size());
    }
    // Posted, because navigate() calls the listener, which may remove the view, and that must not
    // happen inside the constructor.
    engine.runtime.post(*this, [this, url] { navigate(url); });
}

/// Any call of the listener may remove the view.
bool WebView::mayLoad(const std::string& url) {
    // isAlive() has to be asked after the call. Callers must return at once on false, which means
    // either a refusal or a view that is gone.
    return listener_({.url = url}) && isAlive();
}

// Posts the report, so that the listener does not remove the view while a caller is still at work
// in it. What the listener returns is ignored here.
void WebView::fail(const std::string& url, LoadError error, std::string message) {
    engine_.runtime.post(
        *this, [this, failure = UrlRequest{url, error, std::move(message)}] { listener_(failure); });
}

// The listener is asked first, so a refused address leaves a running load alone. The page on show
// is not touched either; only showPage() replaces it.
void WebView::navigate(const std::string& url) {
    if (!mayLoad(url))
        return;
    // Before the reset, as the report needs the address of the load that is dropped.
    if (load_)
        fail(load_->url, LoadError::cancelled, "The load was cancelled.");
    load_.reset();

    if (url.starts_with(kFileScheme))
        return loadFile(url);
    if (!isWebUrl(url))
        return fail(url, LoadError::unsupportedUrl, kNotAWebPage);
    load_.emplace().url = url;
    engine_.network.request(*load_, {.url = url},
                            [this, url](const WebResponse& response) { receive(url, response); });
}

void WebView::loadFile(const std::string& url) {
    // Compares without query and fragment, so the page may link to itself with other ones, but to
    // no other file, not even one beside it.
    if (!ownFile_ || withoutQuery(url) != fileUrl(*ownFile_))
        return fail(url, LoadError::fileForbidden, "A page may not open other files.");
    auto html = readFile(*ownFile_);
    if (!html)
        return fail(url, LoadError::fileMissing, "The page could not be read.");
    showPage(url, std::move(*html));
}

void WebView::receive(const std::string& url, const WebResponse& response) {
    // The load is over, so a later navigate() does not report it as cancelled.
    load_.reset();
    // The address asked for is put through resolveUrl() too, so that the comparison is with its
    // resolved form and not with how it was spelled.
    const bool wasRedirected = !response.url.empty() && response.url != resolveUrl(url, url);
    // A redirect needs the listener's consent like any address. If it is refused, the response is
    // dropped without a report.
    if (wasRedirected && !mayLoad(response.url))
        return;
    const std::string& source = wasRedirected ? response.url : url;
    // Tested again, since a redirect may have led to an address that is not of the web.
    if (!isWebUrl(source))
        fail(source, LoadError::unsupportedUrl, kNotAWebPage);
    else if (response.isError)
        fail(source, LoadError::noConnection, "There is no connection to the server.");
    else if (!response.isSuccess())
        fail(source, LoadError::badResponse, fmt::format("The server answered {}.", response.status));
    else
        showPage(source, response.body);
}

void WebView::showPage(const std::string& url, std::string html) {
    // Before page_ is replaced, so a page that is too large leaves the former one working.
    if (html.size() > kMaxPageSize)
        return fail(url, LoadError::badResponse, kTooLarge);
    page_ = std::make_unique<Page>();
    page_->source = {.url = url, .html = std::move(html)};
    layOut();
    engine_.runtime.trace("page", withoutSecrets(url));
}

void WebView::layOut() {
    // Cleared before any return, or else nothing that arrives later could start the timer in
    // fetch() again.
    page_->isLayoutDue = false;
    if (page_->hasFailed)
        return;
    // One layout of a page is in flight at a time; what arrives meanwhile goes into the next.
    if (std::exchange(page_->isLayingOut, true)) {
        // show() sees this and lays out once more, however many calls came in between.
        page_->isStale = true;
        return;
    }
    page_->isStale = false;
    // Until a new page is shown, scroll_ still belongs to the one before it.
    const double scroll = page_->isShown ? scroll_ : 0;
    // In a view 600 high scrolled to 1000, the band runs from 400 to 2200. At the top of the page
    // there is nothing above, so it reaches two views below instead.
    askedBand_ = {.top = std::max(scroll - size_.height, 0.0), .height = kBandViews * size_.height};
    const PageRequest request{
        .source = page_->source, .view = size_, .pixelScale = pixelScale(), .band = askedBand_};
    // The scale that the grid settles on, which for a very wide view is less than the one
    // requested.
    askedScale_ = TileGrid(request).scale;
    renderers_.layOut(*page_, request, [this](PageRenderers::Result result) { show(std::move(result)); });
}

// Uses the display's own scale until the tiles have been drawn once.
double WebView::pixelScale() const {
    const auto drawn = tiles_ ? tiles_->drawnScale() : std::nullopt;
    return std::clamp(drawn.value_or(display().metrics().pixelsPerUnit), 1 / kMaxPixelScale, kMaxPixelScale);
}

void WebView::show(PageRenderers::Result result) {
    // Before any return, as a page still marked as being laid out would get no further layout.
    page_->isLayingOut = false;
    if (!isAlive())
        return;
    const auto failPage = [this](std::string message) {
        // From here on layOut() and onFrame() do nothing more for this page, but tiles already
        // shown stay.
        page_->hasFailed = true;
        fail(page_->source.url, LoadError::badResponse, std::move(message));
    };
    if (!result.answer)
        return failPage(std::move(result.failure));
    const PageAnswer& answer = *result.answer;
    if (answer.outcome == PageOutcome::tooLarge)
        return failPage(kTooLarge);
    if (answer.outcome != PageOutcome::shown)
        return failPage("The page cannot be shown.");

    // The first answer for a page gets a PageTiles of its own, as an old one would keep showing
    // the former page's tiles until new ones replace them.
    if (!page_->isShown) {
        auto tiles =
            std::make_unique<PageTiles>(display(), size_, [this](const std::string& url) { navigate(url); });
        if (tiles_)
            tiles_->removeSelf();
        // Put in at the scroll bar's place among the children, to keep the two in order.
        tiles_ = insert(*positionOf(*scrollBar_), std::move(tiles));
    }
    // Set before scrollTo(), which clamps to it. If a page in a view 600 high shrinks from 2000 to
    // 1000, a scroll of 1200 becomes 400.
    contentHeight_ = answer.height;
    shownBand_ = askedBand_;
    shownScale_ = askedScale_;
    if (!std::exchange(page_->isShown, true))
        scroll_ = 0;
    scrollTo(scroll_);
    // Copied, because `answer` refers into what is handed over to the tiles below.
    const std::set<std::string> missingStyleSheets = answer.missingStyleSheets;
    const std::set<std::string> missingPictures = answer.missingPictures;
    tiles_->show(std::move(result.answer), shownScale_);

    // An address that is still missing in a later answer is not asked for again, as fetch() takes
    // each one once per page.
    for (const std::string& url : missingStyleSheets)
        fetch(url, false);
    for (const std::string& url : missingPictures)
        fetch(url, true);
    // Last, since layOut() sets askedBand_ and askedScale_ anew, and this answer's values must
    // have been taken over by then.
    if (page_->isStale)
        layOut();
}

void WebView::onFrame() {
    if (tiles_)
        tiles_->upload(kUploadPerStep, scroll_, size_.height);
    if (!page_ || !page_->isShown || page_->hasFailed || page_->isLayingOut)
        return;
    // A new band is asked for half a view before the old one runs out. With a view of 600 and a
    // band from 400 to 2200, that is at a scroll below 700 or above 1300.
    const double margin = size_.height / 2;
    const double bandEnd = shownBand_.top + shownBand_.height;
    const bool isNearTop = shownBand_.top > 0 && scroll_ < shownBand_.top + margin;
    // A band that already reaches the end of the page has nothing more to bring, so it is never
    // too near.
    const bool isNearBottom =
        bandEnd < std::max(contentHeight_, size_.height) && scroll_ + size_.height > bandEnd - margin;
    // Both scales come from a TileGrid. Compared with the raw pixelScale(), a view whose scale the
    // grid limits would seem rescaled on each frame and be painted without end.
    const bool isRescaled =
        std::abs(TileGrid({.view = size_, .pixelScale = pixelScale(), .band = shownBand_}).scale /
                     shownScale_ -
                 1) > kScaleTolerance;
    if (isNearTop || isNearBottom || isRescaled)
        layOut();
}

// Covers the whole page, also what is scrolled out of sight, each text with the centre of its box.
std::vector<std::pair<std::string, Point>> WebView::texts() const {
    std::vector<std::pair<std::string, Point>> said;
    if (tiles_) {
        for (const PageText& text : tiles_->texts())
            said.emplace_back(text.text, tiles_->localToContent(text.box.center()));
    }
    return said;
}

bool WebView::isUploading() const {
    return tiles_ && tiles_->isUploading();
}

// The insert comes last in the test, so an address refused for another reason is not recorded. A
// fetch that fails is not tried again for this page.
void WebView::fetch(const std::string& url, bool isPicture) {
    if (!isWebUrl(url) || page_->requested.size() >= kMaxRequestsPerPage ||
        !page_->requested.insert(url).second)
        return;
    engine_.network.request(*page_, {.url = url}, [this, url, isPicture](const WebResponse& response) {
        if (!response.isSuccess())
            return;
        if (isPicture) {
            // The renderer reads what it is; bytes that it cannot read are no picture.
            std::string& bytes = page_->source.pictures[url];
            // A picture that does not fit leaves an empty entry. With 15 MiB kept, one of 2 MiB is
            // left out, while a later one of 1 MiB still fits.
            if (page_->pictureBytes + response.body.size() <= kMostPictureBytes) {
                bytes = response.body;
                page_->pictureBytes += bytes.size();
            }
        } else {
            page_->source.styleSheets[url] = response.body;
        }
        // What arrives in one step is laid out once, at the end of that step's answers.
        if (!std::exchange(page_->isLayoutDue, true))
            engine_.runtime.timers.start(*page_, 0ms, [this] { layOut(); });
    });
}

// page_ is ended but not destroyed, as show() writes to it before it asks isAlive().
void WebView::onRemove() {
    // What is on its way for a view that is gone is not waited for.
    if (page_)
        page_->end();
    load_.reset();
    NativeView::onRemove();
}

bool WebView::follow(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::began) {
        scrollAtTouch_ = scroll_;
        display().touches().setFocus(*this, touch.id);
    } else if (touch.phase == TouchPhase::moved) {
        // Measured from where the touch began, not from the last move: a finger going from 500 up
        // to 420 turns a scroll of 100 into 180.
        scrollTo(scrollAtTouch_ - (touch.position.y - touch.start.y));
    }
    return true;
}

// With 2000 of content in a view of 600, the range is 1400 and the bar 600 * 600 / 2000 = 180
// long. At a scroll of 700 its centre lies at 90 + 420 * 700 / 1400 = 300.
void WebView::scrollTo(double offset) {
    const double range = std::max(contentHeight_ - size_.height, 0.0);
    scroll_ = std::clamp(offset, 0.0, range);
    if (tiles_)
        tiles_->y = -scroll_;

    // Also guards the divisions below, as a range of at least 1 means that neither divisor is
    // zero.
    scrollBar_->isVisible = range >= 1;
    if (scrollBar_->isVisible) {
        const double length = std::max(size_.height * size_.height / contentHeight_, kMinScrollBarLength);
        scrollBar_->setHeight(length);
        scrollBar_->y = length / 2 + (size_.height - length) * scroll_ / range;
    }
}

} // namespace desktop
