#pragma once

#include "engine/runtime/Json.h"

#include <initializer_list>

namespace engine {
class Runtime;
}

// What a real service keeps on its servers, its stand-in keeps in the data directory, as an object of lists.
namespace desktop {

/// The file's object, which has an array under each name of `lists`. Without a file they are empty; so they
/// are too for a file that lacks one, which is moved aside with a warning.
engine::Json readStandInFile(const engine::Runtime& runtime, const char* fileName,
                             std::initializer_list<const char*> lists);

/// Whether the content is now on disk. A failure prints a warning and leaves the old file.
bool writeStandInFile(const engine::Runtime& runtime, const char* fileName, const engine::Json& content);

} // namespace desktop
