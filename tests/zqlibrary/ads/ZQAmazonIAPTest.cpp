#include "zqlibrary/ads/networks/ZQAmazonIAP.h"

#include "support/Rig.h"
#include "zqlibrary/core/ZQRequire.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using engine::TransactionState;
using testing::ElementsAre;

struct RecordingExtension : engine::AmazonPurchasing {
    void init(const Owner&, StatusListener listener) override { report = std::move(listener); }
    void loadItems(const std::vector<std::string>&, const Owner&, engine::Store::ProductsListener) override {}
    void purchase(const std::string& productIdentifier) override { purchases.push_back(productIdentifier); }
    void restore() override {}

    StatusListener report;
    std::vector<std::string> purchases;
};

struct ZQAmazonIAPTest : testing::Test, support::Rig {
    ZQRequire loader{runtime()};
};

TEST_F(ZQAmazonIAPTest, BuysTheLastOfAListAndKnowsTwoOutcomes) {
    auto extension = std::make_shared<RecordingExtension>();
    loader.provide<engine::AmazonPurchasing>("ZQNAmazonIAP", [&] { return extension; });
    ZQAmazonIAP store(runtime(), loader);
    std::vector<TransactionState> states;
    store.init("amazon", *this,
               [&](const engine::Transaction& transaction) { states.push_back(transaction.state); });

    store.purchase({"a", "b"});
    EXPECT_THAT(extension->purchases, ElementsAre("b"));
    for (const char* status : {"SUCCESSFUL", "ALREADY_ENTITLED", "INVALID_SKU"})
        extension->report({status, "b"});
    EXPECT_THAT(states, ElementsAre(TransactionState::purchased, TransactionState::purchased,
                                    TransactionState::cancelled));
}

TEST_F(ZQAmazonIAPTest, WithoutItsExtensionItWarnsOnceAndDoesNothing) {
    ZQAmazonIAP store(runtime(), loader);
    const auto never = [](const auto&) { ADD_FAILURE(); };
    store.init("amazon", *this, never);
    store.loadProducts({"a"}, *this, never);
    store.purchase({"a"});
    store.restore();
    step();
    EXPECT_FALSE(store.canMakePurchases());
    EXPECT_THAT(console, ElementsAre(testing::EndsWith(": ZQNAmazonIAP missing.")));
}

} // namespace
} // namespace zq
