#pragma once

#include "zqlibrary/core/Types.h"

#include <fmt/core.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

/// What caseOf chooses from. An entry, or a default that is given, must hold a function: an empty one is a
/// mistake, which stops the program when it is chosen.
template <class Key, class Signature>
struct Cases {
    std::map<Key, std::function<Signature>, std::less<>> entries;
    std::optional<std::function<Signature>> default_; ///< for a key without an entry
};

/// Stop the program with the messages of caseOf. The first prints the cases first: each key, and whether
/// it holds a function.
[[noreturn]] void failOnNilCase(const zq::Runtime& runtime,
                                const std::vector<std::pair<std::string, bool>>& bodies);
[[noreturn]] void failOnEmptyBody(const std::string& key, bool isDefault);

/// A switch on keys that the language cannot switch on, such as texts. A key with neither an entry nor a
/// default does nothing, so a result comes as an optional.
template <class Key, class Result, class... Parameters, class... Arguments>
auto caseOf(const std::type_identity_t<Key>& key, const Cases<Key, Result(Parameters...)>& cases,
            Arguments&&... arguments) {
    const auto found = cases.entries.find(key);
    const bool hasEntry = found != cases.entries.end();
    const std::function<Result(Parameters...)>* const chosen = hasEntry         ? &found->second
                                                               : cases.default_ ? &*cases.default_
                                                                                : nullptr;
    if (chosen && !*chosen)
        failOnEmptyBody(fmt::format("{}", key), !hasEntry);
    if constexpr (std::is_void_v<Result>) {
        if (chosen)
            (*chosen)(std::forward<Arguments>(arguments)...);
    } else {
        return chosen ? std::optional((*chosen)(std::forward<Arguments>(arguments)...)) : std::nullopt;
    }
}

/// The same for a key that may be nothing, which is a mistake: the cases are printed on the console, and
/// the program stops.
template <class Key, class Result, class... Parameters, class... Arguments>
auto caseOf(const zq::Runtime& runtime, const std::optional<std::type_identity_t<Key>>& key,
            const Cases<Key, Result(Parameters...)>& cases, Arguments&&... arguments) {
    if (!key) {
        std::vector<std::pair<std::string, bool>> bodies;
        for (const auto& [each, body] : cases.entries)
            bodies.emplace_back(fmt::format("{}", each), static_cast<bool>(body));
        if (cases.default_)
            bodies.emplace_back("default", static_cast<bool>(*cases.default_));
        failOnNilCase(runtime, bodies);
    }
    return caseOf(*key, cases, std::forward<Arguments>(arguments)...);
}

} // namespace game
