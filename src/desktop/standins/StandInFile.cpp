#include "desktop/standins/StandInFile.h"

#include "engine/runtime/JsonData.h"
#include "engine/runtime/Runtime.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace desktop {

using engine::Directory;
using engine::Json;

Json readStandInFile(const engine::Runtime& runtime, const char* fileName,
                     std::initializer_list<const char*> lists) {
    const engine::Files& files = runtime.files;
    if (files.exists(fileName, Directory::documents)) {
        const auto stored = engine::parseJson(files.read(fileName, Directory::documents).value_or(""));
        const auto isStored = [&](const char* list) { return engine::arrayField(*stored, list) != nullptr; };
        // The parse result must be tested first, because isStored dereferences it. A single
        // missing list condemns the whole file.
        if (stored && std::ranges::all_of(lists, isStored))
            return *stored;
        // Moving the file away keeps its content from being overwritten by the next write.
        const auto aside = files.moveAside(fileName, Directory::documents);
        runtime.console.print(
            fmt::format("WARNING : {} is damaged; its service starts anew.", aside.value_or(fileName)));
    }

    Json fresh = Json::object();
    for (const char* const list : lists)
        fresh[list] = Json::array();
    return fresh;
}

bool writeStandInFile(const engine::Runtime& runtime, const char* fileName, const Json& content) {
    const std::error_code error =
        runtime.files.write(fileName, Directory::documents, engine::dumpJson(content));
    if (error)
        runtime.console.print(fmt::format("WARNING : cannot write {}: {}", fileName, error.message()));
    // StoreLedger relies on this result to refuse a payment that did not reach the disk.
    return !error;
}

} // namespace desktop
