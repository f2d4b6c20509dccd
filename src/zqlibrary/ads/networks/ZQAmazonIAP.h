#pragma once

#include "engine/services/AmazonPurchasing.h"
#include "zqlibrary/core/Types.h"

namespace zq {

class ZQRequire;

/// Amazon's store behind the interface of the others. It knows only two outcomes: a product that is already
/// owned comes back as purchased, and every failure as cancelled. Without its extension it does nothing.
class ZQAmazonIAP : public engine::Store {
public:
    /// The loader's path of the engine::AmazonPurchasing.
    static constexpr const char* kExtension = "ZQNAmazonIAP";

    ZQAmazonIAP(const Runtime& runtime, ZQRequire& loader);

    void init(std::string_view storeName, const Owner& owner, TransactionListener listener) override;
    bool canMakePurchases() const override { return extension_ != nullptr; }
    void loadProducts(const std::vector<std::string>& productIdentifiers, const Owner& owner,
                      ProductsListener listener) override;
    /// Only the last of the list is bought.
    void purchase(const std::vector<std::string>& productIdentifiers) override;
    void restore() override;
    /// This store has no such call.
    void finishTransaction(const engine::Transaction&) override {}
    /// The extension counts each report as dealt with once it is made.
    bool redeliversUnfinished() const override { return false; }

private:
    engine::AmazonPurchasing* extension_;
};

} // namespace zq
