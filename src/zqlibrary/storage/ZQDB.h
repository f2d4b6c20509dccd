#pragma once

#include "zqlibrary/storage/ObjectStore.h"

namespace zq {

/// The library's database file and the object store that goes with it. It opens nothing by itself.
class ZQDB {
public:
    explicit ZQDB(const Runtime& runtime);

    /// Puts a ready-made database in the place of the file. The store's connections go over to the new one;
    /// any other must be opened afterwards. A failure prints a line and leaves the old file.
    void copyDefaultDB(Directory directory, const std::string& sourceName);

    const std::string fileName = "data.db";
    const std::filesystem::path path; ///< in the documents directory
    ObjectStore store;

private:
    const Runtime& runtime_;
};

} // namespace zq
