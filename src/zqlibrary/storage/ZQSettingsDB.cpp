/*
 * Keeps settings as name and value rows, reached through three parameterised statements. The
 * constructor runs init(), which has to come first because save() only updates and load() only
 * selects. All of them go through run(), which gives no rows object at all when the database
 * fails, as distinct from an empty one.
 */
#include "zqlibrary/storage/ZQSettingsDB.h"

#include "engine/runtime/Runtime.h"
#include "zqlibrary/core/Strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zq {
namespace {

std::string textOf(const SettingValue& value) {
    return std::visit([](const auto& held) { return toString(Json(held)); }, value);
}

} // namespace

ZQSettingsDB::ZQSettingsDB(const Runtime& runtime, sql::Database& db, ZQSettingsConfig config, bool debug)
    : runtime_(runtime), db_(db), config_(std::move(config)), debug_(debug) {
    init();
}

void ZQSettingsDB::init() {
    // Without the table each insert would fail too and add its own warning.
    if (!run("init", {"CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT)"}))
        return;
    // The primary key on the name makes the insert skip a setting that is there. If the
    // configuration lists a key twice, the first default wins.
    for (const auto& [key, preset] : config_)
        run("init", {"INSERT OR IGNORE INTO settings (name, value) VALUES (?, ?)", {key, textOf(preset)}});
}

void ZQSettingsDB::save(const std::string& name, const SettingValue& value) {
    // An update that matches no row still counts as run, so an unknown name shows only through the
    // load() below.
    const bool hasRun =
        run("save", {"UPDATE settings SET value = ? WHERE name = ?", {textOf(value), name}}).has_value();
    if (hasRun && debug_)
        load(name); // for its report
}

std::optional<std::string> ZQSettingsDB::load(const std::string& name) const {
    const auto rows = run("load", {"SELECT value FROM settings WHERE name = ?", {name}});
    // The failure has been reported by now; only an empty result needs the line below.
    if (!rows)
        return std::nullopt;
    if (rows->empty()) {
        runtime_.console.print(
            fmt::format("ERROR: [ZQSettings DB] Key: {} not found. Verify config file.", name));
        return std::nullopt;
    }
    return sql::columnAs<std::string>(rows->front(), "value");
}

std::optional<std::vector<sql::Row>> ZQSettingsDB::run(std::string_view function,
                                                       const sql::Statement& statement) const {
    return sql::executeOrWarn(db_, statement, runtime_, "ZQSettingsDB", function);
}

} // namespace zq
