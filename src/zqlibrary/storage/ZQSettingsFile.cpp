/*
 * Holds the settings as one JSON object that the constructor reads from disk, or starts empty, and
 * then completes from the defaults. Lookups hand out pointers into that object, so callers can
 * change it in place. Typed lookups of tables meet in readTable(), which checks the shape, and
 * every way to the disk ends in save(), which writes the whole object.
 */
#include "zqlibrary/storage/ZQSettingsFile.h"

#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/ZQTable.h"
#include "zqlibrary/storage/ZQTableToFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zq {
namespace {

constexpr std::string_view kSettingsFileModule = "ZQSettingsFile";
constexpr const char* kFileName = "ZQSettingsFile.json";

// Integers and fractions are interchangeable: a default of 1 accepts a stored 2.5, but not "2".
// For tables only the kind counts, not the contents, and an empty one of the other kind is
// converted in place.
bool fitToTypeOf(Json& value, const Json& model) {
    if (model.is_structured())
        return fitToShape(value, model.is_object() ? TableShape::object : TableShape::array);
    return model.is_number() ? value.is_number() : value.type() == model.type();
}

} // namespace

ZQSettingsFile::ZQSettingsFile(Runtime& runtime, const Json& defaults)
    : runtime_(runtime),
      table_(std::make_unique<Json>(ZQTableToFile(runtime).read({kFileName}).value_or(Json::object()))) {
    saveOnSuspendAndExit(runtime, *this, [this] { save(); });
    init(defaults);
}

// Destroying the unique_ptr takes the complete Json type, which this file includes.
ZQSettingsFile::~ZQSettingsFile() = default;

void ZQSettingsFile::init(const Json& defaults) {
    if (!defaults.is_object())
        return warn(runtime_, kSettingsFileModule, "init", "configZQSettingsFile not found!");

    for (const auto& [key, preset] : defaults.items()) {
        // A null default states no type, so whatever is stored under its key stays.
        if (Json* const stored = read(key); stored && !preset.is_null() && !fitToTypeOf(*stored, preset)) {
            warnOfType(key);
            // Once the key is gone, the default can take its place below. The loop runs over the
            // defaults, so this does not disturb it.
            table_->erase(key);
        }
    }
    table::insertDefaultKeys(*table_, defaults);
    save();
}

Json* ZQSettingsFile::read(std::string_view key) {
    return engine::findField(*table_, key) ? &table_->at(key) : nullptr;
}

Json* ZQSettingsFile::readObject(std::string_view key) {
    return readObjectField(*table_, key);
}

Json* ZQSettingsFile::readArray(std::string_view key) {
    return readTable(*table_, key, TableShape::array);
}

Json* ZQSettingsFile::readObjectField(Json& record, std::string_view key) const {
    return readTable(record, key, TableShape::object);
}

Json& ZQSettingsFile::objectAt(std::string_view key) {
    // A value of another type is replaced as well, since readObject() gives null for it too.
    if (!readObject(key))
        write(key, Json::object());
    return *read(key);
}

Json* ZQSettingsFile::readTable(Json& record, std::string_view key, TableShape shape) const {
    Json* const stored = engine::findField(record, key) ? &record.at(key) : nullptr;
    // A missing key returns null without a warning; only a value of the wrong shape gets one.
    if (!stored || fitToShape(*stored, shape))
        return stored;
    warnOfType(key);
    return nullptr;
}

bool ZQSettingsFile::write(std::string_view key, const Json& value, bool noSave) {
    if (value.is_null())
        table_->erase(std::string(key));
    else
        (*table_)[std::string(key)] = value;
    // With noSave the answer is true without a write, and the change waits for the next save.
    return noSave || save();
}

bool ZQSettingsFile::save() const {
    return ZQTableToFile(runtime_).write(*table_, {kFileName});
}

void ZQSettingsFile::warnOfType(std::string_view key) const {
    warn(runtime_, kSettingsFileModule, "read",
         fmt::format("The stored {} is of the wrong type and counts as missing.", key));
}

} // namespace zq
