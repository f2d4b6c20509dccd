#include "zqlibrary/ads/networks/ZQAmazonIAP.h"

#include "zqlibrary/ads/networks/NativeExtension.h"

namespace zq {

ZQAmazonIAP::ZQAmazonIAP(const Runtime& runtime, ZQRequire& loader)
    : extension_(findNativeExtension<engine::AmazonPurchasing>(runtime, loader, kExtension)) {}

void ZQAmazonIAP::init(std::string_view, const Owner& owner, TransactionListener listener) {
    if (!extension_)
        return;
    extension_->init(owner, [listener = std::move(listener)](const engine::AmazonPurchaseReport& report) {
        const bool isOwned = report.status == "SUCCESSFUL" || report.status == "ALREADY_ENTITLED";
        listener(
            {.state = isOwned ? engine::TransactionState::purchased : engine::TransactionState::cancelled,
             .productIdentifier = report.prodId});
    });
}

void ZQAmazonIAP::loadProducts(const std::vector<std::string>& productIdentifiers, const Owner& owner,
                               ProductsListener listener) {
    if (extension_)
        extension_->loadItems(productIdentifiers, owner, std::move(listener));
}

void ZQAmazonIAP::purchase(const std::vector<std::string>& productIdentifiers) {
    if (extension_ && !productIdentifiers.empty())
        extension_->purchase(productIdentifiers.back());
}

void ZQAmazonIAP::restore() {
    if (extension_)
        extension_->restore();
}

} // namespace zq
