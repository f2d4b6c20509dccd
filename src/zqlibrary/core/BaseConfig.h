#pragma once

#include <optional>
#include <string>

namespace zq {

/// What every module may know about the build.
struct ZQBaseConfig {
    bool debug = false;                                  ///< turns on the logger and the debug credentials
    std::string libPath = "zqlibrary.";                  ///< before the module paths of the library's own
    std::string libAssetsFolder = "zqlibrary/ZQAssets/"; ///< in the resource directory
    std::string appstoreID;
    std::string androidBundle;
    std::optional<std::string> nookAppEAN;
};

/// The one store that a build serves.
enum class ZQStore { apple, google, amazon };

/// A setting that differs from store to store.
template <class T>
struct PerStore {
    T iOS;
    T android; ///< for Google's store
    T amazon;

    const T& forStore(ZQStore store) const {
        if (store == ZQStore::apple)
            return iOS;
        return store == ZQStore::google ? android : amazon;
    }
};

} // namespace zq
