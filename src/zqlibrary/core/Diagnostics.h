#pragma once

#include "zqlibrary/core/Types.h"

#include <string_view>

namespace zq {

/// Throws the engine::Error "ERROR : module : function - text", for a mistake that a programmer must fix.
[[noreturn]] void fail(std::string_view module, std::string_view function, std::string_view text);

/// Prints "WARNING : module : function - text", for a problem that the program can live with.
void warn(const Runtime& runtime, std::string_view module, std::string_view function, std::string_view text);

} // namespace zq
