#pragma once

#include "engine/runtime/Device.h"

#include <string>
#include <string_view>
#include <vector>

// The devices that the host can pretend to be, so that a program's branches for each can run here.
namespace desktop {

/// The default, "desktop", comes first.
std::vector<std::string> deviceNames();
/// An unknown name is an engine::Error.
engine::Device deviceNamed(std::string_view name);

} // namespace desktop
