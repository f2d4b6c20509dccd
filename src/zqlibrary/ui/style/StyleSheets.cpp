/*
 * Decides which sheet a style reference is looked up in, and words the errors for a sheet,
 * category or style that cannot be found. The lookup templates in the header call getStyleSheet()
 * first, then test the category, then the id. The default sheet is a single pointer, aimed either
 * at the sheet stored here or at one that the loader returned, and it is filled on first use if
 * nothing was configured.
 */
#include "zqlibrary/ui/style/StyleSheets.h"

#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/ZQRequire.h"

#include <fmt/core.h>

namespace zq {
namespace {

std::string describe(const StyleId& id) {
    // Quotes tell the number 1 from the string "1", which are different ids.
    const int* number = std::get_if<int>(&id);
    return number ? std::to_string(*number) : fmt::format("\"{}\"", std::get<std::string>(id));
}

} // namespace

void StyleSheets::configureDefaultStyleSheet(StyleSheet sheet) {
    // The stored sheet is overwritten in place, so a reference to an earlier configured sheet now
    // shows the new contents.
    configured_ = std::move(sheet);
    default_ = &configured_;
}

void StyleSheets::configureDefaultStyleSheet(std::string_view path) {
    // If loading fails, the previous default stays in force.
    default_ = &load(path, "configureDefaultStyleSheet");
}

const StyleSheet& StyleSheets::defaultStyleSheet() {
    // Asking first gives a program without a default module this message rather than the one from
    // load().
    if (!default_ && !loader_.isProvided(kDefaultStyleSheetPath))
        fail(kStyleModule, "getStyleSheet", "there is no default style sheet");
    if (!default_)
        default_ = &load(kDefaultStyleSheetPath, "getStyleSheet");
    return *default_;
}

const StyleSheet& StyleSheets::getStyleSheet(const StyleSheetRef& styleSheet) {
    // A sheet given directly wins over a module path.
    if (styleSheet.sheet)
        return *styleSheet.sheet;
    return styleSheet.module.empty() ? defaultStyleSheet() : load(styleSheet.module, "getStyleSheet");
}

const StyleSheet& StyleSheets::load(std::string_view path, std::string_view operation) {
    if (const auto* sheet = loader_.require<StyleSheet>(path))
        return *sheet;
    fail(kStyleModule, operation, fmt::format("module path \"{}\" returned nil instead of a table", path));
}

void StyleSheets::failWithoutCategory(const StyleSheetRef& styleSheet, std::string_view category) {
    // The tests follow the order of getStyleSheet(), so the message describes the sheet that was
    // really searched.
    if (styleSheet.sheet)
        fail(kStyleModule, "getStyleSheet", fmt::format("style sheet table has no field \"{}\"", category));
    if (!styleSheet.module.empty())
        fail(kStyleModule, "getStyleSheet",
             fmt::format(R"(style sheet loaded from module "{}" has no field "{}")", styleSheet.module,
                         category));
    fail(kStyleModule, "getStyleSheet",
         fmt::format(
             "default style sheet table has the value nil in the field \"{}\", expected a table instead",
             category));
}

void StyleSheets::failToResolve(const std::optional<StyleId>& id, std::string_view operation) {
    fail(kStyleModule, operation,
         id ? fmt::format("Style ID {} gave rise to non-table style nil", describe(*id))
            : "Trying to apply a style with ID nil");
}

void StyleSheets::warnOfMissing(const StyleId& id, std::string_view operation) const {
    warn(runtime_, kStyleModule, operation,
         fmt::format("Style Id {} gave rise to non-table style nil", describe(id)));
}

} // namespace zq
