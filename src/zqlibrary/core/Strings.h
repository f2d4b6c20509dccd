#pragma once

#include "engine/runtime/Ascii.h"
#include "zqlibrary/core/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace zq {

using engine::lowerCase;

/// Cuts a text at every match of `separatorPattern`, a regular expression (ECMAScript); a match of no
/// characters is none. Two separators in a row give an empty piece; one at the very start or the
/// very end gives none.
std::vector<std::string> stringSplit(std::string_view text, std::string_view separatorPattern);
/// Its name among the functions on texts.
inline constexpr auto& split = stringSplit;

/// Puts a number into a printf-style format with one conversion. "%d" and its kin cut a fraction off.
std::string formatNumber(const std::string& format, double number);

/// A value's plain text form: a text as it stands, a number to 14 significant digits, null as "nil".
std::string toString(const Json& value);

/// The same with a text in double quotes, so that a message tells "3" from 3.
std::string injectiveToString(const Json& value);

} // namespace zq
