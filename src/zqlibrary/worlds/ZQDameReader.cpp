/*
 * Turns the links of a loaded level, which name items by their linkId, into pointers between the
 * items, in two passes so that a link can name an item of any layer.
 */
#include "zqlibrary/worlds/ZQDameReader.h"

#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/ZQRequire.h"

#include <fmt/core.h>

namespace zq {

Level& ZQDameReader::readFile(std::string_view moduleName) const {
    Level* const level = loader_.require<Level>(moduleName);
    if (!level)
        fail("ZQDameReader", "readFile", fmt::format("level \"{}\" could not be loaded", moduleName));

    std::map<std::string_view, LevelItem*> items;
    for (LevelLayer& layer : level->layers) {
        for (LevelItem& item : layer.items) {
            // The loader may hand out the same level again, and its old links would then be
            // doubled.
            item.linksTo.clear();
            item.linksFrom.clear();
            // These keys and pointers refer into the level itself, so its layers and items must
            // not be added to or moved while links are resolved.
            if (item.linkId)
                items[*item.linkId] = &item;
        }
    }

    const auto itemNamed = [&](const std::string& id) {
        const auto found = items.find(id);
        if (found == items.end())
            fail("ZQDameReader", "readFile",
                 fmt::format("a link of level \"{}\" names \"{}\", which is no item's linkId", moduleName,
                             id));
        return found->second;
    };
    for (const LevelLink& link : level->links) {
        LevelItem* const source = itemNamed(link.from);
        LevelItem* const target = itemNamed(link.to);
        source->linksTo.push_back(target);
        target->linksFrom.push_back(source);
    }
    return *level;
}

} // namespace zq
