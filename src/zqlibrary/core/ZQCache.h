#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <utility>

namespace zq {

inline constexpr int kDefaultCacheSize = 10;

/// A bounded first-in-first-out pool of things to reuse. `Object` is something that can be null: a Handle
/// to a display object, which stays with its group and leaves the pool when it is removed, or a smart
/// pointer, through which the pool keeps its object alive.
template <class Object>
class Cache {
public:
    using Handler = std::function<void(const Object&)>;

    explicit Cache(int size = kDefaultCacheSize) : size_(size) {}

    int size() const { return size_; }
    /// Oldest first.
    const std::deque<Object>& objects() const { return objects_; }

    /// Whether the pool holds the object afterwards. It never holds one twice.
    bool addObjectToCache(Object object) {
        dropRemoved();
        if (std::find(objects_.begin(), objects_.end(), object) != objects_.end())
            return true;
        if (std::cmp_greater_equal(objects_.size(), size_))
            return false;
        objects_.push_back(std::move(object));
        return true;
    }

    /// Takes the oldest object out; null when there is none.
    Object getObjectFromCache() {
        dropRemoved();
        if (objects_.empty())
            return {};
        Object oldest = std::move(objects_.front());
        objects_.pop_front();
        return oldest;
    }

    /// Hands each object to the handler, oldest first, and ends empty even if the handler offers them back.
    void cleanupCache(const Handler& handler = {}) {
        for (const Object& object : std::exchange(objects_, {})) {
            if (object && handler)
                handler(object);
        }
        objects_.clear();
    }

private:
    void dropRemoved() {
        std::erase_if(objects_, [](const Object& object) { return !object; });
    }

    int size_;
    std::deque<Object> objects_;
};

/// One pool for each identifier, as a member or a base of whoever recycles the objects.
template <class Id, class Object>
class ZQCache {
public:
    using Pool = Cache<Object>;

    /// Makes an empty pool. One that had the identifier before is dropped with its objects.
    Pool& addCacheForId(const Id& id, int size = kDefaultCacheSize) { return caches_[id] = Pool(size); }
    /// Makes the pool, of the default size, when there is none; so do the next two.
    Pool& getCacheForId(const Id& id) { return caches_[id]; }

    bool addObjectToCacheId(const Id& id, Object object) {
        return getCacheForId(id).addObjectToCache(std::move(object));
    }
    Object getObjectFromCacheId(const Id& id) { return getCacheForId(id).getObjectFromCache(); }

    void cleanupCacheId(const Id& id, const typename Pool::Handler& handler = {}) {
        if (const auto found = caches_.find(id); found != caches_.end())
            found->second.cleanupCache(handler);
    }

    /// The pools stay, with their sizes.
    void cleanupAllCaches(const typename Pool::Handler& handler = {}) {
        for (auto& [id, pool] : caches_)
            pool.cleanupCache(handler);
    }

private:
    std::map<Id, Pool> caches_;
};

} // namespace zq
