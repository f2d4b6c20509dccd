/*
 * Saves a screenshot in a folder next to the running executable, found through Linux's /proc link.
 */
#include "support/Gallery.h"

#include "support/Rig.h"

namespace support {

void saveGalleryPage(Rig& rig, std::string_view name) {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gallery";
    std::filesystem::create_directories(folder);
    rig.screenshot(folder / (std::string(name) + ".png"));
}

} // namespace support
