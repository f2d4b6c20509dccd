/*
 * Turns the table of progress records into JSON and back. Reading goes through one RecordReader
 * for the whole file, which puts a default in place of a value it cannot use and notes the damage,
 * so that a single warning covers all of it. Writing picks the array or the object form by the
 * ids, and reading accepts both.
 */
#include "zqlibrary/progress/ProgressFile.h"

#include "engine/runtime/JsonData.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/storage/ZQTableToFile.h"

#include <nlohmann/json.hpp>

namespace zq {
namespace {

constexpr const char* kFileName = "ZQAchievementsManagerFile.json";

/// Reads records leniently, and remembers whether it had to leave anything out.
class RecordReader {
public:
    ObjectiveProgress progress(const Json& stored) {
        ObjectiveProgress record{field<bool>(stored, "open"), field<bool>(stored, "completed")};
        if (const Json* const conditions = engine::findField(stored, "conditions"))
            record.conditions = states(*conditions);
        // Null or an empty object holds no steps, just as an empty array does, so neither counts
        // as damage. states() is as lenient towards an empty array.
        if (const Json* const steps = engine::findField(stored, "sequentialConditions");
            steps && check(steps->is_array() || steps->empty())) {
            for (const Json& step : *steps)
                record.sequentialConditions.push_back(states(step));
        }
        return record;
    }

    bool foundDamage = false;

private:
    ConditionStates states(const Json& stored) {
        ConditionStates result;
        if (check(stored.is_object() || stored.empty())) {
            for (const auto& [name, state] : stored.items())
                result[name] = {field<double>(state, "accumulatedValue"), field<bool>(state, "completed")};
        }
        return result;
    }

    template <class T>
    T field(const Json& stored, std::string_view key) {
        const auto value = engine::jsonField<T>(stored, key);
        // Damage is a key that is there but gives no T, or a non-empty value that is not an
        // object. A missing key quietly gives false or 0.
        check(stored.empty() || (stored.is_object() && (value || !engine::findField(stored, key))));
        return value.value_or(T());
    }

    bool check(bool isSound) {
        // Once set, the flag stays set, so a sound value cannot hide an earlier damaged one.
        foundDamage = foundDamage || !isSound;
        return isSound;
    }
};

Json toJson(const ConditionStates& states) {
    Json stored = Json::object();
    for (const auto& [name, state] : states)
        stored[name] = {{"accumulatedValue", engine::jsonNumber(state.accumulatedValue)},
                        {"completed", state.completed}};
    return stored;
}

Json toJson(const ObjectiveProgress& progress) {
    Json steps = Json::array();
    for (const ConditionStates& step : progress.sequentialConditions)
        steps.push_back(toJson(step));
    return {{"open", progress.open},
            {"completed", progress.completed},
            {"conditions", toJson(progress.conditions)},
            {"sequentialConditions", steps}};
}

} // namespace

ProgressTable readProgressFile(const Runtime& runtime) {
    const Json stored =
        ZQTableToFile(runtime).read({kFileName}, {.shape = TableShape::any}).value_or(Json::array());
    ProgressTable table;
    RecordReader reader;
    int position = 0;
    // Array elements get the ids "1", "2" and so on. key() may be asked only of an object's
    // iterator, hence the test for each record.
    for (auto record = stored.begin(); record != stored.end(); ++record)
        table[stored.is_object() ? record.key() : std::to_string(++position)] = reader.progress(*record);
    if (reader.foundDamage)
        warn(runtime, "ZQAchievementsManager", "init", "Stored values of the wrong type count as missing.");
    return table;
}

void writeProgressFile(const Runtime& runtime, const ProgressTable& table) {
    Json stored = Json::array();
    // Looked up by number and not taken in map order, where "10" comes before "2".
    for (auto next = table.find("1"); next != table.end();
         next = table.find(std::to_string(stored.size() + 1)))
        stored.push_back(toJson(next->second));
    // Ids left over mean that they are not just 1 to n. With "1", "2" and "boss" the array stops
    // at 2 of 3 records, and all three are written again by id.
    if (stored.size() < table.size()) {
        stored = Json::object();
        for (const auto& [id, progress] : table)
            stored[id] = toJson(progress);
    }
    ZQTableToFile(runtime).write(stored, {kFileName});
}

} // namespace zq
