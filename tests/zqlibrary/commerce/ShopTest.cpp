#include "CommerceRig.h"
#include "zqlibrary/commerce/ZQShopTransaction.h"

namespace zq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopTest : public CommerceRig {
protected:
    ZQShop& shop() { return library().shop; }

    void open() {
        start();
        step();
    }

    void reopen(Ending ending = Ending::exit) {
        restart(ending);
        open();
    }

    void buyFromStore(std::string_view name) { shop().buy(product(name), {.isIAP = true}); }

    /// Puts a folder in the place of a file of the data directory, so that it cannot be saved, until the
    /// result is called.
    auto block(const char* name) {
        const auto path = dataDirectory() / name;
        const std::string content = readDocument(name);
        std::filesystem::remove(path);
        std::filesystem::create_directories(path / "obstacle");
        return [=, this] {
            std::filesystem::remove_all(path);
            writeDocument(name, content);
        };
    }

    std::vector<std::string> analytics() {
        std::vector<std::string> events;
        for (const support::Traced& line : trace) {
            if (line.kind == "analytics" && line.name.starts_with("shop"))
                events.push_back(line.data.find(':') == line.data.npos ? line.name : line.name + line.data);
        }
        return events;
    }
};

struct EveryStoreTest : ShopTest, testing::WithParamInterface<ZQStore> {
    EveryStoreTest() {
        config().store = GetParam();
        open();
    }
};

INSTANTIATE_TEST_SUITE_P(, EveryStoreTest, testing::Values(ZQStore::apple, ZQStore::google, ZQStore::amazon));

TEST_P(EveryStoreTest, APurchaseIsGrantedOnceAndACancelledOneNever) {
    EXPECT_EQ(library().shopTransaction.onlineProductList->at("test.coinpack1").localizedPrice, "$0.99");
    buyFromStore("pack");
    EXPECT_TRUE(isWaiting());
    EXPECT_TRUE(sees("Fish Coin Sack for $0.99") && sees("takes no money"));
    choose("Buy");
    EXPECT_THAT(heard(), ElementsAre("WillBuyIAP pack", "DidBuy pack"));
    EXPECT_THAT(traced("store"), ElementsAre("purchase", "purchased", "finished"));
    EXPECT_THAT(analytics(), ElementsAre(R"(shopIAPRequest{"id":"test.coinpack1"})",
                                         R"(shopIAPPurchased{"id":"test.coinpack1"})"));
    EXPECT_FALSE(isWaiting());

    buyFromStore("pack");
    choose("Cancel");
    wait(ZQShop::kTimeout);
    EXPECT_THAT(heard(), ElementsAre("WillBuyIAP pack", "DidNotBuy pack"));
    EXPECT_FALSE(isWaiting());

    reopen(Ending::crash);
    EXPECT_EQ(readDocument(kCreditsFile), R"({"coins":510,"noAds":0})");
}

TEST_P(EveryStoreTest, APaymentThatACrashCutShortArrivesAtTheNextStart) {
    buyFromStore("pack");
    struct Crash {};
    runtime().bus.addEventListener(engine::kTraceEvent, *this, [](const engine::TraceEvent& event) {
        if (event.name == "purchased")
            throw Crash();
    });
    EXPECT_THROW(choose("Buy"), Crash);
    ASSERT_EQ(balance("coins"), 10);
    for (int run = 0; run < 2; ++run) {
        reopen(Ending::crash);
        EXPECT_EQ(balance("coins"), 510);
    }
}

TEST_P(EveryStoreTest, WhatLastsIsSoldOnceAndGrantedAgainByARestore) {
    for (const char* name : {"pack", "removeAds"}) {
        buyFromStore(name);
        choose("Buy");
    }
    reopen();
    heard();
    trace.clear();

    buyFromStore("removeAds");
    EXPECT_TRUE(sees("Attention") && sees("You already bought this item."));
    shop().restore();
    step();
    EXPECT_THAT(heard(), ElementsAre("DidNotBuy removeAds", "DidBuy removeAds"));
    EXPECT_THAT(traced("store"), ElementsAre("restore", "restored"));
    EXPECT_EQ(readDocument(kCreditsFile), R"({"coins":510,"noAds":200})");
}

TEST_P(EveryStoreTest, AFailureIsExplainedExceptByAmazon) {
    block(desktop::StoreLedger::kFileName);
    buyFromStore("pack");
    choose("Buy");
    EXPECT_THAT(heard(), ElementsAre("WillBuyIAP pack", "DidNotBuy pack"));
    EXPECT_EQ(sees("Transaction failed") && sees("could not record"), GetParam() != ZQStore::amazon);
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(balance("coins"), 10);
}

TEST_P(EveryStoreTest, OnlyAppleTimesOutAndALatePaymentStillCounts) {
    buyFromStore("pack");
    wait(ZQShop::kTimeout - 100ms);
    EXPECT_THAT(heard(), ElementsAre("WillBuyIAP pack"));
    wait(200ms);
    EXPECT_EQ(heard().size(), GetParam() == ZQStore::apple ? 1u : 0u);
    EXPECT_EQ(isWaiting(), GetParam() != ZQStore::apple);
    choose("Buy");
    EXPECT_THAT(heard(), ElementsAre("DidBuy pack"));
}

// A store that delivers again gets the payment back unfinished; Amazon's, which does not, leaves the grant
// to the next save that succeeds.
TEST_P(EveryStoreTest, APaymentThatCannotBeSavedIsNeitherLostNorCountedTwice) {
    const bool isDeliveredAgain = GetParam() != ZQStore::amazon;
    const auto unblock = block(kCreditsFile);
    buyFromStore("pack");
    choose("Buy");
    EXPECT_THAT(heard(), ElementsAre("WillBuyIAP pack", isDeliveredAgain ? "DidNotBuy pack" : "DidBuy pack"));
    EXPECT_EQ(balance("coins"), isDeliveredAgain ? 10 : 510);
    EXPECT_FALSE(isWaiting());
    library().credits.addCredits("gems");

    unblock();
    library().credits.addCredits("gems");
    for (int run = 0; run < 2; ++run) {
        reopen(Ending::crash);
        EXPECT_EQ(balance("coins"), 510);
    }
    EXPECT_EQ(balance("gems"), 2);
}

TEST_F(ShopTest, APaymentForAnUnknownProductWaitsForTheCatalogue) {
    const Product late{
        .name = "late", .purchaseCredits = {{"coins", 7}}, .productId = "test.coinpack2", .consumable = true};
    open();
    shop().buy(late, {.isIAP = true});
    choose("Buy");
    EXPECT_TRUE(printed("WARNING : ZQShop : transactionComplete - product for id test.coinpack2 not found!"));
    EXPECT_THAT(heard(), ElementsAre("WillBuyIAP late", "DidNotBuy"));
    EXPECT_FALSE(isWaiting());

    // It has come twice more, and is on its way a third time, when the catalogue learns of it.
    reopen();
    library().shopTransaction.init();
    step();
    library().shopTransaction.init();
    library().products.addNewProduct(late);
    step();
    EXPECT_EQ(balance("coins"), 17);

    config().products->emplace("late", late);
    reopen();
    EXPECT_EQ(balance("coins"), 17);
}

TEST_F(ShopTest, ADamagedLedgerIsKeptAndTheStoreSellsOn) {
    const std::string damaged = R"({"owned": "test.coinpack1", "unfinished": []})";
    writeDocument("store-ledger.json", damaged);
    reopen();
    buyFromStore("removeAds");
    choose("Buy");
    EXPECT_EQ(readDocument("store-ledger.json.corrupt"), damaged);
    EXPECT_EQ(readDocument("store-ledger.json"), R"({"owned":["test.removeads"],"unfinished":[]})");
}

TEST_F(ShopTest, AStoreThatCannotSellSaysSo) {
    open();
    store().isReachable = false;
    buyFromStore("pack");
    EXPECT_TRUE(sees("Store Alert") &&
                sees("Store purchases are currently not available, please try again later"));
    choose("OK");
    shop().restore();
    EXPECT_TRUE(sees("Restoring your purchases is currently not available, please try again later"));
    EXPECT_THAT(heard(), ElementsAre("WillBuyIAP pack", "DidNotBuy", "DidNotBuy"));
    EXPECT_THAT(traced("store"), IsEmpty());
    EXPECT_FALSE(isWaiting());
}

TEST_F(ShopTest, WhatTheStoreCannotSellIsNotAvailableOnceTheAlertIsClosed) {
    config().store = ZQStore::apple;
    open();
    for (const char* name : {"unlisted", "sword", "nothing"}) {
        buyFromStore(name);
        EXPECT_TRUE(sees("Product not available"));
        EXPECT_FALSE(isWaiting());
        heard();
        back();
        wait(500ms);
        EXPECT_THAT(heard(), ElementsAre(testing::StartsWith("ProductNotAvailable")));
    }
    EXPECT_THAT(traced("store"), IsEmpty());
}

TEST_F(ShopTest, OnAppleAPurchaseWaitsForTheProductListButNotForEver) {
    config().store = ZQStore::apple;
    store().isReachable = false;
    open();
    buyFromStore("pack");
    wait(ZQShop::kTimeout);
    choose("OK");
    EXPECT_THAT(heard(), ElementsAre("WillBuyIAP pack", "ProductNotAvailable pack"));

    buyFromStore("pack");
    store().isReachable = true;
    shop().buy(product("removeAds"), {.isIAP = true, .noIndicator = true});
    EXPECT_THAT(traced("store"), IsEmpty());
    step();
    choose("Buy");
    wait(ZQShop::kTimeout);
    EXPECT_THAT(heard(), ElementsAre("WillBuyIAP pack", "WillBuyIAP removeAds", "WillBuyIAP removeAds",
                                     "DidBuy removeAds"));
    EXPECT_FALSE(sees("Product not available"));
}

TEST_F(ShopTest, CreditsBuyWhatTheyCover) {
    open();
    shop().buy(product("castle"));
    EXPECT_TRUE(sees("Oops!") && sees("Not enough credits to make purchase."));
    shop().buy(product("sword"));
    EXPECT_THAT(heard(), ElementsAre("DidNotBuy castle", "DidBuy sword"));
    EXPECT_EQ(readDocument(kCreditsFile), R"({"coins":0,"gems":2,"noAds":0,"sword":1})");
    EXPECT_THAT(analytics(), ElementsAre(R"(shopFakeMoneyPurchased{"name":"sword"})"));
}

TEST_F(ShopTest, OffersLeadFromCreditsToTheStore) {
    open();
    shop().displayCreditsOffer(*product("castle"), {},
                               {.iapAlternative = "pack", .offerMessage = "More coins?"});
    EXPECT_TRUE(sees("Oops! It's over.") && sees("Would you like to buy one?"));
    choose("Yes, please!");
    EXPECT_TRUE(sees("More coins?"));
    choose("Yes, please!");
    EXPECT_TRUE(isWaiting());
    choose("Buy");
    EXPECT_THAT(heard(), ElementsAre("WillBuyIAP pack", "DidBuy pack"));
    EXPECT_THAT(analytics(),
                ElementsAre(R"(shopCreditsOfferAccept{"name":"castle"})",
                            R"(shopIAPOfferAccept{"name":"test.coinpack1"})", testing::_, testing::_));
}

TEST_F(ShopTest, ARefusedOfferEndsThePurchaseAndADismissedOneDoesNot) {
    open();
    shop().buy(product("castle"), {.alternative = {.iapAlternative = "pack"}});
    EXPECT_TRUE(sees("Not enough credits, would you like to buy this item?"));
    choose("Maybe later...");
    shop().displayCreditsOffer(*product("sword"));
    choose("Maybe later...");
    shop().displayIAPOffer(*product("pack"), {.title = "Out of coins?"});
    EXPECT_TRUE(sees("Out of coins?"));
    back();
    wait(500ms);
    EXPECT_THAT(heard(), ElementsAre("DidNotBuy pack", "DidNotBuy sword"));
    EXPECT_THAT(analytics(), ElementsAre("shopIAPOfferRefuse", "shopCreditsOfferRefuse"));
}

} // namespace
} // namespace zq
