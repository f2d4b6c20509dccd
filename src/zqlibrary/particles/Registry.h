#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

/// Things with a unique `name`, to look up by it or to walk in order of creation.
template <class T>
class Registry {
public:
    std::shared_ptr<T> find(std::string_view name) const {
        const auto found = byName_.find(name);
        return found == byName_.end() ? nullptr : found->second;
    }

    void add(std::shared_ptr<T> entry) {
        byName_.emplace(entry->name, entry);
        inOrder_.push_back(std::move(entry));
    }

    void remove(const std::shared_ptr<T>& entry) {
        byName_.erase(entry->name);
        std::erase(inOrder_, entry);
    }

    /// A walk that may add or remove takes a copy.
    const std::vector<std::shared_ptr<T>>& inOrder() const { return inOrder_; }

private:
    std::map<std::string, std::shared_ptr<T>, std::less<>> byName_;
    std::vector<std::shared_ptr<T>> inOrder_;
};

} // namespace zq
