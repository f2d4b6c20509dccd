#pragma once

#include <string_view>

namespace support {

class Rig;

/// Writes what the screen shows to gallery/<name>.png beside the test program. The gallery is for people: it
/// shows what no assertion can, whether the widgets look right.
void saveGalleryPage(Rig& rig, std::string_view name);

} // namespace support
