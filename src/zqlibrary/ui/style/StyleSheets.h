#pragma once

#include "zqlibrary/ui/style/StyleSheet.h"

namespace zq {

class ZQRequire;

/// The name that the style system's messages go by.
inline constexpr std::string_view kStyleModule = "ZQStyle";

/// The module that serves as the default style sheet until one is configured.
inline constexpr std::string_view kDefaultStyleSheetPath = "configZQStyle";

/// Finds styles in sheets. What it cannot find is an error that names it and the operation that asked.
class StyleSheets {
public:
    StyleSheets(const Runtime& runtime, ZQRequire& loader) : runtime_(runtime), loader_(loader) {}

    void configureDefaultStyleSheet(StyleSheet sheet);
    void configureDefaultStyleSheet(std::string_view path);
    const StyleSheet& defaultStyleSheet();

protected:
    template <class Style>
    struct Category {
        std::string_view name;
        StyleCategory<Style> StyleSheet::*styles;
    };

    /// The sheet must have the category even for a style that is not looked up in it.
    template <class Style>
    Style resolveStyle(Category<Style> category, const StyleRef<Style>& style,
                       const StyleSheetRef& styleSheet, std::string_view operation) {
        if (auto found = find(category, style, styleSheet))
            return *std::move(found);
        failToResolve(style.id, operation);
    }

    /// Nothing without a reference, and nothing after a warning for an id that the sheet lacks.
    template <class Style>
    std::optional<Style> resolveOptionalStyle(Category<Style> category, const StyleRef<Style>& style,
                                              const StyleSheetRef& styleSheet, std::string_view operation) {
        auto found = find(category, style, styleSheet);
        if (!found && style.id)
            warnOfMissing(*style.id, operation);
        return found;
    }

private:
    template <class Style>
    std::optional<Style> find(Category<Style> category, const StyleRef<Style>& style,
                              const StyleSheetRef& styleSheet) {
        const StyleCategory<Style>& styles = getStyleSheet(styleSheet).*category.styles;
        if (!styles.isListed())
            failWithoutCategory(styleSheet, category.name);
        if (style.builder)
            return style.builder();
        const auto found = style.id ? styles.find(*style.id) : styles.end();
        return found != styles.end() ? std::optional(found->second) : std::nullopt;
    }

    const StyleSheet& getStyleSheet(const StyleSheetRef& styleSheet);
    const StyleSheet& load(std::string_view path, std::string_view operation);
    [[noreturn]] static void failWithoutCategory(const StyleSheetRef& styleSheet, std::string_view category);
    [[noreturn]] static void failToResolve(const std::optional<StyleId>& id, std::string_view operation);
    void warnOfMissing(const StyleId& id, std::string_view operation) const;

    const Runtime& runtime_;
    ZQRequire& loader_;
    StyleSheet configured_;
    const StyleSheet* default_ = nullptr;
};

} // namespace zq
