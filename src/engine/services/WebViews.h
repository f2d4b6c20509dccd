#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/runtime/Files.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class LoadError {
    cancelled = -999, ///< a later load took its place
    unsupportedUrl = -1002,
    noConnection = -1009,
    badResponse = -1011, ///< an HTTP error status, or a page too large or too deeply nested to show
    fileMissing = -1100,
    fileForbidden = -1102,
};

/// An address that a web view is about to load, or one that it failed to load.
struct UrlRequest {
    std::string url; ///< absolute; a local page's begins with "file://"
    std::optional<LoadError> errorCode;
    std::string errorMessage;
};

struct WebViewOptions {
    Bounds area; ///< content coordinates
    /// A web address or, with `baseDirectory`, the name of a file there; a query after the name is ignored.
    std::string url;
    std::optional<Directory> baseDirectory;
    bool hasBackground = true; ///< white; without it the stage shows through
    bool autoCancel = false;   ///< the back key closes the view
    /// Asked about the first address, every link that is tapped and the end of every redirect, and told of
    /// every failure, always in a later step than the opening. Answering false leaves the view as it is.
    /// Without a listener everything loads.
    std::function<bool(const UrlRequest&)> urlRequest;
};

/// Web pages in front of the stage. No scripts run, and whatever a listener answers, a view reaches no local
/// file other than the one that it was opened on: not as a page, a picture or a style sheet.
class WebViews {
public:
    virtual ~WebViews() = default;

    /// The view stays until its removeSelf(). `owner` is the listener's; once it is gone nothing more loads.
    virtual Handle<DisplayObject> newWebView(const Owner& owner, WebViewOptions options) = 0;

    /// The pop-up is a view of which there is at most one: a new one replaces it.
    void showWebPopup(const Owner& owner, WebViewOptions options) {
        cancelWebPopup();
        popup_ = newWebView(owner, std::move(options));
    }
    void cancelWebPopup() {
        if (popup_)
            popup_->removeSelf();
    }
    bool isWebPopupShown() const { return static_cast<bool>(popup_); }

private:
    Handle<DisplayObject> popup_;
};

} // namespace engine
