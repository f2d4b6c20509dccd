/*
 * Holds owned products and unfinished payments in memory and rewrites the whole file on each
 * change. Only product names are stored; payment identifiers are made anew on loading.
 */
#include "desktop/standins/StoreLedger.h"

#include "desktop/standins/StandInFile.h"
#include "engine/runtime/JsonData.h"

#include <nlohmann/json.hpp>

namespace desktop {
namespace {

using engine::Json;

std::vector<std::string> textsOf(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& entry : list) {
        if (const auto text = engine::jsonAs<std::string>(entry))
            texts.push_back(*text);
    }
    return texts;
}

} // namespace

StoreLedger::StoreLedger(const engine::Runtime& runtime) : runtime_(&runtime) {
    const Json ledger = readStandInFile(runtime, kFileName, {"owned", "unfinished"});
    for (const std::string& product : textsOf(ledger["owned"]))
        owned_.insert(product);
    // Two stored payments, even of the same product, become "1" and "2", and the next new one is
    // "3".
    for (const std::string& product : textsOf(ledger["unfinished"]))
        unfinished_.emplace(std::to_string(++lastNumber_), product);
}

std::optional<std::string> StoreLedger::recordPayment(const std::string& product, bool isConsumable) {
    // The change is made on a copy that replaces this ledger only after it is saved, so a failed
    // write leaves memory and file as they were.
    StoreLedger next = *this;
    const std::string identifier = std::to_string(++next.lastNumber_);
    next.unfinished_.emplace(identifier, product);
    if (!isConsumable)
        next.owned_.insert(product);
    if (!next.save())
        return std::nullopt;
    *this = std::move(next);
    return identifier;
}

void StoreLedger::finish(const std::string& identifier) {
    // The payment is gone from memory even if saving fails, so it does not return within this run.
    unfinished_.erase(identifier);
    save();
}

bool StoreLedger::save() const {
    Json ledger{{"owned", owned_}, {"unfinished", Json::array()}};
    // The map sorts identifiers as text, "10" before "2", so the stored order need not be that of
    // payment.
    for (const auto& [identifier, product] : unfinished_)
        ledger["unfinished"].push_back(product);
    return writeStandInFile(*runtime_, kFileName, ledger);
}

} // namespace desktop
