#pragma once

#include "engine/runtime/Random.h"
#include "zqlibrary/core/Types.h"

#include <functional>
#include <optional>

// Operations on JSON objects and arrays, both called tables here. A key is a text for an object and a
// position from 1 for an array, and null stands for an absent value.
namespace zq::table {

/// Gives `table` every value of `defaults` that it lacks, in nested tables too. A null table starts empty.
Json& insertDefaultKeys(Json& table, const Json& defaults, bool overwrite = false);
/// Stores every value of `source` in `target`, merging where both hold a table.
Json& merge(Json& target, const Json& source);
Json copy(const Json& table);
/// Whether `a` holds everything that `b` does. A `false` counts as absent and so never matches.
bool compare(const Json& a, const Json& b);

/// A key under which the table holds the value, or null.
Json search(const Json& table, const Json& value);
int instances(const Json& list, const Json& value);
/// Swaps two entries of the table, growing it as it must; unlike a swap of two objects, this may throw.
void swap(Json& table, const Json& firstKey, const Json& secondKey); // NOLINT(bugprone-exception-escape)

void shuffle(engine::Random& random, Json& list);
/// A random element, or null for an empty list.
Json sortElem(engine::Random& random, const Json& list);

void concatArray(Json& target, const Json& source);
/// Appends the elements that `target` does not hold yet.
void unionArray(Json& target, const Json& source);

/// An order of elements. An empty one means `<`.
using Less = std::function<bool(const Json&, const Json&)>;

/// Moves what is less than the pivot in front of it within `low` to `high`, and gives its new position.
int partition(Json& list, int low, int high, int pivotIndex, const Less& less = {});
/// Sorts the positions `low` to `high`, by default to the end. Not stable.
void quicksort(Json& list, int low = 1, std::optional<int> high = {}, const Less& less = {});

} // namespace zq::table
