#pragma once

#include <optional>
#include <string>

// What the page renderer gives up once it is ready, so that a page that takes it over can do little harm.
namespace desktop {

/// Closes every descriptor but standard input, output and error.
void closeOtherDescriptors();

/// From here on the process may only read its standard input, write its standard output and error, manage its
/// memory, signal itself and exit; any other system call fails. Nothing where that holds, otherwise why the
/// kernel refused it.
std::optional<std::string> enterSandbox();

} // namespace desktop
