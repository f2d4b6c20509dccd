#include "zqlibrary/storage/ZQDB.h"

#include "engine/runtime/Runtime.h"
#include "zqlibrary/core/ZQUtil.h"

namespace zq {

ZQDB::ZQDB(const Runtime& runtime)
    : path(runtime.files.root(Directory::documents) / fileName), runtime_(runtime) {}

void ZQDB::copyDefaultDB(Directory directory, const std::string& sourceName) {
    if (copyFile(runtime_, {sourceName, directory}, {fileName}, true) != CopyResult::copied)
        return;
    // SQLite would play a journal that a crash left beside the old file back into the new one.
    std::error_code ignored;
    std::filesystem::remove(path.string() + "-journal", ignored);
    store.reopen(path);
}

} // namespace zq
