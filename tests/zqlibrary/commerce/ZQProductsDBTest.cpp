/*
 * Checks the product table behind the shop, from writing a catalogue to buying out of it. Tests
 * fill the table through createDB, then read it back by name, by store id or as raw rows over a
 * connection of their own to the same file. Lookups also consult the configured and remote
 * catalogues, which win over the table. The fixture holds the stock in memory, so a test has to
 * write it before it can be found.
 */
#include "zqlibrary/commerce/ZQProductsDB.h"

#include "support/Server.h"
#include "zqlibrary/commerce/CommerceRig.h"
#include "zqlibrary/storage/ZQDB.h"

namespace zq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ZQProductsDBTest : public CommerceRig {
protected:
    // Moves the catalogue out of the configuration and leaves nullopt there, so a product found
    // later comes from the table unless a test sets a new catalogue. The optional must hold a
    // value here.
    ZQProductsDBTest() : stock(*std::exchange(config().products, std::nullopt)) {
        config().useProductsDB = true;
    }

    ZQProductsDB& products() { return *library().productsDB; }
    std::vector<sql::Row> run(const std::string& text) {
        return sql::Database(library().db.path).execute({text});
    }

    ZQProductsConfig stock;
};

TEST_F(ZQProductsDBTest, ProductsComeBackWholeAfterARestart) {
    stock["o'clock\"; --"] = {.chargeCredits = {{{"a'b", 0.5}}}, .productId = "x' OR '1'='1"};
    products().createDB(stock);
    // chargeCredits is selected but missing from the expected row, because a null column gives no
    // entry.
    EXPECT_THAT(
        run("SELECT purchaseCredits, chargeCredits, consumable FROM product WHERE name = 'removeAds'"),
        ElementsAre(
            sql::Row{{"purchaseCredits", R"([{"name":"noAds","quantity":100}])"}, {"consumable", "false"}}));

    restart(Ending::crash);
    for (auto [name, expected] : stock) {
        expected.name = name;
        EXPECT_EQ(product(name), expected);
        if (expected.productId) {
            EXPECT_EQ(products().getProductForId(*expected.productId), expected);
        }
    }
    EXPECT_EQ(product("ghost"), std::nullopt);
}

TEST_F(ZQProductsDBTest, TheCatalogueIsAskedFirstButOnlyTheTableIsListed) {
    support::Server server;
    server.answer("/iap", {.body = R"({"pack": {"purchaseCredits": [], "productId": "remote"}})"});
    config().remoteIAP = {server.url("/iap")};
    config().products = {{"mine", {.productId = "test.removeads"}}};
    stock["blank"] = {.productId = ""};
    stock.erase("unlisted");
    products().createDB(stock);
    // A second pack row does not replace the first: the lookup by name still gives test.coinpack1,
    // while the id list shows both.
    products().createDB({{"pack", {.productId = "second"}}});

    EXPECT_EQ(product("pack")->productId, "test.coinpack1");
    settle();
    EXPECT_EQ(product("pack")->productId, "remote");
    EXPECT_EQ(products().getProductForId("test.removeads")->name, "mine");
    EXPECT_THAT(products().getIAPProductsList(), ElementsAre("test.coinpack1", "test.removeads", "second"));
}

TEST_F(ZQProductsDBTest, TheShopSellsFromTheTable) {
    products().createDB(stock);
    library().shop.buy(product("removeAds"), {.isIAP = true});
    wait(500ms);
    choose("Buy");
    EXPECT_EQ(balance("noAds"), 100);
    EXPECT_TRUE(products().alreadyBoughtProduct(*product("removeAds")));
}

TEST_F(ZQProductsDBTest, ABadRowAClosedConnectionAndADamagedFileAreErrors) {
    // The credit of 'bad' lacks a quantity and fails when it is read, whereas '{}' reads as no
    // credits.
    run(R"(INSERT INTO product (name, purchaseCredits) VALUES ('bad', '[{"name":"coins"}]'), ('bare', '{}'))");
    EXPECT_EQ(product("bare"), Product{.name = "bare"});
    EXPECT_THAT([&] { product("bad"); }, ThrowsMessage<engine::Error>(HasSubstr("purchaseCredits")));

    engine().exit();
    EXPECT_THAT([&] { product("bare"); },
                ThrowsMessage<engine::Error>(HasSubstr("No connection for class Product")));

    restart();
    const std::string truncated = readDocument("data.db").substr(0, 200);
    writeDocument("data.db", truncated);
    EXPECT_THROW(library(), sql::DatabaseError);
    // The unreadable file stays as it was and is not replaced by an empty database.
    EXPECT_EQ(readDocument("data.db"), truncated);
}

} // namespace
} // namespace zq
