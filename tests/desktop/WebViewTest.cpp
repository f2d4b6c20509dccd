#include "desktop/DesktopServices.h"
#include "desktop/Host.h"
#include "desktop/Pixels.h"
#include "engine/services/Services.h"
#include "engine/services/WebViews.h"
#include "support/Rig.h"
#include "support/Server.h"

#include <signal.h>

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

constexpr Bounds kArea{40, 40, 360, 240};

class WebView : public testing::Test, public Rig {
protected:
    WebView() { writeStripes(dataDirectory() / "red.png", {0xFFFF0000}); }

    /// Shows the pop-up with a listener that lets everything load but "game:" addresses.
    void show(WebViewOptions options) {
        options.area = kArea;
        options.urlRequest = [this](const UrlRequest& request) {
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
            engine().network.waitForTransfers();
            engine().step();
            std::this_thread::sleep_for(1ms);
        }
        return *renderers.busyRenderer();
    }

    /// Opens a page with the files beside it, served from their own folder, and waits until it has settled.
    void openServed(const std::string& folder, const std::string& page,
                    const std::map<std::string, std::string>& files) {
        Server server;
        server.answer(folder, {.body = page});
        for (const auto& [name, file] : files)
            server.answer(folder + name, {.body = file});
        open({.url = server.url(folder)});
        step();
    }

    void openLocal(const std::string& html, WebViewOptions options = {}) {
        writeDocument("my page.html", html);
        options.url = "my page.html?123";
        options.baseDirectory = Directory::documents;
        open(std::move(options));
    }

    std::vector<std::string> asked;
    std::vector<LoadError> errors;
    std::vector<std::string> messages; ///< of the errors
};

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
    EXPECT_THAT(pixel({138, 88}), LooksLike(kRed));
    EXPECT_THAT(pixel({355, 235}), LooksLike(kBlue));
    EXPECT_THAT(pixel({365, 235}), LooksLike(kBlack));

    press("link:game:close");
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
    const struct {
        std::string page;
        std::map<std::string, std::string> sheets;
    } cases[] = {
        // A query that cannot be parsed stands as `not all`, that query alone: the rest of its list, of its
        // sheet and of the page apply.
        {"<style>@media (,x) { " + red + " } " + blue + "</style>", {}},
        {"<style>@media (,x), screen { " + blue + " }</style>", {}},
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
    int site = 0;
    for (const auto& [page, sheets] : cases) {
        openServed(fmt::format("/media{}/", ++site), page + "<p>Fish", sheets);
        EXPECT_THAT(texts(), ElementsAre("Fish")) << page;
        EXPECT_THAT(pixel({355, 235}), LooksLike(kBlue)) << page;
        EXPECT_THAT(std::exchange(errors, {}), IsEmpty()) << page;
    }
}

TEST_F(WebView, APageIsShownWhateverMediaListsItsSheetsHave) {
    // Pages made at random of links and styles, and sheets of imports, rules and comments, each with a media
    // list that litehtml cannot read now and then, and sheets that arrive with the page's others or after
    // them. A browser shows every one.
    std::mt19937 random(7);
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };
    const auto media = [&] { return std::array{" (,x)", " screen", ""}[pick(3)]; };
    for (int site = 0; site < 200; ++site) {
        Server server;
        const int sheets = 1 + pick(6);
        for (int sheet = 0; sheet < sheets; ++sheet) {
            std::string text;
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
            const int choice = pick(9);
            if (choice < 4)
                page += fmt::format("<link rel=stylesheet href=s{}.css media='{}'>", pick(sheets), media());
            else if (choice < 8)
                page += fmt::format("<style>@import url(s{}.css){};</style>", pick(sheets), media());
            else
                page += "<style>@media (,x) { p { color: red } }</style>";
        }
        server.answer(fmt::format("/{}/", site), {.body = page + "<p>Fish"});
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
    const SDL_Color red{255, 0, 0, 255};
    SDL_SetPaletteColors(huge->format->palette, &red, 0, 1);
    ASSERT_EQ(IMG_SavePNG(huge.get(), (dataDirectory() / "huge.png").c_str()), 0);
    std::string chain = ":root { --a0: x";
    for (int level = 1; level <= 24; ++level)
        chain += fmt::format("; --a{}: var(--a{}) var(--a{})", level, level - 1, level - 1);
    chain += "; border-top: 4px solid var(--a24, #0f0) }";

    const struct {
        std::string page;
        std::map<std::string, std::string> files;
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
        for (const auto& [point, color] : pixels)
            EXPECT_THAT(pixel(point), LooksLike(color)) << page << " at " << point.x << ", " << point.y;
        EXPECT_THAT(std::exchange(errors, {}), IsEmpty()) << page;
    }
}

TEST_F(WebView, APageNestedDeepIsShownWhateverStackTheRendererIsGiven) {
    // The renderer, started with a stack of 256 KiB, which 512 levels of elements would overflow.
    desktop::PageRenderers& renderers = host().desktopServices().webViews.renderers();
    renderers.program = dataDirectory() / "renderer";
    writeDocument("renderer", "#!/bin/sh\nulimit -S -s 256\nexec '" +
                                  desktop::rendererBesideThisProgram().string() + "' \"$@\"\n");
    std::filesystem::permissions(renderers.program, std::filesystem::perms::owner_all);
    std::string page;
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
    tap({100, 290});
    drag({100, 230}, {100, 0}, 100ms);
    EXPECT_THAT(pixel({100, 185}), LooksLike(kRed));
    EXPECT_THAT(pixel({100, 238}), LooksLike(kBlue));
    EXPECT_THAT(pixel({100, 35}), LooksLike(kBlack));

    tap({100, 220});
    EXPECT_THAT(asked, ElementsAre(StartsWith("file:///"), "game:bottom"));
}

TEST_F(WebView, APageIsScaledToItsViewportAndMayLetTheStageThrough) {
    openLocal(R"(<meta name="viewport" content="width=160; user-scalable=0;"/>
                 <body style="margin:0"><div style="width:50;height:20;background:red"></div>)",
              {.hasBackground = false});
    EXPECT_THAT(pixel({138, 78}), LooksLike(kRed));
    EXPECT_THAT(pixel({142, 78}), LooksLike(kBlack));
}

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
    EXPECT_THAT(traced("page"), ElementsAre(EndsWith("page.html?123"), testing::HasSubstr("page.html")));

    Server server;
    server.answer("/", {.body = page});
    open({.url = server.url("/")});
    press("link:" + folder + "/secret.html");
    open({.url = folder + "/secret.html"});
    step();
    EXPECT_EQ(errors, std::vector(4, LoadError::fileForbidden));
    EXPECT_FALSE(sees("Secret"));
}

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
                                   views.cancelWebPopup();
                                   return true;
                               }});
    settle();
    EXPECT_FALSE(views.isWebPopupShown());
    EXPECT_EQ(traced("page").size(), 2u);
}

/// A page that keeps litehtml busy for good: CSS tables nested deep multiply its cost.
std::string endlessPage() {
    std::string page;
    for (int i = 0; i < 20; ++i)
        page += "<div style=display:table><div style=display:table-cell>";
    return page + "Fish";
}

/// A page that takes a renderer far more memory than the others here.
std::string largePage() {
    std::string page;
    while (page.size() < 250 * 1024)
        page += "<p>fish";
    return page;
}

bool isGone(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

TEST_F(WebView, ARendererThatFailsFailsItsPageOnceAndTheNextPageShows) {
    desktop::PageRenderers& renderers = host().desktopServices().webViews.renderers();
    const struct {
        const char* ending;
        std::string page;
        std::function<void(pid_t)> spoil; ///< once the renderer is laying the page out
        std::function<void()> limit;      ///< before
    } cases[] = {
        {"it has ended", endlessPage(), [](pid_t pid) { ::kill(pid, SIGKILL); }, [] {}},
        {"it passed its deadline", endlessPage(), [](pid_t) {}, [&] { renderers.deadline = 300ms; }},
        {"it passed its memory cap", largePage(), [](pid_t) {}, [&] { renderers.memoryCap = 64u << 20; }},
    };
    for (const auto& [ending, page, spoil, limit] : cases) {
        Server server;
        server.answer("/", {.body = "<body style='margin:0;background:#00f'><a href=bad>Bad</a>"});
        server.answer("/bad", {.body = page});
        server.answer("/good", {.body = "Fish"});
        open({.url = server.url("/")});
        renderers.deadline = desktop::kLayoutDeadline;
        renderers.memoryCap = desktop::kRendererMemoryCap;
        limit();

        press("link:bad");
        const pid_t renderer = busyRenderer();
        spoil(renderer);
        settle();
        EXPECT_TRUE(isGone(renderer)) << ending;
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(LoadError::badResponse)) << ending;
        EXPECT_TRUE(printed(std::string("A page renderer was ended: ") + ending)) << ending;
        // The page that was shown stays.
        EXPECT_THAT(texts(), ElementsAre("Bad")) << ending;
        EXPECT_THAT(pixel({355, 235}), LooksLike(kBlue)) << ending;

        renderers.deadline = desktop::kLayoutDeadline;
        renderers.memoryCap = desktop::kRendererMemoryCap;
        wait(1s);
        open({.url = server.url("/good")});
        EXPECT_THAT(texts(), ElementsAre("Fish")) << ending;
        EXPECT_THAT(errors, IsEmpty()) << ending;
        console.clear();
    }
}

TEST_F(WebView, APageThatCrashesOrFreezesLitehtmlFailsOnceAndTheNextPageShows) {
    desktop::PageRenderers& renderers = host().desktopServices().webViews.renderers();
    renderers.deadline = 500ms;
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

TEST_F(WebView, ARendererHoldsOnlyItsPipesAndMayOnlyCompute) {
    FILE* const check =
        ::popen((desktop::rendererBesideThisProgram().string() + " --check-sandbox").c_str(), "r");
    ASSERT_TRUE(check);
    std::string said(4096, '\0');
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
    std::ranges::sort(descriptors);
    EXPECT_THAT(descriptors, ElementsAre("0", "1", "2"));
    const std::string status = engine::readFile(fmt::format("/proc/{}/status", renderer)).value_or("");
    EXPECT_THAT(status, testing::HasSubstr("Seccomp:\t2"));
    EXPECT_FALSE(printed("without its sandbox"));
}

TEST_F(WebView, APageThatIsClosedHoldsUpNoOther) {
    writeDocument("endless.html", endlessPage());
    show({.url = "endless.html", .baseDirectory = Directory::documents});
    const pid_t renderer = busyRenderer();
    services().webViews.cancelWebPopup();
    openLocal("Fish");
    EXPECT_TRUE(isGone(renderer));
    EXPECT_TRUE(printed("A page renderer was ended: its page is gone."));
    EXPECT_FALSE(printed("deadline"));
    EXPECT_THAT(texts(), ElementsAre("Fish"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WebView, ASuspendedGameStopsItsRendererAndItsClock) {
    desktop::PageRenderers& renderers = host().desktopServices().webViews.renderers();
    renderers.deadline = 300ms;
    writeDocument("endless.html", endlessPage());
    show({.url = "endless.html", .baseDirectory = Directory::documents});
    const pid_t renderer = busyRenderer();
    engine().suspend();
    std::this_thread::sleep_for(600ms);
    step();
    EXPECT_THAT(engine::readFile(fmt::format("/proc/{}/status", renderer)).value_or(""),
                testing::HasSubstr("State:\tT (stopped)"));
    EXPECT_FALSE(printed("deadline"));

    engine().resume();
    settle();
    step();
    EXPECT_TRUE(printed("A page renderer was ended: it passed its deadline."));
    EXPECT_THAT(errors, ElementsAre(LoadError::badResponse));
}

TEST_F(WebView, ARendererThatBreaksItsWordFailsItsPageOnce) {
    // Renderers of the tests' own, each of which says hello, reads a little of the page, and goes wrong.
    constexpr const char* kHello = R"(printf '\006\000\000\000H\001\000\000\000\000'; )";
    constexpr const char* kRead = "head -c 4 >/dev/null; ";
    const struct {
        const char* breach;
        std::string script;
        std::string message;
    } cases[] = {
        {"an answer that cannot be read",
         std::string(kHello) + kRead + R"(printf '\002\000\000\000A\000'; sleep 9)",
         "The page cannot be shown."},
        {"an answer that stops in the middle",
         std::string(kHello) + kRead + R"(printf '\100\000\000\000A'; sleep 9)", "The page cannot be shown."},
        {"a renderer that ends in the middle of a page", std::string(kHello) + kRead + "exit 1",
         "The page cannot be shown."},
        {"a renderer that never gets ready", std::string(kRead) + "sleep 9",
         "The page cannot be shown. The page renderer ended before it was ready."},
        {"a renderer that ends before it is ready", "exit 127",
         "The page cannot be shown. The page renderer ended before it was ready."},
    };
    for (const auto& [breach, script, message] : cases) {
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
        game.wait(1s);
        EXPECT_THAT(messages, ElementsAre(message)) << breach;
        EXPECT_FALSE(renderers.isBusy()) << breach;
    }
}

TEST_F(WebView, ARendererThatEndsWhileIdleIsStartedAgainOnlyForAPage) {
    desktop::PageRenderers& renderers = host().desktopServices().webViews.renderers();
    renderers.program = dataDirectory() / "renderer";
    const std::filesystem::path starts = dataDirectory() / "starts";
    writeDocument(
        "renderer",
        fmt::format("#!/bin/sh\necho >>'{}'\nprintf '\\006\\000\\000\\000H\\001\\000\\000\\000\\000'\n",
                    starts.string()));
    std::filesystem::permissions(renderers.program, std::filesystem::perms::owner_all);
    renderers.warmUp();
    for (int i = 0; i < 50; ++i) {
        step();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(engine::readFile(starts).value_or(""), "\n");
}

TEST(WebViewRenderers, NoneOutlivesItsGame) {
    pid_t renderer = 0;
    {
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
