/*
 * Downloads promotions, shows them as two-button alerts and passes an accepted one to the shop.
 * Each document goes through takeIn, which parses the entries, adds products that promotions bring
 * along to the catalogue, and then tries the initial offer. displayPromo checks the promotion and
 * counts the showing on disk before the alert opens, so the limit holds across restarts.
 */
#include "zqlibrary/commerce/ZQPromo.h"

#include "engine/runtime/Runtime.h"
#include "engine/services/Alerts.h"
#include "zqlibrary/commerce/RemoteDocument.h"
#include "zqlibrary/commerce/ZQProducts.h"
#include "zqlibrary/commerce/ZQShop.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/storage/ZQTableToFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zq {
namespace {

constexpr const char* kShowingsFile = "ZQPromo.json";
// Must fit the order of the buttons in displayPromo, where the accepting one comes second.
constexpr int kAcceptOfferButton = 2;

} // namespace

ZQPromo::ZQPromo(Runtime& runtime, engine::Network& network, engine::Alerts& alerts, ZQProducts& products,
                 ZQShop& shop, const std::optional<ZQPromoConfig>& config)
    : runtime_(runtime), alerts_(alerts), products_(products), shop_(shop) {
    if (!config)
        return;
    // The address is copied because the configuration may be gone by the next resume; the network
    // is held by reference and must outlive this object's listener.
    const auto download = [this, &network, url = config->url] {
        fetchDocument(network, *this, url, [this](const Json& document) { takeIn(document); });
    };
    download();
    runtime.bus.addEventListener(engine::kSystemEvent, *this, [download](engine::SystemEvent event) {
        if (event == engine::SystemEvent::resume)
            download();
    });
}

void ZQPromo::displayPromo(std::string_view key) {
    const auto found = promotions_.find(key);
    // countShowing has to come last: it records a showing, which an unknown or inactive promotion
    // must not use up.
    if (found == promotions_.end() || !found->second.active || !countShowing(found->second))
        return;
    const Promotion& promotion = found->second;
    alerts_.show({"Special Offer", promotion.text, {promotion.refuseButton, promotion.acceptButton}}, *this,
                 [this, promotion](std::optional<int> button) {
                     if (button == kAcceptOfferButton)
                         accept(promotion);
                 });
}

std::optional<ZQPromo::Promotion> ZQPromo::parsePromotion(const Json& entry) const {
    const auto id = engine::jsonField<std::string>(entry, "id");
    if (!id)
        return std::nullopt;

    Promotion promotion{.id = *id};
    // The field "product" takes two forms: an object is a full record, a text is the name of a
    // product in the catalogue.
    if (const Json* record = engine::objectField(entry, "product")) {
        if (const auto name = engine::jsonField<std::string>(*record, "name"))
            promotion.product = parseProduct(*name, *record);
    }
    std::optional<std::string> productName;
    // The name is read only when no record was parsed. If "product" is an object that did not
    // parse, it is no text either, so the read fails and the whole entry is refused.
    const bool fits = (promotion.product || readIfPresent<std::string>(entry, "product", productName)) &&
                      readIfPresent<std::string>(entry, "alertText", promotion.text) &&
                      readIfPresent<std::string>(entry, "acceptButton", promotion.acceptButton) &&
                      readIfPresent<std::string>(entry, "refuseButton", promotion.refuseButton) &&
                      readIfPresent<double>(entry, "limit", promotion.limit) &&
                      readIfPresent<bool>(entry, "active", promotion.active);
    if (!fits)
        return std::nullopt;
    // May find nothing; the promotion is then kept without a product.
    if (productName)
        promotion.product = products_.getProduct(*productName);
    return promotion;
}

void ZQPromo::takeIn(const Json& document) {
    // Entries are added or replaced but never removed, so a promotion that is absent from a later
    // document stays known.
    for (const auto& [key, entry] : document.items()) {
        const auto promotion = parsePromotion(entry);
        if (!promotion) {
            warnOfEntry(runtime_, "ZQPromo", key);
            continue;
        }
        // A product named by the promotion is only looked up: the catalogue keeps its record as it is.
        if (promotion->product && engine::objectField(entry, "product"))
            products_.addNewProduct(*promotion->product);
        promotions_.insert_or_assign(key, *promotion);
    }
    // Runs for each document that arrives, even an empty one, so a resume can offer the promotion
    // again while its limit allows.
    displayPromo("InitPromotion");
}

bool ZQPromo::countShowing(const Promotion& promotion) const {
    const ZQTableToFile tables(runtime_);
    Json showings = tables.read({kShowingsFile}).value_or(Json::object());
    // Indexing creates a null entry for an id that was not shown before; the test below lets it
    // pass without a warning.
    Json& entry = showings[promotion.id];
    double count = 0;
    if (!(entry.is_object() || entry.empty()) || !readIfPresent<double>(entry, "showCount", count))
        warn(runtime_, "ZQPromo", "displayPromo",
             "A stored count is of the wrong type and counts as missing.");
    runtime_.console.print(fmt::format("ZQPromo : show count {}", count));
    // With a limit of 1, the first call finds 0, stores 1 and allows the showing; the next finds 1
    // and refuses. A limit of 0 refuses at once, and a negative one skips the test.
    if (promotion.limit >= 0 && count >= promotion.limit)
        return false;

    // A null or malformed entry must become an object before a key can be set in it.
    if (!entry.is_object())
        entry = Json::object();
    entry["showCount"] = engine::jsonNumber(count + 1);
    tables.write(showings, {kShowingsFile});
    return true;
}

void ZQPromo::accept(const Promotion& promotion) {
    const auto& product = promotion.product;
    // A product with a store identifier is bought through the store, even if it also has a price
    // in credits. The shop is called without a product too.
    shop_.buy(product, {.isIAP = product && product->productIsIAP(), .noIndicator = true});
}

} // namespace zq
