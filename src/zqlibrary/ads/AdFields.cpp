/*
 * Reads typed fields out of one JSON object and prints a warning with the full path of each field
 * that does not fit. Copies of an AdFields share one constant value, while a nested object is
 * copied into a wrapper of its own and so does not depend on its parent. The console is held by
 * pointer and must outlive them all.
 */
#include "zqlibrary/ads/AdFields.h"

#include "engine/runtime/Console.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zq {

// Anything but an object is replaced by an empty one, so the lookups can rely on value_ being an
// object.
AdFields::AdFields(const engine::Console& console, Json value, std::string path)
    : console_(&console),
      value_(std::make_shared<Json>(value.is_object() ? std::move(value) : Json::object())),
      path_(std::move(path)) {}

std::optional<AdFields> AdFields::object(std::string_view key) const {
    const Json* const field = engine::findField(*value_, key);
    if (field && field->is_object())
        return AdFields(*console_, *field, pathOf(key));
    if (field)
        reject(key);
    return std::nullopt;
}

AdFields AdFields::objectOrEmpty(std::string_view key) const {
    return object(key).value_or(AdFields(*console_, nullptr, pathOf(key)));
}

std::vector<AdFields> AdFields::objects(std::string_view key) const {
    std::vector<AdFields> found;
    const Json* const field = engine::findField(*value_, key);
    if (field && !field->is_structured()) {
        reject(key);
    } else if (field) {
        int index = 0;
        for (const Json& member : *field) {
            // Members count from 1 and rejected ones count too, so the number in a warning is the
            // place in the document: a bad second member of "networks" is "networks[2]".
            const std::string name = fmt::format("{}[{}]", key, ++index);
            if (member.is_object())
                found.emplace_back(*console_, member, pathOf(name));
            else
                reject(name);
        }
    }
    return found;
}

std::optional<std::vector<std::string>> AdFields::texts(std::string_view key) const {
    const Json* const field = engine::findField(*value_, key);
    if (!field || !field->is_array()) {
        if (field)
            reject(key);
        return std::nullopt;
    }
    std::vector<std::string> found;
    for (std::size_t i = 0; i < field->size(); ++i) {
        // A member that does not convert is dropped and the rest close up, so positions in the
        // result can differ from those in the document.
        if (auto member = engine::jsonAs<std::string>((*field)[i]))
            found.push_back(std::move(*member));
        else
            reject(fmt::format("{}[{}]", key, i + 1));
    }
    return found;
}

std::vector<std::string> AdFields::keys() const {
    std::vector<std::string> names;
    for (const auto& member : value_->items())
        names.push_back(member.key());
    return names;
}

std::string AdFields::pathOf(std::string_view key) const {
    return path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key);
}

void AdFields::reject(std::string_view key) const {
    console_->print(fmt::format("ZQAds :: Warning :: Ignoring {}, which has the wrong type", pathOf(key)));
}

} // namespace zq
