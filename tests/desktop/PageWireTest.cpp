/*
 * Checks the messages between the game and its page renderer: how many tiles a request can ask
 * for, that an answer survives encoding and decoding, and that the decoder throws a WireError at
 * an answer its request could not have. The tests start from one request and a valid answer to it,
 * spoil a part, and decode the result. A decoded answer's tiles are views into the message, which
 * the answer keeps alive.
 */
#include "desktop/web/PageWire.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using namespace desktop;
using namespace engine;
using testing::ElementsAre;
using testing::Pair;

/// A view of 100 by 200 units at two pixels a unit, asked for the band from 300 units down, 400 high: the
/// rows of tiles 2 to 5.
PageRequest request() {
    return {.source = {.url = "http://site.test/"}, .view = {100, 200}, .pixelScale = 2, .band = {300, 400}};
}

// The decoder takes a message without its frame header, and takes it shared, as the answer it
// returns holds on to it.
std::shared_ptr<const std::string> bytesOf(const std::string& frame) {
    return std::make_shared<const std::string>(frame.substr(kFrameHeaderSize));
}

/// An answer for a page of that height, with the tiles that the request asks for, each of its row's number.
struct Answer {
    explicit Answer(double height, const TileGrid& grid = TileGrid(request())) {
        page.outcome = PageOutcome::shown;
        page.height = height;
        const auto [first, end] = grid.rowsFor(height);
        for (int row = first; row < end; ++row)
            pixels.emplace_back(grid.tileBytes(), static_cast<char>(row));
        // The tiles are views into `pixels`, so they are made in a second loop, once that vector
        // has stopped growing. A copy of an Answer would still view the strings of the first one.
        for (int row = first; row < end; ++row)
            page.tiles.push_back({row, pixels[static_cast<std::size_t>(row - first)]});
    }

    std::vector<std::string> pixels;
    PageAnswer page;
};

TEST(PageWire, AGridCoversTheBandAsFarAsThePageReaches) {
    const TileGrid grid(request());
    EXPECT_EQ(grid.width, 200);
    EXPECT_EQ(grid.tileBytes(), 200u * 256 * 4);
    // A tile is 256 pixels high, which is 128 units at this scale. The band from 300 to 700
    // touches row 2 (256 to 384) to row 5 (640 to 768), so the end is 6; a page 500 high ends
    // within row 3, so the end is 4.
    EXPECT_THAT(grid.rowsFor(10'000), Pair(2, 6));
    EXPECT_THAT(grid.rowsFor(500), Pair(2, 4));
    EXPECT_THAT(grid.rowsFor(100), Pair(2, 2)); // a page shorter than the band's top
    PageRequest huge = request();
    // Four views are 800 units, which at four pixels a unit are 3,200 pixels, or 12.5 tiles, hence
    // 13.
    huge.pixelScale = 100;
    huge.band = {1e300, 1e300};
    EXPECT_EQ(TileGrid(huge).width, 400);       // four pixels a unit at most
    EXPECT_EQ(TileGrid(huge).mostTiles(), 13u); // four views at most
    // A view so wide, or a band so high, is painted at fewer pixels a unit.
    PageRequest wide = request();
    wide.view = {2000, 200};
    wide.pixelScale = 4;
    EXPECT_EQ(TileGrid(wide).width, 4096);
    EXPECT_DOUBLE_EQ(TileGrid(wide).scale, 4096.0 / 2000);
    PageRequest high = request();
    high.view = {100, 3000};
    high.band = {0, 12'000};
    // At the two pixels a unit asked for, the band would be 24,000 pixels high, nearly 94 tiles.
    EXPECT_LE(TileGrid(high).mostTiles(), 17u);
}

TEST(PageWire, AnAnswerComesThroughWholeWithItsPixelsInItsMessage) {
    Answer sent(500);
    sent.page.background = {24, 42, 104, 255};
    sent.page.texts = {{"Fish & chips, ", {8, 8, 90, 26}}};
    sent.page.links = {{"link:a", {{0, 0, 10, 10}, {0, 10, 10, 20}}, "http://site.test/a"}};
    sent.page.missingPictures = {"http://site.test/b.png"};
    sent.page.missingStyleSheets = {"http://site.test/b.css"};
    const std::string frame = frameOf(sent.page);
    EXPECT_EQ(frameLength(frame), frame.size() - kFrameHeaderSize);
    EXPECT_LE(frame.size(), largestAnswer(TileGrid(request())));

    const auto bytes = bytesOf(frame);
    const PageAnswer received = decodeAnswer(bytes, TileGrid(request()));
    EXPECT_EQ(frameOf(received), frame);
    ASSERT_EQ(received.tiles.size(), 2u);
    EXPECT_EQ(received.tiles[1].pixels, sent.pixels[1]);
    EXPECT_TRUE(received.tiles[1].pixels.data() >= bytes->data() &&
                received.tiles[1].pixels.data() < bytes->data() + bytes->size());
    EXPECT_EQ(received.storage, bytes);
}

TEST(PageWire, AnAnswerThatTheRequestCouldNotHaveIsRefused) {
    const TileGrid grid(request());
    const auto refused = [&](std::string_view what, auto spoil) {
        // A page this high fills the whole band, so four tiles are due, of rows 2 to 5, before the
        // answer is spoiled.
        Answer answer(10'000);
        spoil(answer);
        EXPECT_THROW(decodeAnswer(bytesOf(frameOf(answer.page)), grid), WireError) << what;
    };
    refused("a tile too few", [](Answer& answer) { answer.page.tiles.pop_back(); });
    refused("a tile too many", [](Answer& answer) { answer.page.tiles.push_back(answer.page.tiles.back()); });
    refused("a tile of another row", [](Answer& answer) { ++answer.page.tiles[2].row; });
    refused("a tile of other pixels", [](Answer& answer) {
        std::string_view& pixels = answer.page.tiles[0].pixels;
        pixels = pixels.substr(4);
    });
    refused("tiles for a page that failed",
            [](Answer& answer) { answer.page.outcome = PageOutcome::tooLarge; });
    refused("a height below nothing", [](Answer& answer) { answer.page.height = -1; });
    refused("a background of no colour", [](Answer& answer) { answer.page.background.g = 300; });
    // What the view would take at one step is bounded, each kind at what the view does with it.
    const auto atTheBounds = [](Answer& answer) {
        answer.page.texts.assign(kMostTexts - 1, {});
        // With the empty texts before it this makes kMostTexts texts that hold kMostTextBytes in
        // all, so both bounds are met at once.
        answer.page.texts.push_back({std::string(kMostTextBytes, 'x'), {}});
        answer.page.links.assign(1, {.boxes = std::vector<Bounds>(kMostLinkBoxes)});
        for (std::size_t i = 0; i < kMostMissing; ++i) {
            answer.page.missingPictures.insert(fmt::format("http://site.test/{}.png", i));
            answer.page.missingStyleSheets.insert(fmt::format("http://site.test/{}.css", i));
        }
    };
    Answer full(10'000);
    atTheBounds(full);
    // The bounds themselves are allowed, so where a case below starts from them, the refusal comes
    // from the one item it adds.
    EXPECT_NO_THROW(decodeAnswer(bytesOf(frameOf(full.page)), grid));
    refused("a text too many", [&](Answer& answer) {
        atTheBounds(answer);
        answer.page.texts.emplace_back();
    });
    refused("more text than a page's", [&](Answer& answer) {
        answer.page.texts.assign(1, {std::string(kMostTextBytes + 1, 'x'), {}});
    });
    refused("a link box too many", [&](Answer& answer) {
        atTheBounds(answer);
        answer.page.links[0].boxes.emplace_back();
    });
    // These links have no boxes at all, so the number of links has to be bounded by itself and not
    // through their boxes.
    refused("more links than boxes", [](Answer& answer) { answer.page.links.resize(kMostLinkBoxes + 1); });
    refused("a missing picture too many", [&](Answer& answer) {
        atTheBounds(answer);
        answer.page.missingPictures.insert("http://site.test/one-more.png");
    });
    refused("a missing sheet too many", [&](Answer& answer) {
        atTheBounds(answer);
        answer.page.missingStyleSheets.insert("http://site.test/one-more.css");
    });
    refused("no known outcome", [](Answer& answer) { answer.page.outcome = static_cast<PageOutcome>(7); });

    const std::string whole = frameOf(Answer(10'000).page);
    // After the length, the kind, the outcome, the height and the background's four channels.
    constexpr std::size_t kTileCount = kFrameHeaderSize + 1 + 1 + 8 + 4 * 8;
    // The list's length stands after the 42 fixed bytes that follow the header, low byte first, so
    // the second case claims 2,147,483,647 tiles in a message that ends long before.
    const std::pair<const char*, std::string> cases[] = {
        {"a part cut short", whole.substr(0, whole.size() - 1)},
        {"a list longer than the message", std::string(whole).replace(kTileCount, 4, "\xff\xff\xff\x7f")},
        {"a hello for an answer", frameOf(RendererHello{.isSandboxed = true})},
    };
    for (const auto& [what, frame] : cases)
        EXPECT_THROW(decodeAnswer(bytesOf(frame), grid), WireError) << what;
    EXPECT_NO_THROW(decodeAnswer(bytesOf(whole), grid));
}

} // namespace
