/*
 * Moves JSON tables between memory and files, and checks on the way in that the text parses and
 * has the wanted shape. read() tries the file itself, then the fallback, and moves a damaged file
 * aside in between, so that the copy made from the fallback does not overwrite it. Problems with
 * files end as a console warning and an empty or false result.
 */
#include "zqlibrary/storage/ZQTableToFile.h"

#include "engine/runtime/JsonData.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/core/Diagnostics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zq {
namespace {

constexpr std::string_view kTableToFileModule = "ZQTableToFile";

// Text that is absent, does not parse or has the wrong shape gives the same empty result, so
// read() needs only one check.
std::optional<Json> decode(const std::optional<std::string>& text, TableShape shape) {
    std::optional<Json> table = text ? engine::parseJson(*text) : std::nullopt;
    if (table && !fitToShape(*table, shape))
        table.reset();
    return table;
}

} // namespace

// A plain value such as 5 fits no shape, not even any. For the shape object, "[]" becomes "{}" and
// fits, while "[1]" is left alone and does not.
bool fitToShape(Json& value, TableShape shape) {
    if (!value.is_structured() || shape == TableShape::any)
        return value.is_structured();
    if (value.empty())
        value = shape == TableShape::object ? Json::object() : Json::array();
    return value.is_object() == (shape == TableShape::object);
}

bool ZQTableToFile::write(const Json& table, const FileName& file) const {
    if (table.is_null())
        fail(kTableToFileModule, "write", "table to write is nil!");
    return writeText(engine::dumpJson(table), file);
}

std::optional<Json> ZQTableToFile::read(const FileName& file, const TableReadOptions& options) const {
    const engine::Files& files = runtime_.files;
    // Remembered from before the file is moved aside, so that a damaged file is not also reported
    // as one that does not exist.
    const bool exists = files.exists(file.fileName, file.directory);
    if (exists) {
        if (auto table = decode(files.read(file.fileName, file.directory), options.shape))
            return table;
        moveAside(file);
    }
    if (options.fallback) {
        const auto text = files.read(options.fallback->fileName, options.fallback->directory);
        if (auto table = decode(text, options.shape)) {
            // The original text is copied, not the parsed table. The table is returned even if
            // this write fails, and the next read can try the fallback again.
            writeText(*text, file);
            return table;
        }
    }
    if (!exists)
        warn(runtime_, kTableToFileModule, "read", fmt::format("File {} does not exist.", file.fileName));
    return std::nullopt;
}

bool ZQTableToFile::writeText(std::string_view text, const FileName& file) const {
    const std::error_code error = runtime_.files.write(file.fileName, file.directory, text);
    if (error)
        warn(runtime_, kTableToFileModule, "write",
             fmt::format("File {} was not saved: {}.", file.fileName, error.message()));
    return !error;
}

void ZQTableToFile::moveAside(const FileName& file) const {
    const auto aside = runtime_.files.moveAside(file.fileName, file.directory);
    const std::string outcome = aside ? "was moved to " + *aside : "could not be moved aside";
    warn(runtime_, kTableToFileModule, "read",
         fmt::format("File {} is damaged and {}.", file.fileName, outcome));
}

// The listener lives on after this call, so whatever `save` captures must last as long as it can
// be called. Other system events are ignored.
void saveOnSuspendAndExit(Runtime& runtime, const Owner& owner, std::function<void()> save) {
    runtime.bus.addEventListener(
        engine::kSystemEvent, owner, [save = std::move(save)](engine::SystemEvent event) {
            if (event == engine::SystemEvent::suspend || event == engine::SystemEvent::exit)
                save();
        });
}

} // namespace zq
