#pragma once

#include "engine/display/Graphics.h"
#include "engine/display/Group.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

// Turns HTML into display objects with litehtml. Nothing here reads a file or the network.
namespace desktop {

/// One time that a page or a style sheet asks for a style sheet, by a link or an import.
struct SheetAsk {
    std::string asker; ///< the sheet that imports; empty for the page's links and its own styles
    std::string sheet;
    int count = 0; ///< how often the asker has asked for the sheet before, whether it got it or not
    auto operator<=>(const SheetAsk&) const = default;
};

/// A page, and as much of what it refers to as has arrived, by absolute address.
struct PageSource {
    std::string url;
    std::string html;
    std::map<std::string, std::shared_ptr<const engine::Texture>> pictures; ///< null for what was no picture
    std::map<std::string, std::string> styleSheets;
    /// Asks that are served nothing, for their media lists cannot be read. A later ask may get the sheet.
    std::set<SheetAsk> refusedAsks;
};

struct LaidOutPage {
    std::unique_ptr<engine::Group> content; ///< the page's top-left corner is its origin
    double height = 0;
    std::set<std::string> missingPictures;
    std::set<std::string> missingStyleSheets;
};

/// Laying out recurses and blocks the frame, so a page must be of modest size and depth.
bool canLayOut(const std::string& html);

/// A CSS pixel is a content unit, unless the page names a viewport width: that is scaled to the view's.
/// `onLink` gets the absolute address of a tapped link. Nothing where litehtml gives up on the page or on one
/// of its style sheets, as it does by throwing on some damaged ones.
std::optional<LaidOutPage> layOutPage(engine::Display& display, const PageSource& source, engine::Size view,
                                      const std::function<void(const std::string&)>& onLink);

/// As a browser leaves out what it cannot parse, empties each style sheet with a rule that litehtml cannot
/// read, and refuses each link or import whose media list it cannot read. That costs about a reading of the
/// page and of each sheet, but no layout. True where it left out or refused any and the page's own styles can
/// be read, so that another layout may get through.
bool leaveOutUnreadableStyleSheets(engine::Display& display, PageSource& source, engine::Size view);

} // namespace desktop
