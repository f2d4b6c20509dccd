#pragma once

#include "engine/runtime/Runtime.h"
#include "zqlibrary/core/ZQRequire.h"

#include <string>
#include <string_view>

namespace zq {

/// The extension that a bridge talks to, or null after a warning when the build has none. A bridge asks once,
/// when it is made, and without its extension does nothing.
template <class Extension>
Extension* findNativeExtension(const Runtime& runtime, ZQRequire& loader, std::string_view name) {
    Extension* const extension = loader.isProvided(name) ? loader.require<Extension>(name) : nullptr;
    if (!extension)
        runtime.console.print("WARNING : Needs a build with native extensions: " + std::string(name) +
                              " missing.");
    return extension;
}

} // namespace zq
