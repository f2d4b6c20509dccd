#pragma once

#include <string_view>

namespace litehtml {
struct media_features;
}

// Media queries as Media Queries level 4 reads them, for the view that a page is laid out for. litehtml
// throws on some media lists, takes others for what they are not ("print and (min-width: 1px)" applies on a
// screen), and knows neither `or` nor ranges, so the renderer reads every media list itself and hands
// litehtml only whether it applies.
namespace desktop {

/// Whether a media query list applies to a view with these features: a screen, in colour, at 96 dots an inch,
/// with a pointer as coarse as a finger and no hover, showing a page whose scripts do not run, in a light
/// scheme. An empty list applies. A query that cannot be parsed stands as `not all`, and the list's other
/// queries as they are; one that asks what is not known of the view, such as a feature of no Media Queries
/// level, does not apply.
bool mediaListApplies(std::string_view list, const litehtml::media_features& view);

} // namespace desktop
