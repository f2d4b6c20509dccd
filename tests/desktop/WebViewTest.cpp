/*
 * Shows pages in the game's web pop-up and checks them from outside: by the texts on the stage, by
 * single pixels, by what the pop-up's callback is asked and told, and by the console. Pages come
 * from a local test server or from the game's documents, and are laid out by a renderer in a
 * process of its own. A test shows a page, steps the game until it settles and then looks. The
 * first tests are about how pages look, scroll and load; the later ones make renderers fail, stall
 * or lie, and measure what a page may cost the game. Recorded errors and console lines pile up
 * within a fixture, so tests that loop over cases clear them in between.
 */
#include "desktop/web/WebView.h"

#include "desktop/DesktopServices.h"
#include "desktop/Host.h"
#include "desktop/Pixels.h"
#include "engine/services/Services.h"
#include "engine/services/WebViews.h"
#include "support/Rig.h"
#include "support/Server.h"

#include <signal.h>

#include <fstream>
#include <iostream>
#include <random>
#include <thread>

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The view runs from 40, 40 to 360, 240, so it is 320 by 200 units, and the page's point x, y is
// at 40 + x, 40 + y on the stage while nothing is scaled or scrolled. The pixel at 355, 235 that
// many tests look at is the page's 315, 195, close to the bottom right corner and clear of short
// texts at the top.
constexpr Bounds kArea{40, 40, 360, 240};

// The fixture is itself the game's rig, so a test has one game, with one set of renderers, from
// its start to its end. Tests that need a fresh game for each case build a Rig of their own. The
// view's own class has the same name in another namespace, which is why it is written
// desktop::WebView below.
class WebView : public testing::Test, public Rig {
protected:
    // One stripe makes a plain red square of 20 by 20 pixels, which pages load from the server or
    // try to load from the disk.
    WebView() { writeStripes(dataDirectory() / "red.png", {0xFFFF0000}); }

    /// Shows the pop-up with a listener that lets everything load but "game:" addresses.
    void show(WebViewOptions options) {
        options.area = kArea;
        options.urlRequest = [this](const UrlRequest& request) {
            // The callback has two uses. With an error code it reports that a load failed; without
            // one it asks whether an address may be loaded, and the result is the answer. Keeping
            // the two in separate lists lets a test check that a failure was reported once and
            // which addresses were asked for.
            if (request.errorCode) {
                errors.push_back(*request.errorCode);
                messages.push_back(request.errorMessage);
            } else
                asked.push_back(request.url);
            return !request.url.starts_with("game:");
        };
        services().webViews.showWebPopup(*this, std::move(options));
    }

    /// Shows the pop-up and waits until its page has settled.
    void open(WebViewOptions options) {
        show(std::move(options));
        settle();
    }

    /// Steps without waiting for the renderer, as the game does, until it lays a page out.
    pid_t busyRenderer() {
        desktop::PageRenderers& renderers = host().desktopServices().webViews.renderers();
        while (!renderers.busyRenderer()) {
            // A page that fails before it is laid out would leave this loop running for good, so
            // an error ends it. That also means `errors` must be empty when this is called, or an
            // old entry throws at once.
            if (!errors.empty())
                throw std::runtime_error("The page failed before a renderer had it.");
            engine().network.waitForTransfers();
            engine().step();
            // The pause gives the other process time to start and answer; the loop itself does not
            // wait for it.
            std::this_thread::sleep_for(1ms);
        }
        return *renderers.busyRenderer();
    }

    /// Opens a page with the files beside it, served from their own folder, and waits until it has settled.
    void openServed(const std::string& folder, const std::string& page,
                    const std::map<std::string, std::string>& files) {
        // The server lives until this method returns, so whatever the page needs must have been
        // fetched by then; `open` sees to that by waiting until the page has settled. `folder`
        // begins and ends with a slash, as the names of the files are put straight after it.
        Server server;
        server.answer(folder, {.body = page});
        for (const auto& [name, file] : files)
            server.answer(folder + name, {.body = file});
        open({.url = server.url(folder)});
        step();
    }

    void openLocal(const std::string& html, WebViewOptions options = {}) {
        // The name has a blank and the address a query, so these pages also check that the file is
        // found with both. A second call overwrites the file of the first.
        writeDocument("my page.html", html);
        options.url = "my page.html?123";
        options.baseDirectory = Directory::documents;
        open(std::move(options));
    }

    std::vector<std::string> asked;
    std::vector<LoadError> errors;
    std::vector<std::string> messages; ///< of the errors
};

// The page is reached through a redirect, and its relative addresses must count from where that
// ended: look.css is /site/look.css and ../red.png is /red.png. The sheet imports itself, which
// must not go on for ever, and the script's text must not show. The callback is asked about the
// pages and the links, not about the sheet or the picture.
TEST_F(WebView, ShowsAPageWithItsStylesAndPicturesAndFollowsItsLinks) {
    Server server;
    server.answer("/old", {.status = 302, .headers = {{"Location", "/site/"}}});
    server.answer("/site/", {.body = R"(<link rel="stylesheet" href="look.css"><script>write("ran")</script>
        <a href="next"><img src="../red.png" width="100" height="50"></a>
        <p>Fish &amp; chips, <a href="game:close">close this</a>)"});
    server.answer("/site/look.css", {.body = "@import url(look.css); body { margin: 0; background: #00f }"});
    server.answer("/red.png", {.body = readDocument("red.png")});
    server.answer("/site/next", {.body = "Second page"});
    open({.url = server.url("/old")});

    EXPECT_THAT(texts(), ElementsAre("Fish & chips, ", "close this"));
    // The picture is 100 by 50 at the page's origin, so it ends at 140, 90 on the stage and this
    // point is just inside its corner. The last of the three points is outside the view, where the
    // page must not draw.
    EXPECT_THAT(pixel({138, 88}), LooksLike(kRed));
    EXPECT_THAT(pixel({355, 235}), LooksLike(kBlue));
    EXPECT_THAT(pixel({365, 235}), LooksLike(kBlack));

    press("link:game:close");
    // The first tap is level with the picture but to the right of it, so it must follow nothing;
    // the second is on the picture and follows the link around it. The link pressed before them
    // was refused by the callback, so the page was still there to be tapped.
    tap({300, 60});
    tap({100, 60});
    settle();
    EXPECT_THAT(texts(), ElementsAre("Second page"));
    EXPECT_THAT(
        asked, ElementsAre(server.url("/old"), server.url("/site/"), "game:close", server.url("/site/next")));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WebView, AMediaListIsReadAsMediaQueriesReadIt) {
    // The view is 320 by 200 CSS pixels. Each page is blue at the bottom of the view where its media lists
    // are read as a browser reads them, and red or white where a list applies that should not, or the other
    // way.
    const std::string blue = "body { background: #00f }";
    const std::string red = "body { background: #f00 }";
    // Two of the cases turn on arithmetic. calc(100px + 2 * 50px) is 200px and calc((1000px - 1em)
    // / 2) is 492px with an em of 16px, and the view's 320px lies between them, so that list
    // applies. A length plus a bare number, or a length times a length, is no length at all, so
    // such a query never applies and the red behind it must stay away.
    const struct {
        std::string page;
        std::map<std::string, std::string> sheets;
    } cases[] = {
        // A query that cannot be parsed stands as `not all`, that query alone: the rest of its list, of its
        // sheet and of the page apply.
        {"<style>@media (,x) { " + red + " } " + blue + "</style>", {}},
        {"<style>@media (,x), screen { " + blue + " }</style>", {}},
        // Lengths may be calculated.
        {"<style>" + red +
             " @media (min-width: calc(100px + 2 * 50px)) and (max-width: calc((1000px - 1em) / 2)) { " +
             blue + " }</style>",
         {}},
        {"<style>" + blue + " @media (min-width: calc(100px + 2)), (min-width: calc(1px * 1px)) { " + red +
             " }</style>",
         {}},
        {"<link rel=stylesheet href=look.css media='(,x), screen'><link rel=stylesheet href=red.css "
         "media='(,x)'>",
         {{"look.css", blue}, {"red.css", red}}},
        {"<style media='screen, (,x)'>" + blue + "</style><style media='(,x)'>" + red + "</style>", {}},
        {"<style>@import url(look.css) (,x), screen; @import url(red.css) (,x);</style>",
         {{"look.css", blue}, {"red.css", red}}},
        // A sheet that a link or an import does not get, as its list does not apply, goes to the next that
        // asks
        // for it.
        {"<link rel=stylesheet href=look.css media='(,x)'><link rel=stylesheet href=look.css>",
         {{"look.css", blue}}},
        {"<style>@import url(look.css) print; @import url(look.css);</style>", {{"look.css", blue}}},
        {"<style>@import 'look.css';</style>", {{"look.css", blue}}},
        // Types, features, ranges and `or` as Media Queries read them, for the view.
        {"<style>" + blue + " @media print and (min-width: 1px) { " + red + " }</style>", {}},
        {"<style>" + blue + " @media (width > 400px), (foo: 1), (min-width: 100 px) { " + red + " }</style>",
         {}},
        {"<style>@media (max-width: 1px) or (300px < width <= 320px) { " + blue + " }</style>", {}},
        {"<style>@media (-webkit-min-device-pixel-ratio: 1) and (max-resolution: 1dppx) { " + blue +
             " }</style>",
         {}},
        // Where lists nest, each must apply.
        {"<style>" + blue + " @media print { @media screen { " + red + " } }</style>", {}},
        {"<style>" + blue + "</style><style>@import url(media.css) print;</style>",
         {{"media.css", "@media screen { " + red + " }"}}},
        // The lists are read for the viewport that the page asks for.
        {"<meta name=viewport content='width=160'><style>@media (max-width: 200px) { " + blue + " }</style>",
         {}},
    };
    // A folder of its own gives each case addresses of its own, even if its server gets the port
    // of the one before.
    int site = 0;
    for (const auto& [page, sheets] : cases) {
        // The added paragraph gives each page a text, so a page that did not come through fails on
        // its text and not just on a colour. It also means that a case must leave no style element
        // open.
        openServed(fmt::format("/media{}/", ++site), page + "<p>Fish", sheets);
        EXPECT_THAT(texts(), ElementsAre("Fish")) << page;
        EXPECT_THAT(pixel({355, 235}), LooksLike(kBlue)) << page;
        // Taking the errors out, and not just looking at them, keeps one case's failure from
        // failing the cases after it.
        EXPECT_THAT(std::exchange(errors, {}), IsEmpty()) << page;
    }
}

TEST_F(WebView, APageIsShownWhateverMediaListsItsSheetsHave) {
    // Pages made at random of links and styles, and sheets of imports, rules and comments, each with a media
    // list that litehtml cannot read now and then, and sheets that arrive with the page's others or after
    // them. A browser shows every one.
    std::mt19937 random(7);
    // The generator has a fixed seed, so a run makes the same sites as the run before and a page
    // that fails can be made again. `pick` gives 0 up to, but not including, `count`, which must
    // not be zero.
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };
    // The values begin with a blank because they are put directly after `url(...)` or `@media`.
    // The first is the list that cannot be read, and the last leaves the list out.
    const auto media = [&] { return std::array{" (,x)", " screen", ""}[pick(3)]; };
    for (int site = 0; site < 200; ++site) {
        Server server;
        const int sheets = 1 + pick(6);
        for (int sheet = 0; sheet < sheets; ++sheet) {
            std::string text;
            // A sheet gets none to four rules. All five candidates are formatted before the index
            // chooses one, so a turn uses up seven random numbers whichever it takes. The sheet's
            // number in an import is drawn from all of the site's sheets, so sheets may import
            // themselves or each other in a circle.
            for (int rule = pick(5); rule > 0; --rule)
                text += std::array{
                    fmt::format("@import url(s{}.css){};", pick(sheets), media()),
                    fmt::format("@media{} {{ p {{ color: red }} }}", media()),
                    fmt::format("@media screen {{ @import url(s{}.css){}; }}", pick(sheets), media()),
                    fmt::format("/* @import url(s{}.css) (,x); */", pick(sheets)),
                    std::string("body { margin: 0 }")}[pick(5)];
            // A comment never closed hides the rest of its sheet, even where it opens at the second
            // character.
            if (pick(4) == 0)
                text = std::string(pick(2), ' ') + text +
                       fmt::format("/* @import url(s{}.css) (,x);", pick(sheets));
            server.answer(fmt::format("/{}/s{}.css", site, sheet), {.body = text});
        }
        std::string page;
        for (int element = 1 + pick(6); element > 0; --element) {
            // Of nine equal chances, four give a linked sheet, four a style that imports one, and
            // one a style with an unreadable list of its own. The same sheet can so be asked for
            // several times on a page, with lists that apply and lists that do not.
            const int choice = pick(9);
            if (choice < 4)
                page += fmt::format("<link rel=stylesheet href=s{}.css media='{}'>", pick(sheets), media());
            else if (choice < 8)
                page += fmt::format("<style>@import url(s{}.css){};</style>", pick(sheets), media());
            else
                page += "<style>@media (,x) { p { color: red } }</style>";
        }
        server.answer(fmt::format("/{}/", site), {.body = page + "<p>Fish"});
        // The server of this turn goes away at the end of it, so the page has to settle first,
        // sheets that arrive late included.
        open({.url = server.url(fmt::format("/{}/", site))});
        step();

        EXPECT_THAT(texts(), ElementsAre("Fish")) << page;
        EXPECT_THAT(std::exchange(errors, {}), IsEmpty()) << page;
    }
}

TEST_F(WebView, APageThatLitehtmlWouldCrashOrHangOnIsShownAsABrowserShowsIt) {
    // A picture of 8000 by 8000 pixels of one colour, which compresses to a few dozen kilobytes.
    const desktop::SdlPtr<SDL_Surface> huge{
        SDL_CreateRGBSurfaceWithFormat(0, 8000, 8000, 8, SDL_PIXELFORMAT_INDEX8)};
    // The pixels of a new surface are all index 0, so setting that one entry of the palette
    // colours the whole picture. With one byte a pixel the surface takes 64 MB here; decoded to
    // four bytes a pixel it would take 256 MB.
    const SDL_Color red{255, 0, 0, 255};
    SDL_SetPaletteColors(huge->format->palette, &red, 0, 1);
    ASSERT_EQ(IMG_SavePNG(huge.get(), (dataDirectory() / "huge.png").c_str()), 0);
    // Each property names the one before it twice, so the text doubles with every level: written
    // out, --a24 would be 2 to the power of 24, or 16,777,216, times the x of --a0. It has to
    // count as having no value, and then the border takes the green fallback, which the pixel at
    // the top left shows.
    std::string chain = ":root { --a0: x";
    for (int level = 1; level <= 24; ++level)
        chain += fmt::format("; --a{}: var(--a{}) var(--a{})", level, level - 1, level - 1);
    chain += "; border-top: 4px solid var(--a24, #0f0) }";

    const struct {
        std::string page;
        std::map<std::string, std::string> files;
        // The texts stand in the order in which `texts` gives them, where the markers of lists
        // come before the texts of the items: the lists that start at 3999 and at 2000000000 give
        // their three numbers first and then a, b and c.
        std::vector<std::string> texts;
        Color background = kWhite; ///< at the bottom of the view
        std::optional<Color> top;  ///< at its top left corner
    } cases[] = {
        // A comment never closed runs to the end of its text.
        {"<style>body{background:#00f}</style><style>\n/* a note", {}, {}, kBlue},
        {"<style>@/*", {}, {}},
        {"<link rel=stylesheet href=a.css><style>body{background:#00f}</style><p>Fish",
         {{"a.css", " /*"}},
         {"Fish"},
         kBlue},
        // A custom property on a cycle, or on a chain that grows too long, has no value at the element, and a
        // var() of it takes its fallback.
        {"<style>*{--b:var(--b)}</style>x", {}, {"x"}},
        {"<html style='--b: #f00'><body style='--a: var(--b); --b: var(--a); background: var(--b, #00f)'>x",
         {},
         {"x"},
         kBlue},
        {"<style>" + chain + " body{background:#00f}</style>x", {}, {"x"}, kBlue, kGreen},
        {"<style>:root{--c:#00f} body{background:var(--c)}</style>x", {}, {"x"}, kBlue},
        // Every property on a cycle is invalid, whatever its fallback; and a var() takes what the property
        // comes
        // to in the cascade, wherever in the element's rules it is declared.
        {"<style>body{--a: var(--b, #f00); --b: var(--a, #f00); background: var(--a, #00f)}</style>x",
         {},
         {"x"},
         kBlue},
        {"<style>:root{--main: var(--base); --base: #00f} body{background: var(--main)}</style>x",
         {},
         {"x"},
         kBlue},
        {"<style>body{--c: #f00; --c: #00f; background: var(--c)} body{--c: #0f0 !important} "
         "body{--c: #f00}</style>x",
         {},
         {"x"},
         kGreen},
        // Spans as HTML reads them, on a table's cells and on cells made by CSS.
        {"<table><tr><td>a<tr><td>b<tr><td rowspan=2147483647>c</table>", {}, {"a", "b", "c"}},
        {"<table><tr><td rowspan=2>a<td rowspan=0>b</table>", {}, {"a", "b"}},
        {"<table><tbody><tr><td rowspan=0>a<td>b<tr><td>c</tbody><tbody><tr><td>d<td rowspan=-1>e</table>",
         {},
         {"a", "b", "c", "d", "e"}},
        {"<div style=display:table><div style=display:table-row>"
         "<div style=display:table-cell rowspan=0>a</div><div style=display:table-cell colspan=-5>b</div>",
         {},
         {"ab"}},
        {"<table><tr><td colspan=2147483647>a<tr><td>b</table>", {}, {"a", "b"}},
        // Roman numerals write 1 to 3999; a list goes on in decimal.
        {"<ol start=3999 style=list-style-type:upper-roman><li>a<li>b</ol>"
         "<ol start=2000000000 style=list-style-type:lower-roman><li>c</ol>",
         {},
         {"MMMCMXCIX.", "4000.", "2000000000.", "a", "b", "c"}},
        // A start that is no integer is none, and a list item by its style alone has no number.
        {"<ol start=x style=list-style-type:upper-roman><li>a</ol>"
         "<div style='display:list-item;list-style-type:upper-roman'>b</div>",
         {},
         {"I.", "a", "b"}},
        // A picture whose header gives too many pixels is missing.
        {"<body style=margin:0><img src=huge.png width=100 height=50><p>Fish",
         {{"huge.png", readDocument("huge.png")}},
         {"Fish"},
         kWhite,
         kWhite},
    };
    int site = 0;
    for (const auto& [page, files, shown, background, top] : cases) {
        openServed(fmt::format("/mends{}/", ++site), page, files);

        EXPECT_THAT(texts(), ElementsAreArray(shown)) << page;
        EXPECT_THAT(pixel({355, 235}), LooksLike(background)) << page;
        // The point is 5 units across and 2 down the page, so it is within a border 4 units wide
        // at the top. Cases that leave `top` empty say nothing about that corner.
        if (top)
            EXPECT_THAT(pixel({45, 42}), LooksLike(*top)) << page;
        EXPECT_THAT(std::exchange(errors, {}), IsEmpty()) << page;
    }
}

TEST_F(WebView, APageIsReadAsABrowserReadsIt) {
    // Each page but the lists' is blue at the bottom of the view where it is read as a browser reads it, and
    // shows no other colour where it is not.
    static constexpr Point kBottom{355, 235};
    static constexpr Point kTop{45, 42};
    // The elements are never closed, so each is inside the one before and `inside` ends up at the
    // deepest level. The body is blue, so a page that loses its nesting but is still shown passes
    // at the bottom, and a wrong colour or a lost page does not.
    const auto nested = [](int levels, const std::string& element, const std::string& inside) {
        std::string page = "<body style=background:#00f>";
        for (int level = 0; level < levels; ++level)
            page += "<" + element + ">";
        return page + inside;
    };
    const struct {
        std::string page;
        std::map<std::string, std::string> files;
        std::vector<std::string> texts;
        // Cases that leave this out want blue at the bottom; the lists give an empty vector and so
        // check no pixel. In the last case the probe is 150 units across the page: the cell a is
        // 100 wide, so b covers 100 to 200 as long as the div's colspan is ignored.
        std::vector<std::pair<Point, Color>> pixels = {{kBottom, kBlue}};
    } cases[] = {
        // Custom properties: a fallback, also after a blank or as another var(); names as written; `initial`
        // makes a custom property invalid, and `inherit` takes the parent's value.
        {"<style>body{background-color: var(--x, #00f)}</style>x", {}, {"x"}},
        {"<body style=margin:0><div style='height: var(--x, 250px); background: #00f'>x</div>", {}, {"x"}},
        {"<style>:root{--b: #00f} body{background-color: var(--x, var(--b))}</style>x", {}, {"x"}},
        {"<style>:root{--A: #00f; --a: #f00} body{background-color: var(--A)}</style>x", {}, {"x"}},
        {"<style>:root{--c: #f00} body{--c: initial; background-color: var(--c, #00f)}</style>x", {}, {"x"}},
        {"<style>:root{--c: #00f} body{--c: inherit; background-color: var(--c)}</style>x", {}, {"x"}},
        // A var() that cannot be substituted, or that gives what is not of the property's type, unsets the
        // property, and a value that is not of its type where it is declared is dropped.
        {"<style>body{background-color: #f00; background-color: var(--nope)}</style>x",
         {},
         {"x"},
         {{kBottom, kWhite}}},
        {"<style>body{--c: 12px; background-color: #f00; background-color: var(--c)}</style>x",
         {},
         {"x"},
         {{kBottom, kWhite}}},
        {"<style>body{background-color: #00f; background-color: bogus; background-color: 12px}</style>x",
         {},
         {"x"}},
        {"<style>body{background: #00f; background: bogus}</style>x", {}, {"x"}},
        {"<style>body{margin: 0; border-top: 4px solid #0f0; border-top: 4px solid bogus; background: #00f}"
         "</style>x",
         {},
         {"x"},
         {{kBottom, kBlue}, {kTop, kGreen}}},
        // Colours in forms that litehtml cannot read itself.
        {"<style>body{background: #00f none}</style>x", {}, {"x"}},
        {"<style>body{background-color: hsl(240, 100%, 50%)}</style>x", {}, {"x"}},
        {"<style>body{background-color: #0000FFff}</style>x", {}, {"x"}},
        // Blocks that a text's end closes apply their declarations, in a page's style, a linked sheet or an
        // imported one; a style attribute has no comments.
        {"<style>body{background:#00f /* a note", {}, {}},
        {"<style>@media screen{body{background:#00f} /* a note", {}, {}},
        {"<link rel=stylesheet href=a.css>x", {{"a.css", "body{background:#00f"}}, {"x"}},
        {"<style>@import url(a.css);</style>x",
         {{"a.css", "@media screen { body { background: #00f"}},
         {"x"}},
        {"<body style='background:/*a note*/#00f'>x", {}, {"x"}},
        // A comment parts what stands on either side of it, and the attribute's end closes what is open.
        {"<body style='background:#00f; back/**/ground:#f00; background-color:#0/**/0f'>x", {}, {"x"}},
        {"<body style='background-color:#f00; background-color:rgb(0,0,255'>x", {}, {"x"}},
        // A number that a list's style cannot write is written in decimal.
        {"<ol start=0 style=list-style-type:upper-alpha><li>a</ol>"
         "<ol start=-1 style=list-style-type:lower-greek><li>b</ol>"
         "<ol start=10000 style=list-style-type:armenian><li>c</ol>"
         "<ol start=2 style=list-style-type:lower-latin><li>d</ol>",
         {},
         {"0.", "-1.", "10000.", "b.", "a", "b", "c", "d"},
         {}},
        // The root is a block, whatever its style makes it.
        {"<html style='display:table-row'><body style=background:#00f>x", {}, {"x"}},
        {"<link rel=stylesheet href=a.css><body style=background:#00f>x",
         {{"a.css", "html { display: table-cell }"}},
         {"x"}},
        {"<html style=background:#00f><link rel=stylesheet href=a.css>x",
         {{"a.css", "* { display: table-cell }"}},
         {"x"}},
        // Elements nest as deep as a browser shows them, and past that stand beside their parent, with their
        // styles; the deepest level keeps its texts, which then come before the elements that stood within
        // it.
        {nested(150, "div", "Fish"), {}, {"Fish"}},
        {nested(400, "span", "Fish"), {}, {"Fish"}},
        {nested(700, "b", "<i>Fish</i> &amp; <u>chips</u>"), {}, {"& ", "Fish", "chips"}},
        {nested(700, "div", "<p style=background:#0f0>Fish"),
         {},
         {"Fish"},
         {{kBottom, kBlue}, {{340, 70}, kGreen}}},
        // Only a table's own cells span.
        {"<body style=margin:0><div style=display:table;border-spacing:0><div style=display:table-row>"
         "<div style=display:table-cell;width:100px colspan=2>a</div>"
         "<div style=display:table-cell;width:100px;height:250px;background:#00f>b</div></div>"
         "<div style=display:table-row><div style=display:table-cell>c</div>"
         "<div style=display:table-cell>d</div>",
         {},
         {"a", "b", "c", "d"},
         {{{190, 235}, kBlue}}},
    };
    int site = 0;
    for (const auto& [page, files, shown, pixels] : cases) {
        openServed(fmt::format("/read{}/", ++site), page, files);

        EXPECT_THAT(texts(), ElementsAreArray(shown)) << page;
        // The point is printed with the page, as a case may check several.
        for (const auto& [point, color] : pixels)
            EXPECT_THAT(pixel(point), LooksLike(color)) << page << " at " << point.x << ", " << point.y;
        EXPECT_THAT(std::exchange(errors, {}), IsEmpty()) << page;
    }
}

TEST_F(WebView, APageNestedDeepIsShownWhateverStackTheRendererIsGiven) {
    // The renderer, started with a stack of 256 KiB, which 512 levels of elements would overflow.
    desktop::PageRenderers& renderers = host().desktopServices().webViews.renderers();
    // The program is set before the first page is shown, so that the page goes to a renderer
    // started from this script.
    renderers.program = dataDirectory() / "renderer";
    // The shell lowers its own soft stack limit, given in KiB, and then becomes the renderer
    // through `exec`, which keeps the limit and the process's number. The arguments are passed on
    // unchanged.
    writeDocument("renderer", "#!/bin/sh\nulimit -S -s 256\nexec '" +
                                  desktop::rendererBesideThisProgram().string() + "' \"$@\"\n");
    // A document is written without leave to be run, and the script could not be started without
    // it.
    std::filesystem::permissions(renderers.program, std::filesystem::perms::owner_all);
    std::string page;
    // With html and body around them, 510 divs make the 512 levels.
    for (int level = 0; level < 510; ++level)
        page += "<div>";
    openLocal(page + "Fish");
    EXPECT_THAT(texts(), ElementsAre("Fish"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WebView, ALongPageScrollsWithinItsRectangleAndADragIsNoTap) {
    openLocal(
        R"(<body style="margin:0"><a href="game:top" style="display:block;height:300px;background:#f00"></a>
                 <a href="game:bottom" style="display:block;height:50px;background:#00f"></a>)");
    // This tap is below the view, which ends at 240. Without the view's edge it would be 250 down
    // the page, on the red link, so it shows that the part of a page that is out of view cannot be
    // tapped.
    tap({100, 290});
    // The page is 350 high and the view 200, so it can scroll by 150 at most, although the drag
    // goes 230. The blue block, which begins 300 down the page, is then at 40 + 300 - 150 = 190 on
    // the stage, between the red and the blue point checked next. The drag begins on the red link,
    // which must not be followed.
    drag({100, 230}, {100, 0}, 100ms);
    EXPECT_THAT(pixel({100, 185}), LooksLike(kRed));
    EXPECT_THAT(pixel({100, 238}), LooksLike(kBlue));
    EXPECT_THAT(pixel({100, 35}), LooksLike(kBlack));

    tap({100, 220});
    EXPECT_THAT(asked, ElementsAre(StartsWith("file:///"), "game:bottom"));
}

TEST_F(WebView, ATallPageIsPaintedBandByBandAsItScrollsAndHoldsAFewViewsOfTiles) {
    // 40 games, each a picture, a title and a paragraph in a box of its own colour, 120 units apart.
    writeStripes(dataDirectory() / "icon.png", {0xFF00FF00});
    // 53 and 97 are odd, so neither product repeats within 256 games, and a tile painted for the
    // wrong place shows as a wrong colour. Game 1 is 53, 97, 200 and game 5 is 9, 229, 200, after
    // 265 and 485 have been cut to a byte.
    const auto colourOf = [](int game) {
        return Color{1.0 * (game * 53 % 256), 1.0 * (game * 97 % 256), 200};
    };
    std::string page = "<body style='margin:0;background:#808080'>";
    for (int game = 0; game < 40; ++game) {
        const Color colour = colourOf(game);
        page += fmt::format("<div style='height:100px;margin-bottom:20px;background:rgb({},{},{})'>"
                            "<img src=icon.png width=40 height=40 style='display:block'>"
                            "<b>Game {}</b><p style='margin:0'>What game {} is about.</p></div>",
                            colour.r, colour.g, colour.b, game, game);
    }
    Server server;
    server.answer("/", {.body = page});
    server.answer("/icon.png", {.body = readDocument("icon.png")});
    // What the display holds already is taken off below, so that the limit counts the page's
    // textures and little else.
    const std::size_t texturesBefore = display().graphics().textureMemoryUsed();
    open({.url = server.url("/")});
    auto& view = dynamic_cast<desktop::WebView&>(*find("webView"));
    const double pixelsPerUnit = display().metrics().pixelsPerUnit;
    // Four bytes a pixel over the whole view, which is 256,000 bytes at one pixel a unit. The page
    // is 4,800 units high, or 24 views, so the limit of five views below fails if all of its tiles
    // are kept.
    const double viewBytes = 4 * kArea.width() * kArea.height() * pixelsPerUnit * pixelsPerUnit;
    const double mostScroll = 40 * 120 - kArea.height();

    double scroll = 0;
    for (int game = 0; game < 40; ++game) {
        // `scrollBy` takes a distance and not a place, so what is scrolled already is taken off.
        // The place is held to the furthest the page can go, as `scroll` must agree with the view
        // for the points below to be right.
        view.scrollBy(std::min(120.0 * game, mostScroll) - scroll);
        scroll = std::min(120.0 * game, mostScroll);
        settle();
        // This is 40 until the page can scroll no further. For game 39 the scroll stops at 4,600
        // instead of 4,680, so that game's box begins 80 lower, at 120.
        const double top = kArea.yMin + 120 * game - scroll;
        // The three points are on the icon, on the box below its texts, and in the gap of 20
        // between two boxes where the body's grey shows.
        EXPECT_THAT(pixel({kArea.xMin + 20, top + 20}), LooksLike(kGreen)) << game;
        EXPECT_THAT(pixel({kArea.xMin + 200, top + 90}), LooksLike(colourOf(game))) << game;
        EXPECT_THAT(pixel({kArea.xMin + 200, top + 110}), LooksLike(Color{128, 128, 128})) << game;
        EXPECT_LE(display().graphics().textureMemoryUsed() - texturesBefore, 5 * viewBytes) << game;
    }
    // The view is at the end of the page here, yet the texts of its first game are there too: the
    // texts come for the whole page, and the pixels for a band of it.
    EXPECT_THAT(texts(), testing::Contains("Game 39"));
    EXPECT_THAT(texts(), testing::Contains("What game 0 is about."));

    // A scroll does not wait for the pixels: where none have come yet, the page's background shows.
    view.scrollBy(-mostScroll);
    // One step after the jump the new tiles cannot have come, and the old ones are of the other
    // end of the page. The grey of the body has to stand in for them.
    engine().step();
    EXPECT_THAT(pixel({kArea.xMin + 200, kArea.yMin + 90}), LooksLike(Color{128, 128, 128}));
    settle();
    EXPECT_THAT(pixel({kArea.xMin + 200, kArea.yMin + 90}), LooksLike(colourOf(0)));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WebView, AViewDrawnLargerIsPaintedAnewAndShowsWhatItHadUntilThen) {
    openLocal("<body style='margin:0;background:#00f'><div style='height:100px;background:#f00'></div>");
    auto& view = *find("webView");
    EXPECT_THAT(pixel({100, 90}), LooksLike(kRed));
    const std::size_t textures = display().graphics().textureMemoryUsed();
    // The red block is 100 high, so from here on it reaches down to 150 on the stage, and the
    // points at 140 and 160 are on either side of its edge. The first check comes before any step,
    // when the tiles that exist can at best be drawn larger; the checks after `step` and after
    // `settle` must look the same.
    view.xScale = view.yScale = 1.5;
    view.x = view.y = 0;
    EXPECT_THAT(pixel({100, 140}), LooksLike(kRed));
    engine().step();
    EXPECT_THAT(pixel({100, 140}), LooksLike(kRed));
    EXPECT_THAT(pixel({100, 160}), LooksLike(kBlue));
    settle();
    EXPECT_THAT(pixel({100, 140}), LooksLike(kRed));
    EXPECT_THAT(pixel({100, 160}), LooksLike(kBlue));
    // At 1.5 times the size in both directions the view has 2.25 times as many pixels, so more
    // than twice the memory shows that it was painted anew and not just stretched.
    EXPECT_GT(display().graphics().textureMemoryUsed(), 2 * textures);
}

TEST_F(WebView, APageIsPaintedAsTheDisplayDrawsItsShapesPicturesAndClips) {
    writeStripes(dataDirectory() / "stripes.png", {0xFFFF0000, 0xFF00FF00});
    Server server;
    server.answer("/stripes.png", {.body = readDocument("stripes.png")});
    server.answer("/",
                  {.body = R"(<body style='margin:0;background:#fff'><style>div{position:absolute}</style>
        <div style='left:10px;top:10px;width:60px;height:40px;background:#00f;border-radius:20px'></div>
        <div style='left:100px;top:10px;width:60px;height:40px;border:4px solid #f00;border-radius:10px'></div>
        <div style='left:200px;top:10px;width:100px;height:20px;background:url(stripes.png) repeat-x'></div>
        <div style='left:100px;top:80px;width:40px;height:40px;overflow:hidden'>
            <p style='margin:0;width:80px;height:80px;background:#0f0'></div>)"});
    open({.url = server.url("/")});
    // Takes a point of the page, which holds as long as the view is neither scrolled nor scaled.
    const auto at = [&](double x, double y) { return pixel({kArea.xMin + x, kArea.yMin + y}); };
    // The box begins at 10, 10 and its corner's circle has its centre at 30, 30 and a radius of
    // 20. This point is about 25 from the centre, so it is outside, while 40, 12 is past the curve
    // and inside the box.
    EXPECT_THAT(at(12, 12), LooksLike(kWhite)); // outside the rounded corner
    EXPECT_THAT(at(40, 12), LooksLike(kBlue));
    EXPECT_THAT(at(102, 30), LooksLike(kRed));
    EXPECT_THAT(at(130, 30), LooksLike(kWhite));
    // The picture is a red and a green stripe of 20 each, so it repeats every 40 from 200 on: 210
    // is in the first red, 230 in the green, and 250 in the red of the second copy.
    EXPECT_THAT(at(210, 20), LooksLike(kRed));
    EXPECT_THAT(at(230, 20), LooksLike(kGreen));
    EXPECT_THAT(at(250, 20), LooksLike(kRed)); // repeated
    EXPECT_THAT(at(120, 100), LooksLike(kGreen));
    EXPECT_THAT(at(150, 100), LooksLike(kWhite)); // clipped
    EXPECT_THAT(errors, IsEmpty());
}

// The page asks to be laid out 160 wide and the view has 320 units, so it is drawn at twice its
// size. The red box of 50 by 20 then covers 100 by 40 and ends at 140, 80, between the two points.
// Past it the stage's black shows, as the view was asked for without a background.
TEST_F(WebView, APageIsScaledToItsViewportAndMayLetTheStageThrough) {
    openLocal(R"(<meta name="viewport" content="width=160; user-scalable=0;"/>
                 <body style="margin:0"><div style="width:50;height:20;background:red"></div>)",
              {.hasBackground = false});
    EXPECT_THAT(pixel({138, 78}), LooksLike(kRed));
    EXPECT_THAT(pixel({142, 78}), LooksLike(kBlack));
}

// The same page is opened from the disk and from a server, with a sheet, a picture and links that
// point at files beside it, both by relative and by full address. If the sheet were read, the page
// would be hidden; if the picture were, it would cover the point that is checked for red.
TEST_F(WebView, APageReachesNoLocalFileButItself) {
    writeDocument("secret.html", "Secret");
    writeDocument("hide.css", "body { display: none }");
    const std::string folder = "file://" + dataDirectory().string();
    const std::string page = "<link rel=stylesheet href=hide.css><img src=red.png><img src='" + folder +
                             "/red.png'><p><a href=secret.html>a</a> <a href='" + folder +
                             "/secret.html'>b</a> <a href='?again'>c</a>";
    openLocal(page);
    EXPECT_THAT(pixel({55, 55}), testing::Not(LooksLike(kRed)));
    for (const std::string& link :
         {std::string("secret.html"), folder + "/secret.html", std::string("?again")})
        press("link:" + link);
    // The page is traced twice, once when it was opened and once for its link to itself with
    // another query, which is allowed.
    EXPECT_THAT(traced("page"), ElementsAre(EndsWith("page.html?123"), testing::HasSubstr("page.html")));

    Server server;
    server.answer("/", {.body = page});
    open({.url = server.url("/")});
    press("link:" + folder + "/secret.html");
    open({.url = folder + "/secret.html"});
    step();
    // Two come from the links of the local page, one from the link of the page off the server, and
    // one from opening the file's address directly. The link to the page itself adds none.
    EXPECT_EQ(errors, std::vector(4, LoadError::fileForbidden));
    EXPECT_FALSE(sees("Secret"));
}

// The table asks for 11 times 3,000,000, or 33 million, columns, which has to end in an error and
// not in a layout. Of the addresses, the one that climbs out of its base directory is forbidden
// and not missing, and an address that cannot be shown gives the same error whether it is opened
// directly or reached by a redirect.
TEST_F(WebView, EachFailureHasItsCode) {
    Server server;
    std::string wide = "<table><tr>";
    for (int i = 0; i < 11; ++i)
        wide += "<td colspan=3000000>Cell";
    server.answer("/wide", {.body = wide});
    server.answer("/mail", {.status = 302, .headers = {{"Location", "mailto:a@b.test"}}});
    const std::pair<WebViewOptions, LoadError> cases[] = {
        {{.url = "http://127.0.0.1:1/"}, LoadError::noConnection},
        {{.url = server.url("/missing")}, LoadError::badResponse},
        {{.url = server.url("/wide")}, LoadError::badResponse},
        {{.url = "mailto:a@b.test"}, LoadError::unsupportedUrl},
        {{.url = server.url("/mail")}, LoadError::unsupportedUrl},
        {{.url = "none.html", .baseDirectory = Directory::temporary}, LoadError::fileMissing},
        {{.url = "../up.html", .baseDirectory = Directory::temporary}, LoadError::fileForbidden},
    };
    for (const auto& [options, error] : cases) {
        open(options);
        step();
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(error)) << options.url;
    }

    // The server never answers this address, so the first link is still loading when the second is
    // pressed. The first must end as cancelled, once, and the second must report nothing.
    server.stall("/slow");
    openLocal("<a href='" + server.url("/slow") + "'>slow</a> <a href='?again'>again</a>");
    press("link:" + server.url("/slow"));
    press("link:?again");
    step();
    EXPECT_THAT(errors, ElementsAre(LoadError::cancelled));
}

TEST_F(WebView, ThePopupIsReplacedByTheNextAndClosesOnBackOnlyWhenAsked) {
    WebViews& views = services().webViews;
    openLocal("First");
    // Without `autoCancel` the back key leaves the pop-up where it is.
    back();
    EXPECT_TRUE(views.isWebPopupShown());
    openLocal("Second", {.autoCancel = true});
    EXPECT_THAT(texts(), ElementsAre("Second"));
    back();
    EXPECT_THAT(texts(), IsEmpty());

    views.showWebPopup(*this, {.area = kArea,
                               .url = "my page.html",
                               .baseDirectory = Directory::documents,
                               .urlRequest = [&](const UrlRequest&) {
                                   // The pop-up is closed from within its own callback, which then
                                   // still allows the load. Nothing may be shown or loaded after
                                   // that, so the trace keeps just the two pages from before.
                                   views.cancelWebPopup();
                                   return true;
                               }});
    settle();
    EXPECT_FALSE(views.isWebPopupShown());
    EXPECT_EQ(traced("page").size(), 2u);
}

/// A page that keeps litehtml busy for good: CSS tables nested deep multiply its cost.
std::string endlessPage() {
    // Tests use this page to have a renderer at work for as long as they need it. It is ended by a
    // signal, by a deadline or by its page being closed.
    std::string page;
    for (int i = 0; i < 20; ++i)
        page += "<div style=display:table><div style=display:table-cell>";
    return page + "Fish";
}

/// A page that takes a renderer far more memory than the others here.
std::string largePage() {
    std::string page;
    // At seven bytes a paragraph this makes about 36,600 of them.
    while (page.size() < 250 * 1024)
        page += "<p>fish";
    return page;
}

// Signal 0 is never delivered; `kill` merely checks whether the process exists. One that has ended
// but was not waited for still does, so this is true only after the game has also collected its
// renderer. An error other than ESRCH, such as missing permission, means that there is a process.
bool isGone(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

TEST_F(WebView, ARendererThatFailsFailsItsPageOnceAndTheNextPageShows) {
    desktop::PageRenderers& renderers = host().desktopServices().webViews.renderers();
    // `limit` runs once the first page is shown and before the bad one is asked for, and `spoil`
    // once the renderer works on the bad page. A case uses one of the two and leaves the other
    // empty.
    const struct {
        const char* ending;
        std::string page;
        std::function<void(pid_t)> spoil; ///< once the renderer is laying the page out
        std::function<void()> limit;      ///< before
    } cases[] = {
        {"it was ended from outside", endlessPage(), [](pid_t pid) { ::kill(pid, SIGKILL); }, [] {}},
        {"it has ended", endlessPage(), [](pid_t pid) { ::kill(pid, SIGSEGV); }, [] {}},
        {"it passed its deadline", endlessPage(), [](pid_t) {}, [&] { renderers.deadline = 300ms; }},
        // Only once the page is in the renderer, which may hold more than that from the page before.
        {"it passed its memory cap", largePage(), [&](pid_t) { renderers.memoryCap = 64u << 20; }, [] {}},
    };
    for (const auto& [ending, page, spoil, limit] : cases) {
        Server server;
        server.answer("/", {.body = "<body style='margin:0;background:#00f'><a href=bad>Bad</a>"});
        // A page that took a renderer down is remembered by its address and text, and a server may get the
        // port of the one before it.
        server.answer("/bad", {.body = page + "<!-- " + ending + " -->"});
        server.answer("/good", {.body = "Fish"});
        open({.url = server.url("/")});
        // The first page has settled under the normal limits, so it cannot be the one that fails;
        // the case's own limit is set after it.
        renderers.deadline = desktop::kLayoutDeadline;
        renderers.memoryCap = desktop::kRendererMemoryCap;
        limit();

        press("link:bad");
        const pid_t renderer = busyRenderer();
        spoil(renderer);
        // The page never finishes by itself, so settling here means that the failure has been
        // reported.
        settle();
        EXPECT_TRUE(isGone(renderer)) << ending;
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(LoadError::badResponse)) << ending;
        EXPECT_TRUE(printed(std::string("A page renderer was ended: ") + ending)) << ending;
        // The page that was shown stays.
        EXPECT_THAT(texts(), ElementsAre("Bad")) << ending;
        EXPECT_THAT(pixel({355, 235}), LooksLike(kBlue)) << ending;

        // The limits go back before the good page is opened, or a short deadline or a small cap
        // could end its renderer as well.
        renderers.deadline = desktop::kLayoutDeadline;
        renderers.memoryCap = desktop::kRendererMemoryCap;
        // The errors were emptied above, so a second report of the same failure would come in
        // during this second and be found by the check for no errors below.
        wait(1s);
        open({.url = server.url("/good")});
        EXPECT_THAT(texts(), ElementsAre("Fish")) << ending;
        EXPECT_THAT(errors, IsEmpty()) << ending;
        // The next case looks for its own ending, and lines of this one must not be taken for it.
        console.clear();
    }
}

TEST_F(WebView, APageWhoseRendererIsEndedFromOutsideIsLaidOutAgainWhenItComesAgain) {
    // As the kernel ends a process when memory runs short, and as a page ends it by a fault.
    for (const auto& [signal, isLaidOutAgain] : {std::pair(SIGKILL, true), std::pair(SIGSEGV, false)}) {
        // Each signal has a page with an address of its own, so that what is remembered of one
        // cannot decide the other.
        const std::string name = fmt::format("endless{}.html", signal);
        writeDocument(name, endlessPage());
        const WebViewOptions options{.url = name, .baseDirectory = Directory::documents};
        show(options);
        ::kill(busyRenderer(), signal);
        settle();
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(LoadError::badResponse)) << signal;

        show(options);
        desktop::PageRenderers& renderers = host().desktopServices().webViews.renderers();
        // The loop ends either way: the page reaches a renderer again, or it is refused with an
        // error because it is remembered. The two checks after it make sure that exactly one of
        // these happened, and that it is the one expected of the signal.
        while (!renderers.busyRenderer() && errors.empty()) {
            engine().network.waitForTransfers();
            engine().step();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(renderers.busyRenderer().has_value(), isLaidOutAgain) << signal;
        EXPECT_EQ(errors.empty(), isLaidOutAgain) << signal;
        // In the first case the page is being laid out again and would go on until its deadline,
        // so it is closed before the next signal's turn.
        services().webViews.cancelWebPopup();
        settle();
        errors.clear();
    }
}

TEST_F(WebView, ARendererSaysAtMostSixteenKilobytesOfAPageToTheConsole) {
    desktop::PageRenderers& renderers = host().desktopServices().webViews.renderers();
    renderers.program = dataDirectory() / "renderer";
    renderers.deadline = 500ms;
    // The script says hello as a renderer does, waits for the first bytes of the page, writes a
    // million bytes to its error output, and then sleeps past the deadline of half a second. The
    // hello has to come first, as the game sends no page to a renderer that is not ready.
    writeDocument("renderer",
                  "#!/bin/sh\nprintf '\\006\\000\\000\\000H\\001\\000\\000\\000\\000'\n"
                  "head -c 4 >/dev/null\nyes 'a line of the renderer' | head -c 1000000 >&2\nsleep 9\n");
    std::filesystem::permissions(renderers.program, std::filesystem::perms::owner_all);
    openLocal("Fish");
    const auto lines = std::ranges::count(console, "a line of the renderer");
    // A line takes 23 bytes with its line break, so about 700 of them fit into 16 kilobytes. The
    // lower bound makes sure that the output is cut at the limit and not dropped altogether, and a
    // single notice may say that it was cut.
    EXPECT_GT(lines, 600);
    EXPECT_LE(lines * std::string_view("a line of the renderer\n").size(),
              desktop::PageRenderers::kMostErrorBytes);
    EXPECT_EQ(
        std::ranges::count_if(console, [](const std::string& line) { return line.ends_with("was cut."); }),
        1);
    EXPECT_THAT(errors, ElementsAre(LoadError::badResponse));
}

TEST_F(WebView, APageThatCrashesOrFreezesLitehtmlFailsOnceAndTheNextPageShows) {
    desktop::PageRenderers& renderers = host().desktopServices().webViews.renderers();
    renderers.deadline = 500ms;
    // The page has no q, so the selector matches nothing, but finding that out is dear. A matcher
    // that tries every earlier p and for each looks for a q before it makes about 2,000 cubed
    // divided by 6, or 1.3 billion, checks.
    std::string sibling = "<style>q ~ p ~ p {}</style>";
    for (int i = 0; i < 2000; ++i)
        sibling += "<p>";
    const struct {
        std::string page;
        const char* ending;
    } cases[] = {
        {endlessPage(), "it passed its deadline"},
        {sibling, "it passed its deadline"},
    };
    for (const auto& [page, ending] : cases) {
        Server server;
        server.answer("/", {.body = page});
        server.answer("/good", {.body = "Fish"});
        open({.url = server.url("/")});
        step();
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(LoadError::badResponse)) << page;
        EXPECT_TRUE(printed(std::string("A page renderer was ended: ") + ending)) << page;
        console.clear();

        open({.url = server.url("/good")});
        EXPECT_THAT(texts(), ElementsAre("Fish")) << page;
        EXPECT_THAT(std::exchange(errors, {}), IsEmpty()) << page;
    }
}

/// The game's own resident memory, and how far it rose above where it was when the count began. Where the
/// system lets the high-water mark be reset, that is the highest; otherwise the highest at a step's end.
class RisingMemory {
public:
    explicit RisingMemory(Rig& rig) {
        // Writing 5 to this file makes Linux set the high-water mark back to the present size. The
        // flush has to happen inside the expression: without it the write would come when the
        // stream is destroyed, after its state was read, and a refusal would go unseen.
        isMarked_ = static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5" << std::flush);
        start_ = peak_ = read("VmRSS:");
        // The listener keeps the address of this object, so the object must stay where it is, and
        // the game must not step once it is gone.
        rig.runtime().bus.addEventListener(
            kFrameEvent, rig, [this](const FrameEvent&) { peak_ = std::max(peak_, read("VmRSS:")); });
    }

    // The peak starts at the same value as the start and never falls, so the difference cannot go
    // below zero. Without the reset the system's mark would include what earlier games used, so it
    // counts as nothing then.
    std::size_t rise() const { return std::max(isMarked_ ? read("VmHWM:") : 0, peak_) - start_; }

private:
    static std::size_t read(std::string_view field) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            // The file gives the sizes in kB, as a number after some blanks with the unit behind
            // it; `stoull` skips the blanks and stops at the unit. A field that is not there reads
            // as 0.
            if (line.starts_with(field))
                return std::stoull(line.substr(field.size())) * 1024;
        }
        return 0;
    }

    bool isMarked_ = false;
    std::size_t start_ = 0;
    std::size_t peak_ = 0;
};

TEST(WebViewCost, WhateverAPageDrawsTheGameHoldsAFewViewsOfIt) {
    // Both limits are what a page may cost beyond a plain one, not in all, so the cost of the game
    // and of the process itself does not count.
    constexpr std::size_t kMostRise = 160u << 20;
    constexpr auto kMostTime = 4s;
    const auto repeated = [](std::string_view text, int times) {
        std::string repeated;
        for (int i = 0; i < times; ++i)
            repeated += text;
        return repeated;
    };
    std::string pictures;
    for (int picture = 0; picture < 12; ++picture)
        pictures += fmt::format("<img src=p{}.png width=100 height=100>", picture);
    const std::string words = "<style>i{position:absolute;top:0;left:0;font-size:199px}</style>";
    const struct {
        const char* what;
        std::string page;
        bool isFromStandIn = false; ///< which answers as large an answer as a request of the view's allows
    } cases[] = {
        // The first run of a process loads what the network and the drawing need.
        {"a plain page, once to warm up", "<p>Fish"},
        {"a plain page", "<p>Fish"},
        {"2,000 boxes of a picture of a pixel, repeated",
         "<style>b{position:absolute;top:0;left:0;width:480px;height:276px;background:url(dot.png)}</style>" +
             repeated("<b></b>", 2000)},
        {"2,000 words at 199 pixels", words + repeated("<i>W</i>", 2000)},
        {"8,000 words at 199 pixels", words + repeated("<i>W</i>", 8000)},
        {"12 pictures of 4096 by 4096", pictures},
        {"the largest answer", "<p>Fish", true},
    };

    Server server;
    {
        // The files are made with a rig of their own, which is gone before anything is measured.
        // The server is declared outside the block and keeps their contents.
        Rig files;
        writeStripes(files.dataDirectory() / "dot.png", {0xFF2040C0}, 1);
        server.answer("/dot.png", {.body = files.readDocument("dot.png")});
        // At one byte a pixel each of these takes 16 MiB here, but decoded to four bytes a pixel
        // it is 64 MiB, and the twelve together are 768 MiB. Held all at once in the game they
        // would go far past the limit of 160 MiB.
        for (int picture = 0; picture < 12; ++picture) {
            const desktop::SdlPtr<SDL_Surface> huge{
                SDL_CreateRGBSurfaceWithFormat(0, 4096, 4096, 8, SDL_PIXELFORMAT_INDEX8)};
            const SDL_Color colour{static_cast<Uint8>(20 * picture), 0, 0, 255};
            SDL_SetPaletteColors(huge->format->palette, &colour, 0, 1);
            const auto path = files.dataDirectory() / "huge.png";
            ASSERT_EQ(IMG_SavePNG(huge.get(), path.c_str()), 0);
            server.answer(fmt::format("/p{}.png", picture), {.body = files.readDocument("huge.png")});
        }
    }

    // The rise and the time of the plain page, against which the pages after it are held.
    std::optional<std::pair<std::size_t, Millis>> plain;
    for (const auto& [what, page, isFromStandIn] : cases) {
        Rig game;
        server.answer("/", {.body = page});
        desktop::PageRenderers& renderers = game.host().desktopServices().webViews.renderers();
        if (isFromStandIn) {
            const std::size_t largest = desktop::largestAnswer(
                desktop::TileGrid({.view = kArea.size(), .pixelScale = 1, .band = {0, 3 * kArea.height()}}));
            // A message begins with its length in four bytes, which counts the byte for its kind
            // and what follows.
            const auto length = static_cast<std::uint32_t>(largest);
            renderers.program = game.dataDirectory() / "renderer";
            // After the hello and the first bytes of the page, the script writes the length as
            // four octal escapes, lowest byte first, then the kind and as many zeros as are left.
            // A length of 1,000 would be \350\003\000\000. The kind is one of the bytes counted,
            // so the zeros are one fewer than the length.
            game.writeDocument(
                "renderer", fmt::format("#!/bin/sh\nprintf '\\006\\000\\000\\000H\\001\\000\\000\\000\\000'\n"
                                        "head -c 4 >/dev/null\nprintf '\\{:03o}\\{:03o}\\{:03o}\\{:03o}A'\n"
                                        "head -c {} /dev/zero\nsleep 9\n",
                                        length & 0xFF, length >> 8 & 0xFF, length >> 16 & 0xFF, length >> 24,
                                        largest - 1));
            std::filesystem::permissions(renderers.program, std::filesystem::perms::owner_all);
        }
        // The renderer is started and ready before the count begins, so starting it is not charged
        // to the page.
        renderers.warmUp();
        game.settle();

        std::vector<LoadError> errors;
        const RisingMemory memory(game);
        const auto start = std::chrono::steady_clock::now();
        game.services().webViews.showWebPopup(
            game, {.area = kArea, .url = server.url("/"), .urlRequest = [&](const UrlRequest& request) {
                       if (request.errorCode)
                           errors.push_back(*request.errorCode);
                       return true;
                   }});
        game.settle();
        const auto time = std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - start);
        const std::size_t rise = memory.rise();
        // The addresses tell the first case from the second although their pages are the same
        // text. The first is just there to warm up and is compared with nothing; the second
        // becomes the measure.
        if (!plain && &page != &cases[0].page)
            plain.emplace(rise, time);
        std::cout << what << ": " << (rise >> 20) << " MiB, " << time.count() << " ms, "
                  << (errors.empty() ? "shown" : "failed") << std::endl;

        // A page may be shown or refused here, as long as it stays within the limits and a refusal
        // is told once.
        EXPECT_THAT(errors, testing::AnyOf(IsEmpty(), ElementsAre(LoadError::badResponse))) << what;
        if (plain) {
            EXPECT_LE(rise, plain->first + kMostRise) << what;
            EXPECT_LE(time, plain->second + kMostTime) << what;
        }
    }
}

// An answer with more links or missing pictures than the view takes is refused as a whole, so for
// this page to be shown the lists must have been cut before they were sent. None of the pictures
// is on the server. The first link must be among those kept.
TEST_F(WebView, APageOfMoreLinksAndPicturesThanTheViewTakesIsShownWithTheFirst) {
    Server server;
    std::string page;
    for (int link = 0; link < 2100; ++link)
        page += fmt::format("<a href=n{}>{} </a>", link, link);
    for (int picture = 0; picture < 300; ++picture)
        page += fmt::format("<img src=p{}.png width=1 height=1>", picture);
    server.answer("/", {.body = page});
    open({.url = server.url("/")});

    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(texts(), Not(IsEmpty()));
    press("link:n0");
    settle();
    EXPECT_THAT(asked, testing::Contains(server.url("/n0")));
}

TEST_F(WebView, ARendererHoldsOnlyItsPipesAndMayOnlyCompute) {
    // The program is asked to try for itself what it must not be able to do, and to print how each
    // attempt went.
    FILE* const check =
        ::popen((desktop::rendererBesideThisProgram().string() + " --check-sandbox").c_str(), "r");
    ASSERT_TRUE(check);
    std::string said(4096, '\0');
    // The string is cut to what was read, or the zeros behind it would make the comparison fail.
    said.resize(std::fread(said.data(), 1, said.size(), check));
    EXPECT_EQ(::pclose(check), 0) << said;
    EXPECT_EQ(said, "open a file: refused\nmake a socket: refused\nstart a program: refused\n"
                    "signal another process: refused\nread another descriptor: refused\n");

    // A renderer of the game's, as it serves a page.
    writeDocument("endless.html", endlessPage());
    show({.url = "endless.html", .baseDirectory = Directory::documents});
    const pid_t renderer = busyRenderer();
    std::vector<std::string> descriptors;
    for (const auto& entry : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", renderer)))
        descriptors.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::ranges::sort(descriptors);
    EXPECT_THAT(descriptors, ElementsAre("0", "1", "2"));
    const std::string status = engine::readFile(fmt::format("/proc/{}/status", renderer)).value_or("");
    // In this file of Linux, 2 stands for a process whose system calls go through a filter.
    EXPECT_THAT(status, testing::HasSubstr("Seccomp:\t2"));
    EXPECT_FALSE(printed("without its sandbox"));
}

TEST_F(WebView, APageThatIsClosedHoldsUpNoOther) {
    writeDocument("endless.html", endlessPage());
    show({.url = "endless.html", .baseDirectory = Directory::documents});
    // The renderer must be at work on the page before the page is closed, as an idle one would
    // have no reason to be ended.
    const pid_t renderer = busyRenderer();
    services().webViews.cancelWebPopup();
    openLocal("Fish");
    // The endless page would have held its renderer until the deadline. The next page is shown
    // without that wait, and the closed page reports no error.
    EXPECT_TRUE(isGone(renderer));
    EXPECT_TRUE(printed("A page renderer was ended: its page is gone."));
    EXPECT_FALSE(printed("deadline"));
    EXPECT_THAT(texts(), ElementsAre("Fish"));
    EXPECT_THAT(errors, IsEmpty());
}

// The page has ten sheets that never arrive, and six requests for them are open at a time. If
// closing the page did not give those up, the next page, which is on the same host, would wait
// behind them.
TEST_F(WebView, APageThatIsClosedLeavesItsHostToTheNext) {
    Server server;
    std::string links;
    for (int number = 0; number < 10; ++number) {
        links += fmt::format("<link rel=stylesheet href=late{}.css>", number);
        server.stall(fmt::format("/late{}.css", number));
    }
    server.answer("/", {.body = links + "Late"});
    server.answer("/next", {.body = "<link rel=stylesheet href=look.css>Fish"});
    server.answer("/look.css", {.body = "body { margin: 0; background: #00f }"});
    const auto lateSheets = [&] {
        return std::ranges::count_if(
            server.requests(), [](const Received& request) { return request.path.starts_with("/late"); });
    };
    show({.url = server.url("/")});
    // The page is closed only when its requests have filled the host, or the next page would find
    // room anyway.
    ASSERT_TRUE(stepUntil([&] { return lateSheets() >= 6; }));

    services().webViews.cancelWebPopup();
    open({.url = server.url("/next")});
    EXPECT_THAT(texts(), ElementsAre("Fish"));
    EXPECT_THAT(pixel({355, 235}), LooksLike(kBlue));
    // The four sheets that were still waiting must not be asked for once their page is closed.
    EXPECT_EQ(lateSheets(), 6);
}

TEST_F(WebView, ASuspendedGameStopsItsRendererAndItsClock) {
    desktop::PageRenderers& renderers = host().desktopServices().webViews.renderers();
    renderers.deadline = 300ms;
    writeDocument("endless.html", endlessPage());
    show({.url = "endless.html", .baseDirectory = Directory::documents});
    const pid_t renderer = busyRenderer();
    engine().suspend();
    // This is twice the deadline, so if the time while suspended counted, the step after it would
    // end the renderer.
    std::this_thread::sleep_for(600ms);
    step();
    // The kernel shows the renderer as stopped and not as asleep, so it uses no processor time
    // while the game is away.
    EXPECT_THAT(engine::readFile(fmt::format("/proc/{}/status", renderer)).value_or(""),
                testing::HasSubstr("State:\tT (stopped)"));
    EXPECT_FALSE(printed("deadline"));

    // The clock goes on from here, and the page, which never finishes, now runs into its deadline
    // as usual.
    engine().resume();
    settle();
    step();
    EXPECT_TRUE(printed("A page renderer was ended: it passed its deadline."));
    EXPECT_THAT(errors, ElementsAre(LoadError::badResponse));
}

TEST_F(WebView, ARendererThatBreaksItsWordFailsItsPageOnce) {
    // Renderers of the tests' own, each of which says hello, reads a little of the page, and goes wrong.
    constexpr const char* kHello = R"(printf '\006\000\000\000H\001\000\000\000\000'; )";
    // Reading a few bytes makes the script wait until the game has sent its page, so that what
    // comes next goes wrong during a page and not before it.
    constexpr const char* kRead = "head -c 4 >/dev/null; ";
    // The scripts that sleep keep their output open, so the game cannot tell from its end that
    // something is wrong. The answer in the middle promises 64 bytes and brings one, and has to
    // wait for the deadline; the large one claims 2,147,483,647 and is refused for its length
    // alone.
    const struct {
        const char* breach;
        std::string script;
        std::string message;
        const char* ending; ///< as the console says it
    } cases[] = {
        {"an answer that cannot be read",
         std::string(kHello) + kRead + R"(printf '\002\000\000\000A\000'; sleep 9)",
         "The page cannot be shown.", "A message ends too early"},
        {"an answer that stops in the middle",
         std::string(kHello) + kRead + R"(printf '\100\000\000\000A'; sleep 9)", "The page cannot be shown.",
         "it passed its deadline"},
        {"an answer larger than its request allows",
         std::string(kHello) + kRead + R"(printf '\377\377\377\177A'; sleep 9)", "The page cannot be shown.",
         "its answer was too large"},
        {"a renderer that ends in the middle of a page", std::string(kHello) + kRead + "exit 1",
         "The page cannot be shown.", "it has ended"},
        {"a renderer that never gets ready", std::string(kRead) + "sleep 9",
         "The page cannot be shown. The page renderer ended before it was ready.", "it passed its deadline"},
        {"a renderer that ends before it is ready", "exit 127",
         "The page cannot be shown. The page renderer ended before it was ready.", "it has ended"},
    };
    for (const auto& [breach, script, message, ending] : cases) {
        // A new game for each case gives it an empty console and renderers that have not yet
        // started.
        Rig game;
        desktop::PageRenderers& renderers = game.host().desktopServices().webViews.renderers();
        renderers.program = game.dataDirectory() / "renderer";
        renderers.deadline = 300ms;
        game.writeDocument("renderer", "#!/bin/sh\n" + script + "\n");
        std::filesystem::permissions(renderers.program, std::filesystem::perms::owner_all);
        game.writeDocument("page.html", "Fish");
        std::vector<std::string> messages;
        game.services().webViews.showWebPopup(game, {.area = kArea,
                                                     .url = "page.html",
                                                     .baseDirectory = Directory::documents,
                                                     .urlRequest = [&](const UrlRequest& request) {
                                                         if (request.errorCode)
                                                             messages.push_back(request.errorMessage);
                                                         return true;
                                                     }});
        game.settle();
        // A second report of the same failure would come in during this second, and the list of
        // messages must still hold one.
        game.wait(1s);
        EXPECT_THAT(messages, ElementsAre(message)) << breach;
        EXPECT_FALSE(renderers.isBusy()) << breach;
        EXPECT_TRUE(game.printed(std::string("A page renderer was ended: ") + ending)) << breach;
    }
}

TEST_F(WebView, ARendererThatEndsWhileIdleIsStartedAgainOnlyForAPage) {
    desktop::PageRenderers& renderers = host().desktopServices().webViews.renderers();
    renderers.program = dataDirectory() / "renderer";
    const std::filesystem::path starts = dataDirectory() / "starts";
    // The script adds an empty line to a file each time it is started, says hello and ends at
    // once, so the file counts the starts.
    writeDocument(
        "renderer",
        fmt::format("#!/bin/sh\necho >>'{}'\nprintf '\\006\\000\\000\\000H\\001\\000\\000\\000\\000'\n",
                    starts.string()));
    std::filesystem::permissions(renderers.program, std::filesystem::perms::owner_all);
    renderers.warmUp();
    // The 50 steps take at least a tenth of a second, time in which a game that started its
    // renderer again at once would do so many times over.
    for (int i = 0; i < 50; ++i) {
        step();
        std::this_thread::sleep_for(2ms);
    }
    // One line break is one start: the one from `warmUp`.
    EXPECT_EQ(engine::readFile(starts).value_or(""), "\n");
}

TEST(WebViewRenderers, NoneOutlivesItsGame) {
    pid_t renderer = 0;
    {
        // The game is destroyed at the end of this block while its renderer is in the middle of a
        // page, and the check after the block finds the process ended and collected.
        Rig game;
        game.writeDocument("endless.html", endlessPage());
        game.services().webViews.showWebPopup(
            game, {.area = kArea, .url = "endless.html", .baseDirectory = Directory::documents});
        desktop::PageRenderers& renderers = game.host().desktopServices().webViews.renderers();
        while (!renderers.busyRenderer()) {
            game.engine().step();
            std::this_thread::sleep_for(1ms);
        }
        renderer = *renderers.busyRenderer();
    }
    EXPECT_TRUE(isGone(renderer));
}

TEST_F(WebView, ARendererThatCannotBeStartedFailsEveryPageAndIsToldOfOnce) {
    desktop::PageRenderers& renderers = host().desktopServices().webViews.renderers();
    renderers.program = dataDirectory() / "no-renderer";
    // The second page shows that the failure is reported to each page again, with the reason,
    // while the console has it once for both.
    for (int page = 0; page < 2; ++page)
        openLocal("Fish");
    step();
    const std::string why =
        "The page renderer cannot be started: " + renderers.program.string() + ": No such file or directory.";
    EXPECT_THAT(messages,
                ElementsAre("The page cannot be shown. " + why, "The page cannot be shown. " + why));
    EXPECT_EQ(std::ranges::count(console, why), 1);
    EXPECT_FALSE(sees("Fish"));
}

} // namespace
