#include "desktop/web/PageWire.h"

#include <gmock/gmock.h>

namespace {

using namespace desktop;
using namespace engine;

std::string bytesOf(const std::string& frame) {
    return frame.substr(kFrameHeaderSize);
}

PageAnswer answerOf(std::vector<PageStroke> drawing) {
    return {.outcome = PageOutcome::shown, .drawing = std::move(drawing), .height = 480};
}

stroke::Word wordIn(std::string font, double size) {
    return {.text = "Fish", .style = {.font = {std::move(font), size}}, .box = {0, 0, 40, 20}};
}

TEST(PageWire, AnAnswerComesThroughWhole) {
    PageAnswer sent =
        answerOf({stroke::Fill{{0, 0, 320, 480}, {0, 0, 255, 255}, 4}, stroke::PushClip{{1, 2, 3, 4}},
                  wordIn(pageFontName(true, true), 16), stroke::FinishText{}, stroke::PopClip{},
                  stroke::Tile{"http://site.test/a.png", {0, 0, 8, 8}, {0, 0, 80, 8}, true, false},
                  stroke::Link{"link:a", {{0, 0, 10, 10}, {0, 10, 10, 20}}, "http://site.test/a"}});
    sent.missingPictures = {"http://site.test/b.png"};
    sent.refusedAsks = {{.asker = "http://site.test/a.css", .sheet = "http://site.test/b.css", .count = 2}};
    const std::string frame = frameOf(sent);
    EXPECT_EQ(frameLength(frame), frame.size() - kFrameHeaderSize);

    const PageAnswer received = decodeAnswer(bytesOf(frame));
    EXPECT_EQ(frameOf(received), frame);
    ASSERT_EQ(received.drawing.size(), sent.drawing.size());
    EXPECT_EQ(std::get<stroke::Word>(received.drawing[2]).style.font.name, "system-bold-italic");
}

TEST(PageWire, AnAnswerThatNoPageCouldGiveIsRefused) {
    const auto nested = [](int depth) {
        std::vector<PageStroke> drawing(depth, stroke::PushClip{{0, 0, 1, 1}});
        drawing.emplace_back(wordIn(pageFontName(false, false), 16));
        return drawing;
    };
    const std::pair<const char*, std::string> cases[] = {
        {"strokes past any page's",
         bytesOf(frameOf(answerOf(std::vector<PageStroke>(500'001, stroke::FinishText{}))))},
        {"clips nested past any page's", bytesOf(frameOf(answerOf(nested(257))))},
        {"a font of its own", bytesOf(frameOf(answerOf({wordIn("Comic Sans", 16)})))},
        {"a size past any page's", bytesOf(frameOf(answerOf({wordIn(pageFontName(false, false), 1e6)})))},
        {"a part cut short",
         bytesOf(frameOf(answerOf({wordIn(pageFontName(false, false), 16)}))).substr(0, 30)},
        {"a list longer than the message", std::string("A\0\xff\xff\xff\x7f", 6)},
        {"a hello for an answer", bytesOf(frameOf(RendererHello{.isSandboxed = true}))},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_THROW(decodeAnswer(bytes), WireError) << what;

    EXPECT_NO_THROW(decodeAnswer(bytesOf(frameOf(answerOf(nested(256))))));
}

} // namespace
