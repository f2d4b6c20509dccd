/*
 * Turns the document's fields into one web request, stores the page that comes back and opens it
 * over the whole screen or in a frame. Both ways go through load(), which skips the fetch once
 * cacheScreen() has stored a page. They share the one page_, so each dismisses what is up before
 * it opens. init() has to come first, since it builds the request and keeps the callbacks.
 */
#include "zqlibrary/ads/networks/ZQInterstitialHTML.h"

#include "zqlibrary/ads/AdScreen.h"
#include "zqlibrary/core/Strings.h"
#include "zqlibrary/core/ZQScreenDimensions.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zq {
namespace {

constexpr double kPageMargin = 22;

/// As a web form would: unlike engine::urlEscape it spares only letters and digits.
std::string formEncode(std::string_view value) {
    // "a b&c" becomes "a+b%26c". Escaping goes byte by byte, so a UTF-8 "é" becomes "%C3%A9"; the
    // cast to unsigned char keeps such bytes from being formatted as negative numbers.
    std::string encoded;
    for (const char c : value) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            encoded += c;
        else if (c == ' ')
            encoded += '+';
        else
            encoded += c == '\n' ? "%0D%0A" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

engine::WebRequest requestFor(const AdFields& params) {
    const std::string url = params.text("requestUrl").value_or("");
    // Only the exact text "POST" counts; a missing or different type makes a GET.
    const bool isPost = params.text("requestType") == "POST";

    // The values of a POST are sent as the document has them, so its author encodes them.
    std::string form;
    const AdFields fields = params.objectOrEmpty("requestParams");
    for (const auto& field : fields.json().items()) {
        const std::string value = toString(field.value());
        // Each pair ends in "&", so a GET with a=1 and b=2 asks for url?a=1&b=2&.
        form += fmt::format("{}={}&", field.key(), isPost ? value : formEncode(value));
    }

    if (!isPost)
        return {.url = url + "?" + form};
    return {.url = url,
            .method = engine::HttpMethod::post,
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "text/html"}},
            .body = form};
}

} // namespace

ZQInterstitialHTML::ZQInterstitialHTML(const AdContext& context)
    : context_(context), page_(context, "interstitialHTML.html") {}

void ZQInterstitialHTML::init(const AdFields& params, const AdCallbacks& callbacks) {
    request_ = requestFor(params);
    callbacks_ = callbacks;
}

void ZQInterstitialHTML::showInterstitial(const std::string&, InterstitialResult onResult) {
    load(*this, [this, onResult](bool hasPage) {
        // The game hears the result before the page opens. With a cached page this happens before
        // showInterstitial() returns.
        onResult(hasPage);
        if (hasPage)
            display();
    });
}

void ZQInterstitialHTML::cacheScreen(const std::string&) {
    // A later call that fails clears the flag again, and load() goes back to fetching.
    fetch(*this, [this](bool isStored) { isCached_ = isStored; });
}

void ZQInterstitialHTML::showInFrame(const Bounds& frame) {
    load(frameLoading_.emplace(), [this, frame](bool hasPage) {
        if (!hasPage)
            return;
        dismiss();
        page_.open({.bounds = frame, .onLeave = callbacks_.onClick});
    });
}

void ZQInterstitialHTML::hideFrame() {
    // Gives up the owner of a request still on its way, so that its page does not open after the
    // frame is hidden.
    frameLoading_.reset();
    dismiss();
}

void ZQInterstitialHTML::fetch(const Owner& owner, std::function<void(bool)> onDone) {
    context_.network.request(
        owner, request_, [this, onDone = std::move(onDone)](const engine::WebResponse& response) {
            // The order matters: a failed or empty response must not reach the store.
            onDone(response.isSuccess() && !response.body.empty() && page_.store(response.body));
        });
}

void ZQInterstitialHTML::load(const Owner& owner, std::function<void(bool)> onDone) {
    context_.print(isCached_ ? "Loading from cache" : "Requesting new ad");
    if (isCached_)
        onDone(true);
    else
        fetch(owner, std::move(onDone));
}

void ZQInterstitialHTML::display() {
    context_.print("---- Displaying ----");
    dismiss();
    AdScreen& screen =
        AdScreen::show(context_, AdScreen::kPageBackdrop, [this] { close(callbacks_.onClose); });
    screen_ = screen;
    // A negative expansion sets the page in from the screen's bounds by kPageMargin.
    screen.surround(
        page_.open({.bounds = ZQScreenDimensions(context_.display).bounds().expanded(-kPageMargin),
                    .onLeave = {screen, [this] { close(callbacks_.onClick); }}}));
}

void ZQInterstitialHTML::dismiss() {
    page_.close();
    // A page in a frame has no AdScreen, so there may be nothing to remove.
    if (screen_)
        screen_->removeSelf();
}

void ZQInterstitialHTML::close(const engine::Callback<void()>& report) {
    // Before the report, so that an ad the callback asks for is not taken down with this one.
    dismiss();
    report();
}

} // namespace zq
