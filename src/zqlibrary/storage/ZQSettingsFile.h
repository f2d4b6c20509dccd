#pragma once

#include "engine/runtime/JsonData.h"
#include "zqlibrary/core/Types.h"

#include <memory>
#include <optional>
#include <string_view>

namespace zq {

enum class TableShape;

/// The small persistent state of the whole program: one JSON object, held in memory and written whole to
/// "ZQSettingsFile.json" on every change, on suspend and on exit. Keys that nobody knows are kept.
///
/// To the typed readers a value of another type is a missing one, with a warning.
class ZQSettingsFile : public Owner {
public:
    /// Loads the file and runs init(). `defaults` is an object, or null for a program that has none.
    ZQSettingsFile(Runtime& runtime, const Json& defaults);
    ~ZQSettingsFile() override;

    /// Completes the settings from the defaults and saves them.
    void init(const Json& defaults);

    template <engine::JsonScalar T>
    std::optional<T> read(std::string_view key) const {
        return readField<T>(*table_, key);
    }

    /// The same for a field of a record that is kept in the settings.
    template <engine::JsonScalar T>
    std::optional<T> readField(const Json& record, std::string_view key) const {
        const Json* const stored = engine::findField(record, key);
        auto value = stored ? engine::jsonAs<T>(*stored) : std::nullopt;
        if (stored && !value)
            warnOfType(key);
        return value;
    }

    /// These give the stored value itself, or null. A change to it reaches the file with the next save.
    Json* read(std::string_view key);
    Json* readObject(std::string_view key);
    Json* readArray(std::string_view key);
    Json* readObjectField(Json& record, std::string_view key) const;
    /// The stored object itself. A missing one is first stored empty, and saved.
    Json& objectAt(std::string_view key);
    Json& get() { return *table_; }

    /// Stores the value, or removes the key for null, and saves. False means that the save failed; the value
    /// stays in memory for the next.
    bool write(std::string_view key, const Json& value, bool noSave = false);
    /// Whether the settings are now on disk. A failure prints a warning and leaves the old file.
    bool save() const;

private:
    Json* readTable(Json& record, std::string_view key, TableShape shape) const;
    void warnOfType(std::string_view key) const;

    const Runtime& runtime_;
    std::unique_ptr<Json> table_;
};

} // namespace zq
