#pragma once

#include "zqlibrary/core/Types.h"
#include "zqlibrary/core/ZQUtil.h"

#include <functional>
#include <optional>

namespace zq {

enum class TableShape { object, array, any };

/// Whether the value is a table of that shape. An empty one is turned into it, because writers that know
/// only one kind of table cannot tell "[]" from "{}".
bool fitToShape(Json& value, TableShape shape);

struct TableReadOptions {
    TableShape shape = TableShape::object;
    std::optional<FileName> fallback; ///< a copy from which a missing file is first made
};

/// Keeps JSON tables in files of their own, so that neither a crash nor a full disk nor a damaged file
/// destroys what a player has earned.
class ZQTableToFile {
public:
    explicit ZQTableToFile(const Runtime& runtime) : runtime_(runtime) {}

    /// Whether the table is now on disk. After a failure, which prints a warning, the old file is intact.
    bool write(const Json& table, const FileName& file = {}) const;

    /// The table, or nothing after a warning. A file that cannot be read as a table of the shape is moved
    /// out of the next write's way, to its name plus ".corrupt", and then counts as missing.
    std::optional<Json> read(const FileName& file = {}, const TableReadOptions& options = {}) const;

private:
    bool writeText(std::string_view text, const FileName& file) const;
    void moveAside(const FileName& file) const;

    const Runtime& runtime_;
};

/// Calls `save` whenever the program is suspended or about to exit.
void saveOnSuspendAndExit(Runtime& runtime, const Owner& owner, std::function<void()> save);

} // namespace zq
