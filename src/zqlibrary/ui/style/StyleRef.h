#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zq {

struct StyleSheet;

using StyleId = std::variant<int, std::string>;

/// What a sheet holds in place of a category that it lacks.
struct NoCategory {};
inline constexpr NoCategory kNoCategory;

/// The styles of one kind in a sheet. A sheet that lacks the category is not one whose category is empty:
/// the first refuses a style of that kind even given whole, the second only lacks every id. Listing the
/// styles, even none (`.box = {}`), or putting one in gives the sheet the category.
template <class Style>
class StyleCategory : public std::map<StyleId, Style> {
public:
    using Styles = std::map<StyleId, Style>;

    StyleCategory(NoCategory) : isListed_(false) {}
    StyleCategory(std::initializer_list<typename Styles::value_type> styles) : Styles(styles) {}
    StyleCategory(Styles styles) : Styles(std::move(styles)) {}

    bool isListed() const { return isListed_ || !this->empty(); }

private:
    bool isListed_ = true;
};

/// Names a style: by its id in the sheet, as the style itself, or by a function that builds it on each use.
template <class Style>
struct StyleRef {
    StyleRef() = default;
    StyleRef(int number) : id(number) {}
    StyleRef(const std::convertible_to<std::string_view> auto& name)
        : id(std::string(std::string_view(name))) {}
    StyleRef(const Style& style) : builder([style] { return style; }) {}
    StyleRef(std::invocable auto build) : builder(std::move(build)) {}

    explicit operator bool() const { return id || builder; }

    std::optional<StyleId> id;
    std::function<Style()> builder;
};

/// Names a style sheet: by its module path, as a sheet that outlives the reference, or, by default, the
/// default one.
struct StyleSheetRef {
    StyleSheetRef() = default;
    StyleSheetRef(const std::convertible_to<std::string_view> auto& path) : module(std::string_view(path)) {}
    StyleSheetRef(const StyleSheet& given) : sheet(&given) {}
    StyleSheetRef(StyleSheet&&) = delete;

    std::string module;
    const StyleSheet* sheet = nullptr;
};

} // namespace zq
