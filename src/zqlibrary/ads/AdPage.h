#pragma once

#include "engine/runtime/Callback.h"
#include "zqlibrary/ads/AdContext.h"

namespace zq {

struct AdPageOptions {
    Bounds bounds;
    std::string query; ///< after the file's name in the address
    bool hasBackground = true;
    engine::Callback<void()> onLeave; ///< just before a link opens in the browser
};

/// A downloaded ad as a file of the temporary directory, and the one web view that shows it. Its links open
/// in the system's browser, and the view lets it reach no other local file.
class AdPage : private Owner {
public:
    AdPage(const AdContext& context, std::string fileName)
        : context_(context), fileName_(std::move(fileName)) {}

    /// Replaces the file. False, after a warning, when it cannot be written.
    bool store(std::string_view html) const;

    /// Shows the file, in place of the view that is open.
    DisplayObject& open(const AdPageOptions& options);
    void close();

private:
    AdContext context_;
    std::string fileName_;
    Handle<DisplayObject> view_;
};

} // namespace zq
