#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zq {

/// Handles to timers or tweens in order of arrival, some of them under a key. Those that fail `isWanted` drop
/// out as new ones come, so the list stays in proportion to what is running. An empty handle must be
/// harmless.
template <class Handle, auto isWanted>
class Roster {
public:
    void add(Handle handle) { append({}, std::move(handle)); }

    /// Puts the handle under the key and returns the one that was there. An empty key is no key.
    Handle replace(std::string_view key, Handle handle) {
        if (const std::size_t index = indexOf(key); index < entries_.size())
            return std::exchange(entries_[index].handle, std::move(handle));
        append(key, std::move(handle));
        return {};
    }

    Handle find(std::string_view key) const {
        const std::size_t index = indexOf(key);
        return index < entries_.size() ? entries_[index].handle : Handle();
    }

    /// A copy, oldest first, so that the walk survives whatever a callback does to the roster.
    std::vector<Handle> all() const {
        std::vector<Handle> handles;
        for (const Entry& entry : entries_)
            if (std::invoke(isWanted, entry.handle))
                handles.push_back(entry.handle);
        return handles;
    }

    std::vector<Handle> newestFirst() const {
        auto handles = all();
        std::ranges::reverse(handles);
        return handles;
    }

private:
    struct Entry {
        std::string key;
        Handle handle;
    };

    std::size_t indexOf(std::string_view key) const {
        return key.empty() ? entries_.size()
                           : std::ranges::find(entries_, key, &Entry::key) - entries_.begin();
    }

    // Sweeping only when full, and leaving the list half empty, keeps the cost per entry constant.
    void append(std::string_view key, Handle handle) {
        if (entries_.size() == entries_.capacity()) {
            std::erase_if(entries_, [](const Entry& entry) { return !std::invoke(isWanted, entry.handle); });
            entries_.reserve(2 * entries_.size());
        }
        entries_.push_back({std::string(key), std::move(handle)});
    }

    std::vector<Entry> entries_;
};

} // namespace zq
