#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the values of a page's declarations reach litehtml. A browser drops a declaration whose value is not of
// its property's type, and unsets a property whose value turns out not to be of it once var() is substituted.
// litehtml reads any value it cannot parse as something else, a colour as black, and knows none of CSS's
// keywords for the cascade but `inherit`. So each declaration is handed to litehtml in a form that it reads
// as a browser would, or not at all.
//
// The type is checked where litehtml takes a colour: color, background-color, the border-*-color properties,
// and the colours within background, border, border-top, -right, -bottom, -left and border-color. Any other
// value goes to litehtml as it stands.
namespace desktop {

struct CssDeclaration {
    std::string name;
    std::string value;
};

/// What litehtml is to take for one declaration: the declaration itself, its colours written as litehtml
/// reads them, or for `initial`, `unset` and `revert` the declarations that reset the property. Nothing where
/// the value is not of the property's type.
std::optional<std::vector<CssDeclaration>> readDeclaration(const std::string& name, std::string_view value);

/// The declarations that make a property unset, as when its var() cannot be substituted: an inherited
/// property inherits, another takes its initial value. None for a property that litehtml does not know.
std::vector<CssDeclaration> unsetDeclarations(const std::string& name);

/// A colour as litehtml reads it: names, #rgb and #rrggbb as they stand, the other forms of CSS Color that it
/// cannot read as rgba(). Nothing where the text is no colour.
std::optional<std::string> readColor(std::string_view text);

} // namespace desktop
