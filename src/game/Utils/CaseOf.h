#pragma once

#include <functional>
#include <map>
#include <optional>
#include <type_traits>

namespace game {

template <class Key, class Signature>
struct Cases {
    std::map<Key, std::function<Signature>, std::less<>> entries;
    std::function<Signature> default_; ///< for a key without an entry
};

/// A switch on keys that the language cannot switch on, such as texts. A key with neither an entry nor a
/// default does nothing, so a result comes as an optional.
template <class Key, class Result, class... Parameters, class... Arguments>
auto caseOf(const std::type_identity_t<Key>& key, const Cases<Key, Result(Parameters...)>& cases,
            Arguments&&... arguments) {
    const auto found = cases.entries.find(key);
    const auto& chosen = found != cases.entries.end() ? found->second : cases.default_;
    if constexpr (std::is_void_v<Result>) {
        if (chosen)
            chosen(std::forward<Arguments>(arguments)...);
    } else {
        return chosen ? std::optional(chosen(std::forward<Arguments>(arguments)...)) : std::nullopt;
    }
}

} // namespace game
