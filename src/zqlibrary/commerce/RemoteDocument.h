#pragma once

#include "engine/runtime/JsonData.h"
#include "zqlibrary/core/Types.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Network;
}

// What the downloaded catalogue and the downloaded promotions have in common.
namespace zq {

/// Downloads a JSON object. A download that got no answer, or an empty body, is never heard of; an error page
/// and any other body that is no such object come as an empty one.
void fetchDocument(engine::Network& network, const Owner& owner, std::string url,
                   std::function<void(const Json& document)> onDocument);

/// Reports an entry of a document that is left out.
void warnOfEntry(const Runtime& runtime, std::string_view module, const std::string& key);

/// Reads an optional field into `target`, which keeps its default when the field is missing. False when the
/// field is there and is no `T`.
template <engine::JsonScalar T, class Target>
bool readIfPresent(const Json& record, std::string_view key, Target& target) {
    const auto value = engine::jsonField<T>(record, key);
    if (value)
        target = *value;
    return value || !engine::findField(record, key);
}

} // namespace zq
