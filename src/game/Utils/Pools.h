#pragma once

#include "engine/runtime/Handle.h"
#include "zqlibrary/core/ZQCache.h"

#include <map>
#include <optional>

namespace game {

/// Keeps stopped display objects for reuse, each under its `cacheId`. Until initCache() and after
/// cleanupCache() it keeps nothing.
template <class Id, class Object>
class Pools {
public:
    using Sizes = std::map<Id, int>;

    /// A kind that `sizes` leaves out gets the library's default size.
    explicit Pools(Sizes sizes) : sizes_(std::move(sizes)) {}

    void initCache() {
        if (caches_)
            return;
        caches_.emplace();
        for (const auto& [id, size] : sizes_)
            caches_->addCacheForId(id, size);
    }

    void cleanupCache() {
        if (caches_)
            caches_->cleanupAllCaches([](const auto& object) { object->removeSelf(); });
        caches_.reset();
    }

    /// The object of that kind that has waited longest, or null.
    Object* take(const Id& id) { return caches_ ? caches_->getObjectFromCacheId(id).get() : nullptr; }

    /// Stops the object and says whether there was room for it. One without is removed.
    bool addToCache(Object& object) {
        object.gameObject_stop();
        const bool isKept = caches_ && caches_->addObjectToCacheId(object.cacheId, object);
        if (!isKept)
            object.removeSelf();
        return isKept;
    }

private:
    Sizes sizes_;
    std::optional<zq::ZQCache<Id, engine::Handle<Object>>> caches_;
};

} // namespace game
