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

/// The styles of one kind in a sheet. A sheet lacks a category that is empty.
template <class Style>
using StyleCategory = std::map<StyleId, Style>;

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
