#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zq {

class ZQRequire;

/// Whatever else the map editor exports about a level, a layer or an item. The reader leaves it alone.
using LevelProperties = std::map<std::string, std::variant<bool, double, std::string>, std::less<>>;

struct LevelItem {
    std::optional<std::string> linkId; ///< of several items with the same one, links mean the last
    LevelProperties properties;

    /// Filled by the reader, in the order of the links, with items of the same level.
    std::vector<LevelItem*> linksTo;
    std::vector<LevelItem*> linksFrom;
};

struct LevelLayer {
    std::vector<LevelItem> items;
    LevelProperties properties;
};

struct LevelLink {
    std::string from;
    std::string to;
};

/// A level as the map editor exports it, registered with the loader under this type.
struct Level {
    std::vector<LevelLayer> layers;
    std::vector<LevelLink> links;
    LevelProperties properties;
};

/// Reads the levels of the map editor and tells each item which others it is linked with.
class ZQDameReader {
public:
    explicit ZQDameReader(ZQRequire& loader) : loader_(loader) {}

    /// The loader's own level, its links resolved afresh. A level that does not load, or a link that names no
    /// item, is an error.
    Level& readFile(std::string_view moduleName) const;

private:
    ZQRequire& loader_;
};

} // namespace zq
