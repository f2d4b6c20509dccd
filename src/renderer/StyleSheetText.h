#pragma once

#include <string>
#include <string_view>

namespace litehtml {
struct media_features;
}

// What litehtml reads of a style sheet's text: the text mended where litehtml would hang, drop rules or give
// up on the sheet, at a cost linear in the text.
namespace desktop {

/// A style sheet without its comments, which it removes as litehtml would, but a comment never closed runs to
/// the end of the text, as in CSS: litehtml's own removal never ends on one that opens at the second
/// character.
std::string withoutComments(std::string_view css);

/// A style sheet as litehtml is to read it for a view with these features: without its comments; with the
/// blocks that are open where it ends closed there, as CSS closes them, so that their declarations apply;
/// with the rules of each @media that applies in the place of the @media, and none of one that does not; and
/// without the media list of each @import, which is left out where its list does not apply, as its sheet
/// would not apply. litehtml then reads no media list of a sheet's, and where it finds the rules is read as
/// litehtml finds them.
std::string mendedStyleSheet(std::string_view css, const litehtml::media_features& view);

/// A style attribute's declarations as CSS reads them: each comment parts what stands on either side of it,
/// as a blank would, and what is open where the attribute ends, a function or a string, is closed there.
std::string mendedStyleAttribute(std::string_view css);

} // namespace desktop
