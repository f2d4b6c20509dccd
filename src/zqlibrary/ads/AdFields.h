#pragma once

#include "engine/runtime/JsonData.h"
#include "zqlibrary/core/Types.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Console;
}

namespace zq {

/// One object of a downloaded document. A field of the wrong type reads as absent, after a console line that
/// says where it is, so that one slip in the document costs no more than that field.
class AdFields {
public:
    /// `path` names the object in warnings. Anything but an object has no fields.
    AdFields(const engine::Console& console, Json value, std::string path = {});

    template <engine::JsonScalar T>
    std::optional<T> get(std::string_view key) const {
        const Json* const field = engine::findField(*value_, key);
        auto value = field ? engine::jsonAs<T>(*field) : std::nullopt;
        if (field && !value)
            reject(key);
        return value;
    }

    std::optional<std::string> text(std::string_view key) const { return get<std::string>(key); }
    std::optional<double> number(std::string_view key) const { return get<double>(key); }
    bool isTrue(std::string_view key) const { return get<bool>(key).value_or(false); }

    std::optional<AdFields> object(std::string_view key) const;
    /// An object that is absent has no fields.
    AdFields objectOrEmpty(std::string_view key) const;
    /// The objects in an array, or among the values of an object.
    std::vector<AdFields> objects(std::string_view key) const;
    std::optional<std::vector<std::string>> texts(std::string_view key) const;

    std::vector<std::string> keys() const;
    const Json& json() const { return *value_; }

private:
    std::string pathOf(std::string_view key) const;
    void reject(std::string_view key) const;

    const engine::Console* console_;
    std::shared_ptr<const Json> value_;
    std::string path_;
};

} // namespace zq
