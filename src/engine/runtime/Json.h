#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Stored or downloaded data. A source file that works with the values includes <nlohmann/json.hpp>.
using Json = nlohmann::json;

} // namespace engine
