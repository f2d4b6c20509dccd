#pragma once

#include "zqlibrary/storage/sql/Database.h"

namespace zq {

/// A number is stored, and so read back, as its decimal text.
using SettingValue = std::variant<std::string, std::int64_t, double>;

struct SettingDefault {
    std::string key;
    SettingValue defaultValue;
};

using ZQSettingsConfig = std::vector<SettingDefault>;

/// Named texts in the table "settings" of a database, for a program that prefers that to the settings file.
/// Only the settings that a configuration has listed exist. A failure of the database prints a warning.
class ZQSettingsDB {
public:
    /// Runs init(). With `debug`, saving a setting that does not exist is reported.
    ZQSettingsDB(const Runtime& runtime, sql::Database& db, ZQSettingsConfig config, bool debug);

    /// Makes the table and adds the settings that it lacks; those that it has keep their values.
    void init();
    void save(const std::string& name, const SettingValue& value);
    /// Nothing, after a console line, when the setting does not exist or cannot be read.
    std::optional<std::string> load(const std::string& name) const;

private:
    std::optional<std::vector<sql::Row>> run(std::string_view function,
                                             const sql::Statement& statement) const;

    const Runtime& runtime_;
    sql::Database& db_;
    ZQSettingsConfig config_;
    bool debug_;
};

} // namespace zq
