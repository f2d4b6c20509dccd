/*
 * Gives errors and warnings one common form; fail() leaves by an exception, while warn() prints to
 * the runtime's console and returns.
 */
#include "zqlibrary/core/Diagnostics.h"

#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

namespace zq {

void fail(std::string_view module, std::string_view function, std::string_view text) {
    throw engine::Error(fmt::format("ERROR : {} : {} - {}", module, function, text));
}

void warn(const Runtime& runtime, std::string_view module, std::string_view function, std::string_view text) {
    runtime.console.print(fmt::format("WARNING : {} : {} - {}", module, function, text));
}

} // namespace zq
