/*
 * Works on JSON values through keys that count array positions from 1, while the JSON library
 * counts from 0; small helpers at the top do that conversion. Filling, comparing and searching
 * walk a list of the keys that hold something, so a null entry behaves as if it were not there.
 * Shuffling and sorting swap elements inside the given list, and sorting recurses on the two sides
 * of a partition.
 */
#include "zqlibrary/core/ZQTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zq::table {
namespace {

Json& at(Json& list, int position) {
    return list.at(static_cast<std::size_t>(position - 1));
}

/// The place of a key's value, made if need be.
Json& slot(Json& table, const Json& key) {
    // Past its end an array is filled up with nulls to reach the position, and a null table
    // becomes an array or an object to suit the key.
    return key.is_string() ? table[key.get<std::string>()] : table[key.get<std::size_t>() - 1];
}

const Json* find(const Json& table, const Json& key) {
    if (key.is_string())
        return table.contains(key.get<std::string>()) ? &table.at(key.get<std::string>()) : nullptr;
    const auto position = key.get<std::size_t>();
    return table.is_array() && position <= table.size() ? &table.at(position - 1) : nullptr;
}

/// The keys under which the table holds a value.
std::vector<Json> keysOf(const Json& table) {
    // [5, null, 7] gives 1 and 3: a null takes up a position but yields no key.
    std::vector<Json> keys;
    std::size_t position = 0;
    for (auto entry = table.begin(); table.is_structured() && entry != table.end(); ++entry) {
        ++position;
        if (!entry->is_null())
            keys.push_back(table.is_object() ? Json(entry.key()) : Json(position));
    }
    return keys;
}

bool areTablesOfOneKind(const Json& a, const Json& b) {
    return a.is_structured() && a.type() == b.type();
}

Less orDefault(const Less& less) {
    return less ? less : Less(std::less<>());
}

} // namespace

Json& insertDefaultKeys(Json& table, const Json& defaults, bool overwrite) {
    if (table.is_null())
        table = defaults.is_array() ? Json::array() : Json::object();
    for (const Json& key : keysOf(defaults)) {
        // A place that was lacking is made as null here, which the test below takes as free.
        // Defaults {a: 1, b: 2} turn {a: 5} into {a: 5, b: 2}, or into {a: 1, b: 2} with
        // `overwrite`.
        Json& value = slot(table, key);
        const Json& preset = *find(defaults, key);
        if (areTablesOfOneKind(value, preset))
            insertDefaultKeys(value, preset, overwrite);
        else if (value.is_null() || overwrite)
            value = preset;
    }
    return table;
}

Json& merge(Json& target, const Json& source) {
    return insertDefaultKeys(target, source, /*overwrite=*/true);
}

Json copy(const Json& table) {
    return table;
}

bool compare(const Json& a, const Json& b) {
    // Only the keys of `b` count, so {x: 1, y: 2} matches {x: 1} but not the other way round, and
    // an empty `b` matches anything.
    return std::ranges::all_of(keysOf(b), [&](const Json& key) {
        const Json* const held = find(a, key);
        const Json& wanted = *find(b, key);
        if (held && wanted.is_structured())
            return held->is_structured() && compare(*held, wanted);
        return held && *held != false && *held == wanted;
    });
}

Json search(const Json& table, const Json& value) {
    for (const Json& key : keysOf(table)) {
        if (*find(table, key) == value)
            return key;
    }
    return nullptr;
}

int instances(const Json& list, const Json& value) {
    return static_cast<int>(std::count(list.begin(), list.end(), value));
}

void swap(Json& table, const Json& firstKey, const Json& secondKey) { // NOLINT(bugprone-exception-escape)
    // Making the second slot may grow an array, which would move the first.
    slot(table, secondKey);
    Json& first = slot(table, firstKey);
    // Both places exist by now, so this lookup grows nothing and `first` stays valid.
    first.swap(slot(table, secondKey));
}

void shuffle(engine::Random& random, Json& list) {
    if (list.is_null())
        throw engine::Error("table.shuffle() expected a table, got nil");
    for (int position = static_cast<int>(list.size()); position >= 2; --position)
        at(list, position).swap(at(list, random.between(1, position)));
}

Json sortElem(engine::Random& random, const Json& list) {
    if (list.empty())
        return nullptr;
    return list.at(static_cast<std::size_t>(random.between(0, static_cast<int>(list.size()) - 1)));
}

void concatArray(Json& target, const Json& source) {
    // The copy lets a list be appended to itself.
    for (Json& element : copy(source))
        target.push_back(std::move(element));
}

void unionArray(Json& target, const Json& source) {
    // The check is against the target as grown so far, so repeats in the source go in once: [1]
    // and [2, 2] give [1, 2].
    for (const Json& element : source) {
        if (instances(target, element) == 0)
            target.push_back(element);
    }
}

int partition(Json& list, int low, int high, int pivotIndex, const Less& less) {
    const Less isLess = orDefault(less);
    // The pivot waits at `high` while lesser elements gather in front of `store`. With [5, 1, 3]
    // and the 3 as pivot, the 1 moves forward to give [1, 5, 3], then the 3 changes places with
    // the 5, and the result is 2.
    at(list, pivotIndex).swap(at(list, high));
    int store = low;
    for (int position = low; position < high; ++position) {
        if (isLess(at(list, position), at(list, high)))
            at(list, position).swap(at(list, store++));
    }
    at(list, high).swap(at(list, store));
    return store;
}

void quicksort(Json& list, int low, std::optional<int> high, const Less& less) {
    const Less isLess = orDefault(less);
    int first = std::max(low, 1);
    int last = std::min(high.value_or(static_cast<int>(list.size())), static_cast<int>(list.size()));
    // Only the partition steps compare, so an order that is not strict (`<=`) still ends; the smaller
    // part is sorted first and the larger one in this loop, which keeps the depth logarithmic.
    while (first < last) {
        // Taking the middle element halves a list that is already sorted, instead of peeling off
        // one element a round.
        const int pivot = partition(list, first, last, first + (last - first) / 2, isLess);
        if (pivot - first < last - pivot) {
            quicksort(list, first, pivot - 1, isLess);
            first = pivot + 1;
        } else {
            quicksort(list, pivot + 1, last, isLess);
            last = pivot - 1;
        }
    }
}

} // namespace zq::table
