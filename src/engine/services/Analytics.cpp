/*
 * Passes an event without parameters on with null in their place.
 */
#include "engine/services/Analytics.h"

#include <nlohmann/json.hpp>

namespace engine {

void Analytics::logEvent(std::string_view name) {
    send(name, nullptr);
}

} // namespace engine
