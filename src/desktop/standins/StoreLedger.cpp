#include "desktop/standins/StoreLedger.h"

#include "engine/runtime/JsonData.h"
#include "engine/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace desktop {
namespace {

using engine::Directory;
using engine::Json;

std::vector<std::string> textsOf(const Json& ledger, std::string_view key) {
    std::vector<std::string> texts;
    if (const Json* list = engine::arrayField(ledger, key)) {
        for (const Json& entry : *list) {
            if (const auto text = engine::jsonAs<std::string>(entry))
                texts.push_back(*text);
        }
    }
    return texts;
}

} // namespace

StoreLedger::StoreLedger(const engine::Runtime& runtime) : files_(&runtime.files) {
    const Json ledger =
        engine::parseJson(files_->read(kFileName, Directory::documents).value_or("")).value_or(Json());
    if (!ledger.is_object() && files_->exists(kFileName, Directory::documents)) {
        const auto aside = files_->moveAside(kFileName, Directory::documents);
        runtime.console.print("WARNING : the store starts anew; " + aside.value_or(kFileName) +
                              " is damaged.");
    }
    for (const std::string& product : textsOf(ledger, "owned"))
        owned_.insert(product);
    for (const std::string& product : textsOf(ledger, "unfinished"))
        unfinished_.emplace(std::to_string(++lastNumber_), product);
}

std::optional<std::string> StoreLedger::recordPayment(const std::string& product, bool isConsumable) {
    StoreLedger next = *this;
    const std::string identifier = std::to_string(++next.lastNumber_);
    next.unfinished_.emplace(identifier, product);
    if (!isConsumable)
        next.owned_.insert(product);
    if (next.save())
        return std::nullopt;
    *this = std::move(next);
    return identifier;
}

std::error_code StoreLedger::finish(const std::string& identifier) {
    unfinished_.erase(identifier);
    return save();
}

std::error_code StoreLedger::save() const {
    Json ledger{{"owned", owned_}, {"unfinished", Json::array()}};
    for (const auto& [identifier, product] : unfinished_)
        ledger["unfinished"].push_back(product);
    return files_->write(kFileName, Directory::documents, engine::dumpJson(ledger));
}

} // namespace desktop
