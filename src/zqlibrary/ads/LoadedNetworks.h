#pragma once

#include "zqlibrary/ads/AdDocument.h"
#include "zqlibrary/core/ZQMath.h"

#include <algorithm>

namespace zq {

/// The networks that one mediator has loaded, in the document's order, and the two ways to choose among them.
template <class Role>
class LoadedNetworks {
public:
    struct Entry {
        std::string key;
        Role* network;
        AdRank rank;
        bool cache = false;
    };

    /// A key that is already there keeps its place.
    void add(Entry entry) {
        if (const auto old = std::ranges::find(entries_, entry.key, &Entry::key); old != entries_.end())
            *old = std::move(entry);
        else
            entries_.push_back(std::move(entry));
    }

    const Entry* find(std::string_view key) const {
        const auto found = std::ranges::find(entries_, key, &Entry::key);
        return found == entries_.end() ? nullptr : &*found;
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    std::vector<std::string> keys() const {
        std::vector<std::string> all;
        for (const Entry& entry : entries_)
            all.push_back(entry.key);
        return all;
    }

    /// One of the keys by weight, or null when none is loaded with a weight above 0.
    const Entry* draw(engine::Random& random, const std::vector<std::string>& among) const {
        std::vector<DistributionEntry<const Entry*>> candidates;
        for (const std::string& key : among) {
            if (const Entry* const entry = find(key); entry && entry->rank.weight > 0)
                candidates.push_back({entry->rank.weight, entry});
        }
        if (candidates.size() <= 1)
            return candidates.empty() ? nullptr : candidates.front().number;
        return drawNumberFromDistribution(random, candidates).value_or(candidates.back().number);
    }

    /// The next of the keys to try after a failure: the lowest priority wins, and the later of equals. None
    /// is chosen twice in a round, which ends when this gives null or with endBackfill(). The caller puts
    /// the key it asks on the tried list, with markTried().
    const Entry* nextBackfill(const std::vector<std::string>& among, std::string_view failedKey) {
        const Entry* best = nullptr;
        for (const std::string& key : among) {
            const Entry* const entry = find(key);
            if (!entry || key == failedKey || std::ranges::count(tried_, key) > 0)
                continue;
            const double priority = entry->rank.backfillPriority;
            if (priority > 0 && (!best || priority <= best->rank.backfillPriority))
                best = entry;
        }
        if (!best)
            endBackfill();
        return best;
    }

    void markTried(std::string key) { tried_.push_back(std::move(key)); }
    void endBackfill() { tried_.clear(); }

private:
    std::vector<Entry> entries_;
    std::vector<std::string> tried_;
};

} // namespace zq
