#include "engine/runtime/EventTarget.h"

#include "engine/runtime/Error.h"

#include <fmt/core.h>

namespace engine {

void* EventTarget::find(std::string_view name, const std::type_info& signature) const {
    const auto found = signals_.find(name);
    if (found == signals_.end())
        return nullptr;
    if (*found->second.signature != signature)
        throw Error(fmt::format("EventTarget: two events with different signatures are named \"{}\"", name));
    return found->second.signal.get();
}

} // namespace engine
