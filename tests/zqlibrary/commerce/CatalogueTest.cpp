#include "CommerceRig.h"
#include "support/Server.h"
#include "zqlibrary/commerce/ZQPromo.h"
#include "zqlibrary/commerce/ZQUpgradableItems.h"

namespace zq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

auto stopsWith(const char* text) {
    return testing::ThrowsMessage<engine::Error>(testing::StrEq(text));
}

using CreditsTest = CommerceRig;

TEST_F(CreditsTest, AChangeIsSavedAtOnceOrAtTheLatestOnSuspendAndExit) {
    EXPECT_EQ(library().credits.addCredits("gems"), 1);
    EXPECT_EQ(library().credits.removeCredits("coins", 12.5), -2.5);
    library().credits.setCredits("gems", 4, true);
    EXPECT_EQ(readDocument(kCreditsFile), R"({"coins":-2.5,"gems":1,"noAds":0})");
    suspendAndResume();
    EXPECT_EQ(readJson(kCreditsFile)["gems"], 4);

    library().credits.addCredits("gems", 1, true);
    for (int i = 0; i < 2; ++i)
        library().credits.addCredits("coins", 1e308, true);
    restart();
    EXPECT_EQ(balance("gems"), 5);
    EXPECT_GT(balance("coins"), 1e308);
}

TEST_F(CreditsTest, ABalanceThatIsNoNumberStartsAfreshAndTheOthersStay) {
    writeDocument(kCreditsFile, R"({"coins":"many","noAds":100,"other":[1]})");
    EXPECT_EQ(library().credits.addCredits("coins", 5), 15);
    EXPECT_TRUE(printed("WARNING : ZQCredits : init - the balance of coins") &&
                printed("the balance of other"));
    EXPECT_EQ(readDocument(kCreditsFile), R"({"coins":15,"noAds":100,"other":[1]})");

    config().credits.reset();
    restart();
    EXPECT_EQ(balance("coins"), 15);
    EXPECT_TRUE(printed("WARNING : ZQCredits : init - configZQCredits not found!"));
}

using ProductsTest = CommerceRig;

TEST_F(ProductsTest, OwningAndAffordingFollowTheBalances) {
    const ZQProducts& products = library().products;
    const Product sword = *product("sword");
    library().credits.setCredits("sword", 1);
    EXPECT_TRUE(products.canBuyProductWithCredits(sword));
    EXPECT_FALSE(products.canBuyProductWithCredits(*product("castle")));
    EXPECT_FALSE(products.hasEnoughChargedCredits(*product("pack")));

    library().credits.setCredits("gems", -1);
    EXPECT_TRUE(products.alreadyBoughtProduct(sword));
    EXPECT_FALSE(products.canBuyProductWithCredits(sword));
    EXPECT_FALSE(products.alreadyBoughtProduct(*product("pack")));

    EXPECT_EQ(sword.purchasedCreditsOfType("gems"), 2);
    EXPECT_EQ(sword.chargedCreditsOfType("coins"), 10);
    EXPECT_EQ(sword.quantityChargeCredit("gems"), std::nullopt);
}

TEST_F(ProductsTest, AMissingCatalogueStopsLookUpsUntilAProductIsAdded) {
    ZQProducts products(library().credits, std::nullopt);
    EXPECT_THAT([&] { products.getProductForId("a"); },
                stopsWith("ERROR : ZQProduct : getProduct - configZQProducts not found!"));
    products.addNewProduct(*product("pack"));
    EXPECT_THAT(products.getIAPProductsList(), ElementsAre("test.coinpack1"));
}

TEST_F(ProductsTest, AnItemStandsAtItsHighestOwnedLevel) {
    const UpgradableItem weapon{{{"nothing", "stick"}, {"castle"}, {"sword", "blade"}, {"pack"}}};
    const ZQUpgradableItems items(library().products, ZQUpgradableItemsConfig{{{"weapon", weapon}}});
    EXPECT_EQ(items.getItem("weapon")->details, "stick");

    library().shop.unlockProduct(*product("sword"));
    const LevelDescription level = *items.getItem("weapon");
    EXPECT_EQ(std::tuple(level.name, level.details, level.currentLevel, level.maxLevel),
              std::tuple("weapon", "blade", 3, 4));
    EXPECT_FALSE(items.getItem("hat") || items.getItemLevel("weapon", 0) || items.getItemLevel("weapon", 5));

    EXPECT_THAT(
        [&] { ZQUpgradableItems(library().products, std::nullopt).getCurrentLevelForItem("weapon"); },
        stopsWith("ERROR : ZQUpgradableItems : getLevelForItem - configZQUpgradableItems not found!"));
}

class DownloadsTest : public CommerceRig {
protected:
    DownloadsTest() {
        config().remoteIAP = {server.url(kCatalogue)};
        config().promo = {server.url(kPromotions)};
    }

    void startWith(const char* path, std::string document, int status = 200) {
        server.answer(path, {.status = status, .body = std::move(document)});
        restart();
        start();
        settle();
    }

    void startWithPromotion(const std::string& fields) {
        startWith(kPromotions, R"({"InitPromotion": {)" + fields + "}}");
    }

    void comeBack() {
        suspendAndResume();
        settle();
    }

    long offers() { return std::ranges::count(traced("alert"), "Special Offer"); }

    static constexpr const char* kCatalogue = "/remote-iaps/remote-iap-fizo.json";
    static constexpr const char* kPromotions = "/promotions/promo-iap-fizo.json";
    support::Server server;
};

TEST_F(DownloadsTest, RemoteRecordsReplaceLocalOnesWholeUnlessTheyAreMalformed) {
    for (const std::string malformed : {
             R"(7)",
             R"({"consumable": true})",
             R"({"purchaseCredits": {"name": "coins", "quantity": 1}})",
             R"({"purchaseCredits": [{"name": "coins", "quantity": "1"}]})",
             R"({"purchaseCredits": [{"name": "coins", "quantity": -1e999}]})",
             R"({"purchaseCredits": [], "chargeCredits": [{"name": "coins"}]})",
             R"({"purchaseCredits": [], "productId": 3})",
             R"({"purchaseCredits": [], "consumable": "yes"})",
         }) {
        console.clear();
        startWith(kCatalogue, R"({"pack": )" + malformed +
                                  R"(, "sword": {"purchaseCredits": [{"name": "sword", "quantity": 3}]}})");
        EXPECT_EQ(product("pack")->purchasedCreditsOfType("coins"), 500) << malformed;
        EXPECT_TRUE(printed(R"(WARNING : ZQRemoteIAP : download - entry "pack")")) << malformed;
        EXPECT_EQ(product("sword"), (Product{.name = "sword", .purchaseCredits = {{"sword", 3}}}));
    }
}

TEST_F(DownloadsTest, AFailedOrUnreadableCatalogueChangesNothing) {
    const std::string record = R"({"pack": {"purchaseCredits": [], "more": )";
    const std::pair<std::string, int> answers[] = {
        {record + "1}}", 500},
        {record, 200},
        {record + std::string(100'000, '[') + std::string(100'000, ']') + "}}", 200},
        // NOLINTNEXTLINE(bugprone-string-constructor): a huge value, on purpose
        {record + '"' + std::string(9'000'000, 'x') + "\"}}", 200},
        {R"([{"purchaseCredits": []}])", 200}};
    for (const auto& [body, status] : answers) {
        startWith(kCatalogue, body, status);
        EXPECT_EQ(product("pack")->purchasedCreditsOfType("coins"), 500);
        EXPECT_FALSE(product("0"));
    }
}

TEST_F(DownloadsTest, TheSampleSiteSellsItsWelcomePackOnceEvenOnApple) {
    config().store = ZQStore::apple;
    server.serve(support::exampleSite());
    start();
    settle();
    choose("Yes!");
    EXPECT_FALSE(isWaiting());
    choose("Buy");
    EXPECT_EQ(balance("kCreditCoins"), 40000);

    restart();
    start();
    settle();
    EXPECT_EQ(offers(), 1);
    EXPECT_EQ(readDocument("ZQPromo.json"), R"({"welcome":{"showCount":1}})");
}

TEST_F(DownloadsTest, APromotionComesBackAtEachResumeUpToItsLimit) {
    for (const auto& [fields, count] : {std::pair{R"("id": "a")", 1},
                                        {R"("id": "a", "limit": 3)", 2},
                                        {R"("id": "b", "limit": -1)", 4},
                                        {R"("id": "c", "active": false)", 0}}) {
        trace.clear();
        startWithPromotion(fields);
        for (int i = 0; i < 3; ++i) {
            back();
            comeBack();
        }
        EXPECT_EQ(offers(), count) << fields;
    }
    EXPECT_EQ(readDocument("ZQPromo.json"), R"({"a":{"showCount":3},"b":{"showCount":4}})");
}

TEST_F(DownloadsTest, AnErrorPageOrAnUnreadableBodyOffersTheEarlierPromotionAndAnEmptyOneNothing) {
    startWithPromotion(R"("id": "a", "limit": -1)");
    choose("No, thanks.");
    const std::pair<support::Answer, bool> answers[] = {
        {{.status = 503, .body = R"({"InitPromotion": {"id": "b", "limit": -1}})"}, true},
        {{.status = 404, .body = "Not Found", .contentType = "text/plain"}, true},
        {{.body = "<html>"}, true},
        {{.status = 503}, false},
        {{}, false}};
    for (const auto& [answer, isOffered] : answers) {
        const long before = offers();
        server.answer(kPromotions, answer);
        comeBack();
        EXPECT_EQ(offers(), before + (isOffered ? 1 : 0)) << answer.status << answer.body;
        if (isOffered)
            choose("No, thanks.");
    }
    EXPECT_EQ(readDocument("ZQPromo.json"), R"({"a":{"showCount":4}})");
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(DownloadsTest, APromotionMayBringItsOwnProductAndWords) {
    writeDocument("ZQPromo.json", R"({"a": "often"})");
    startWithPromotion(R"("id": "a", "alertText": "A hat!", "acceptButton": "Gladly", "refuseButton": "Never",
        "product": {"name": "hat", "purchaseCredits": [{"name": "hat", "quantity": 1}],
                    "chargeCredits": [{"name": "coins", "quantity": 4}]})");
    EXPECT_TRUE(sees("A hat!") && sees("Never"));
    choose("Gladly");
    EXPECT_THAT(heard(), ElementsAre("DidBuy hat"));
    EXPECT_EQ(balance("coins"), 6);
    EXPECT_TRUE(product("hat"));
    EXPECT_TRUE(printed("WARNING : ZQPromo : displayPromo - A stored count is of the wrong type"));
}

TEST_F(DownloadsTest, APromotionKeepsTheProductThatTheCatalogueHadWhenItArrived) {
    startWith(kPromotions, R"({"InitPromotion": {"id": "a", "product": "sword"},
                               "later": {"id": "b", "product": "hat"}})");
    library().products.addNewProduct({.name = "hat", .purchaseCredits = {{"hat", 1}}});
    library().products.addNewProduct(
        {.name = "sword", .purchaseCredits = {{"sword", 1}}, .chargeCredits = {{{"coins", 3}}}});
    choose("Yes!");
    EXPECT_THAT(heard(), ElementsAre("DidBuy sword"));
    EXPECT_EQ(std::pair(balance("coins"), balance("gems")), std::pair(0.0, 2.0));

    library().promo.displayPromo("later");
    choose("Yes!");
    EXPECT_TRUE(sees("Product not available"));
    choose("OK");
    EXPECT_THAT(heard(), ElementsAre("ProductNotAvailable"));
    EXPECT_EQ(balance("hat"), 0);
}

TEST_F(DownloadsTest, APromotionAddsToTheCatalogueOnlyTheProductThatItBringsAtEachDownload) {
    startWith(kPromotions, R"({"InitPromotion": {"id": "a", "product": "pack"},
        "gift": {"id": "b", "product": {"name": "hat", "purchaseCredits": [{"name": "hat", "quantity": 1}]}}})");
    const engine::Owner listener;
    std::vector<std::string> added;
    library().products.productAdded.connect(
        listener, [&added](const Product& record) { added.push_back(record.name); });
    comeBack();
    comeBack();
    EXPECT_THAT(added, ElementsAre("hat", "hat"));
}

TEST_F(DownloadsTest, AMalformedPromotionIsSkippedAndTheRestStays) {
    startWith(kPromotions, R"({"1": 7, "2": {"product": "pack"}, "3": {"id": "a", "limit": "2"},
        "4": {"id": "a", "product": {"purchaseCredits": []}}, "5": {"id": "a", "product": {"name": "pack"}},
        "6": {"id": "a", "product": "pack"}, "7": {"id": "a", "product": "pack", "limit": 1E+400}})");
    for (const std::string key : {"1", "2", "3", "4", "5", "7"}) {
        library().promo.displayPromo(key);
        EXPECT_TRUE(printed("WARNING : ZQPromo : download - entry \"" + key)) << key;
    }
    EXPECT_EQ(offers(), 0);
    library().promo.displayPromo("6");
    choose("Yes!");
    EXPECT_THAT(heard(), ElementsAre("WillBuyIAP pack"));
}

} // namespace
} // namespace zq
