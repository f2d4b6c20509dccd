/*
 * Creates the library and a stack for test modules together on first request, and tears both down
 * before the host they stand on.
 */
#include "support/LibraryRig.h"

#include "desktop/Host.h"
#include "engine/runtime/JsonData.h"
#include "zqlibrary/ZQLibraryConfig.h"

namespace support {

LibraryRig::LibraryRig(RigOptions options)
    : Rig(std::move(options)), config_(std::make_unique<zq::ZQLibraryConfig>()) {}

LibraryRig::~LibraryRig() {
    LibraryRig::endProgram();
}

zq::ZQLibrary& LibraryRig::library() {
    if (!library_) {
        library_ = std::make_unique<zq::ZQLibrary>(engine(), host().services(), *config_);
        modules_ = std::make_unique<zq::ModuleStack>(display());
    }
    return *library_;
}

engine::Json LibraryRig::readJson(std::string_view name) const {
    // A missing file reads as empty text, which does not parse, so it too ends as JSON null.
    return engine::parseJson(readDocument(name)).value_or(nullptr);
}

void LibraryRig::endProgram() {
    // Modules may use the library, so they go first.
    modules_.reset();
    library_.reset();
}

} // namespace support
