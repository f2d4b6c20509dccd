#include "desktop/DesktopServices.h"
#include "desktop/Host.h"
#include "desktop/graphics/Fonts.h"
#include "desktop/web/PageRenderers.h"
#include "desktop/web/WebView.h"
#include "engine/display/Display.h"
#include "engine/runtime/Files.h"
#include "engine/services/Services.h"
#include "engine/services/WebViews.h"
#include "renderer/PageLayout.h"
#include "renderer/PagePainter.h"
#include "support/Rig.h"
#include "support/Server.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <thread>

namespace {

using namespace engine;

constexpr std::size_t kSheetSize = 20 * 1024;
/// A media list with a leading comma, on which litehtml would give up, and which stands as `not all`.
constexpr const char* kUnreadableRule = "@media (,min-width: 100px) { p { color: red } }";

/// A style sheet of about 20 KB of plain rules.
std::string sheet(int number) {
    std::string text;
    for (int rule = 0; text.size() < kSheetSize; ++rule)
        text += fmt::format(".s{}r{} p, div.s{} > span {{ color: #{:06x}; margin: {}px 2px }}\n", number,
                            rule, rule, (number * 7919 + rule) & 0xFFFFFF, rule % 9);
    return text;
}

/// Opens the server's page in a web view and waits until it has settled. Each iteration asks for the page
/// under an address of its own, so that its layout is a new one and not one that the rig's renderers
/// remember.
void openAnew(const benchmark::State& state, support::Rig& rig, const support::Server& server,
              const Bounds& area) {
    const std::string url = server.url(fmt::format("/?iteration={}", state.iterations()));
    rig.services().webViews.showWebPopup(rig, {.area = area, .url = url});
    rig.settle();
}

/// Opens the server's page anew once for each iteration.
void openUntilSettled(benchmark::State& state, const support::Server& server) {
    support::Rig rig;
    for (auto _ : state)
        openAnew(state, rig, server, {0, 0, 320, 480});
}

/// Makes the server's page one that links `count` such sheets. Where `isOneBroken`, the last holds a media
/// list that litehtml would give up on.
void serveStyledPage(support::Server& server, int count, bool isOneBroken) {
    std::string page;
    for (int number = 0; number < count; ++number) {
        const std::string name = fmt::format("/s{}.css", number);
        page += fmt::format("<link rel=stylesheet href={}>", name.substr(1));
        std::string text = sheet(number);
        if (isOneBroken && number == count - 1)
            text += kUnreadableRule;
        server.answer(name, {.body = text});
    }
    server.answer("/", {.body = page + "<p class=s0r1>Fish</p><div class=s1><span>and chips</span></div>"});
}

/// A web view that opens such a page, its sheets all answered in the same step.
void styledPage(benchmark::State& state) {
    support::Server server;
    serveStyledPage(server, static_cast<int>(state.range(0)), state.range(1) != 0);
    openUntilSettled(state, server);
}

/// A web view that opens a page linking 64 sheets from a server that it has not been to yet, and that holds
/// as many connections not yet accepted as the argument says, until it has settled.
void styledPageOfNewHost(benchmark::State& state) {
    support::Rig rig;
    std::optional<support::Server> server;
    for (auto _ : state) {
        state.PauseTiming();
        server.emplace(
            support::ServerOptions{.backlog = static_cast<int>(state.range(0)), .acceptTime = 1ms});
        serveStyledPage(*server, 64, false);
        state.ResumeTiming();
        openAnew(state, rig, *server, {0, 0, 320, 480});
    }
}

/// A web view that opens a page linking one sheet of 100 KB of imports of one other sheet. Where `isBroken`,
/// each import's media list is one that litehtml would give up on, so that no import applies.
void importingPage(benchmark::State& state) {
    const bool isBroken = state.range(0) != 0;
    support::Server server;
    std::string imports;
    while (imports.size() < 100 * 1024)
        imports += isBroken ? "@import url(g.css) (,x);\n" : "@import url(g.css) screen;\n";
    server.answer("/a.css", {.body = imports});
    server.answer("/g.css", {.body = sheet(0)});
    server.answer("/", {.body = "<link rel=stylesheet href=a.css><p class=s0r1>Fish</p>"});

    openUntilSettled(state, server);
}

/// A page as a web view has it once all that it refers to has arrived: the request for its layout, with the
/// pictures' bytes.
struct ArrivedPage {
    desktop::PageRequest request;

    /// Makes the request a new one, as the renderers remember the last few layouts by their requests: each
    /// iteration is to lay the page out, not to find it remembered.
    void renew() {
        const auto query = request.source.url.find('?');
        request.source.url =
            fmt::format("{}?iteration={}", request.source.url.substr(0, query), ++iteration_);
    }

    void addPicture(const std::string& url, const std::filesystem::path& file) {
        request.source.pictures[url] = readFile(support::sourceDirectory() / file).value_or("");
    }

    /// What the view does with the answer: a texture of each tile.
    static void show(std::vector<std::shared_ptr<Texture>>& textures, Display& display,
                     const desktop::PageAnswer& answer) {
        textures.clear();
        for (const desktop::PageTile& tile : answer.tiles)
            textures.push_back(
                display.graphics().newTexture(static_cast<int>(tile.pixels.size() / (4 * desktop::kTileRows)),
                                              desktop::kTileRows, tile.pixels));
    }

private:
    int iteration_ = 0;
};

/// A banner of the house ads: a picture of 320 by 50 in a link.
ArrivedPage banner() {
    ArrivedPage page;
    page.request = {.source = {.url = "http://site.test/banner.html",
                               .html =
                                   "<body style='margin:0'><a href='http://site.test/more-games.html'><img "
                                   "src='house-banner.png' width=320 height=50></a>"},
                    .view = {320, 50},
                    .band = {0, 150}};
    page.addPicture("http://site.test/house-banner.png", "examples/site/ads/house-banner.png");
    return page;
}

/// A page that fills the screen: 20 KB of HTML with 24 pictures, and a sheet of 20 KB.
ArrivedPage fullPage() {
    constexpr const char* kIcons[] = {"coin-reef", "lantern-deep", "sail-sprint"};
    ArrivedPage page;
    std::string html = "<link rel=stylesheet href=look.css><body class=s0>";
    for (int picture = 0; picture < 24; ++picture) {
        const std::string name = fmt::format("{}-{}.png", kIcons[picture % 3], picture);
        html +=
            fmt::format("<div class=s{0}><img src='{1}' width=64 height=64><p class=s0r{0}><b>Game {0}</b> "
                        "<a href='game{0}.html'>Play it</a></p></div>",
                        picture, name);
        page.addPicture("http://site.test/" + name,
                        fmt::format("examples/site/icons/{}.png", kIcons[picture % 3]));
    }
    for (int paragraph = 0; html.size() < 20 * 1024; ++paragraph)
        html += fmt::format("<p class=s0r{}>Fish swim <i>in</i> the sea, and the sea is wide and deep. <span>"
                            "Number {}</span></p>",
                            paragraph % 40, paragraph);
    page.request = {.source = {.url = "http://site.test/games.html",
                               .html = std::move(html),
                               .styleSheets = {{"http://site.test/look.css", sheet(0)}}},
                    .view = {320, 480},
                    .band = {0, 1440}};
    return page;
}

ArrivedPage arrivedPage(const benchmark::State& state) {
    return state.range(0) == 0 ? banner() : fullPage();
}

/// From a page whose all has arrived to the textures of its tiles, through a renderer started ahead, as a web
/// view has it, and in the step that shows it.
void shownThroughRenderer(benchmark::State& state) {
    ArrivedPage page = arrivedPage(state);
    support::Rig rig;
    desktop::PageRenderers& renderers = rig.host().desktopServices().webViews.renderers();
    std::vector<std::shared_ptr<Texture>> textures;
    const auto layOut = [&] {
        page.renew();
        renderers.layOut(rig, page.request, [&](desktop::PageRenderers::Result result) {
            if (!result.answer)
                throw std::runtime_error(result.failure);
            ArrivedPage::show(textures, rig.display(), *result.answer);
        });
        renderers.waitForLayouts();
        rig.step();
    };
    layOut(); // the first waits for the renderer to start
    for (auto _ : state)
        layOut();
}

/// The same, where the game lays the page out and paints it itself.
void shownInProcess(benchmark::State& state) {
    ArrivedPage page = arrivedPage(state);
    support::Rig rig;
    desktop::Fonts fonts;
    desktop::loadPageFonts(fonts);
    std::vector<std::shared_ptr<Texture>> textures;
    for (auto _ : state) {
        page.renew();
        ArrivedPage::show(textures, rig.display(),
                          desktop::paintPage(page.request, desktop::layOutPage(page.request, fonts), fonts));
        rig.step();
    }
}

/// The longest step of the game, a step every two milliseconds, while the full page is laid out and until the
/// step that shows it; or, without a page, of as many steps.
void longestStep(benchmark::State& state) {
    const bool hasPage = state.range(0) != 0;
    ArrivedPage page = fullPage();
    support::Rig rig;
    desktop::PageRenderers& renderers = rig.host().desktopServices().webViews.renderers();
    std::vector<std::shared_ptr<Texture>> textures;
    const auto step = [&rig] {
        const auto start = std::chrono::steady_clock::now();
        rig.engine().step(); // as the game steps, without waiting for the renderer as the rig does
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
        std::this_thread::sleep_for(2ms);
        return time.count();
    };
    /// Lays the page out and steps until it is shown: how many steps that took, and the longest.
    const auto layOutWhileStepping = [&] {
        bool isShown = false;
        page.renew();
        renderers.layOut(rig, page.request, [&](desktop::PageRenderers::Result result) {
            ArrivedPage::show(textures, rig.display(), *result.answer);
            isShown = true;
        });
        int steps = 0;
        double longest = 0;
        while (!isShown) {
            longest = std::max(longest, step());
            ++steps;
        }
        return std::pair(steps, longest);
    };
    layOutWhileStepping(); // with a renderer that starts
    const int steps = layOutWhileStepping().first;
    for (auto _ : state) {
        double longest = 0;
        if (hasPage) {
            longest = layOutWhileStepping().second;
        } else {
            for (int count = 0; count < steps; ++count)
                longest = std::max(longest, step());
        }
        state.SetIterationTime(longest);
    }
}

/// The longest step of a web view stepped every two milliseconds, as the game steps, while it scrolls a page
/// of 40 games from its top to its end in four seconds.
void longestScrollStep(benchmark::State& state) {
    support::Server server;
    std::string page = "<body style='margin:0;background:#182a68;color:#fff'>";
    for (int game = 0; game < 40; ++game)
        page += fmt::format("<div style='height:112px;margin:8px;background:#24408f;border-radius:14px'>"
                            "<img src=icon{}.png width=56 height=56 style='float:left;margin:6px'>"
                            "<h2>Game {}</h2><p>Light your way to the bottom of the sea, game {}.</p></div>",
                            game, game, game);
    server.answer("/", {.body = page});
    for (int game = 0; game < 40; ++game)
        server.answer(
            fmt::format("/icon{}.png", game),
            {.body =
                 readFile(support::sourceDirectory() / "examples/site/icons/coin-reef.png").value_or("")});
    support::Rig rig;
    for (auto _ : state) {
        openAnew(state, rig, server, {0, 0, 480, 320});
        auto* const view = dynamic_cast<desktop::WebView*>(rig.find("webView"));
        double longest = 0;
        for (int step = 0; step < 240; ++step) {
            view->scrollBy(5000.0 / 240);
            const auto start = std::chrono::steady_clock::now();
            rig.engine().network.waitForTransfers();
            rig.engine().step();
            const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
            longest = std::max(longest, time.count());
            std::this_thread::sleep_for(2ms);
        }
        state.SetIterationTime(longest);
        rig.services().webViews.cancelWebPopup();
        rig.settle();
    }
}

/// A web view that opens a page linking 63 sheets, each of which imports all 63, about 88 KB in all. Where
/// `isOneBroken`, the page links one more, with a media list that litehtml would give up on.
void crossImportingPage(benchmark::State& state) {
    constexpr int kCount = 63;
    const bool isOneBroken = state.range(0) != 0;
    support::Server server;
    std::string imports;
    for (int number = 0; number < kCount; ++number)
        imports += fmt::format("@import url(s{}.css);\n", number);
    std::string page;
    for (int number = 0; number < kCount; ++number) {
        page += fmt::format("<link rel=stylesheet href=s{}.css>", number);
        server.answer(fmt::format("/s{}.css", number), {.body = imports});
    }
    if (isOneBroken) {
        page += "<link rel=stylesheet href=broken.css>";
        server.answer("/broken.css", {.body = kUnreadableRule});
    }
    server.answer("/", {.body = page + "<p>Fish</p>"});

    openUntilSettled(state, server);
}

/// A web view that opens a page with one of the faults that litehtml would hang on, read as a browser reads
/// it, or the same page without it, of the same size: 24 levels of custom properties that each use the one
/// below twice, or the one below and the first; 100 items numbered in Roman from 2,000,000,000, or from
/// 2,000; a sheet of 20 KB whose last comment is never closed, or is; a sheet of 20 KB whose every rule is
/// within an @media that begins with a query that cannot be parsed, or with one that does not apply.
void damagedPage(benchmark::State& state) {
    const bool isDamaged = state.range(1) != 0;
    support::Server server;
    std::string page;
    if (state.range(0) == 0) {
        page = "<style>:root { --a0: x";
        for (int level = 1; level <= 24; ++level)
            page +=
                fmt::format("; --a{}: var(--a{}) var(--a{})", level, level - 1, isDamaged ? level - 1 : 0);
        page += "}</style>";
    } else if (state.range(0) == 1) {
        page = fmt::format("<ol start={} style=list-style-type:upper-roman>",
                           isDamaged ? "2000000000" : "0000002000");
        for (int item = 0; item < 100; ++item)
            page += "<li>x";
        page += "</ol>";
    } else if (state.range(0) == 2) {
        page = "<link rel=stylesheet href=s.css>";
        server.answer("/s.css", {.body = sheet(0) + (isDamaged ? "/* a note" : "/* a note */")});
    } else {
        std::string text;
        for (int rule = 0; text.size() < kSheetSize; ++rule)
            text += fmt::format("@media {}, screen {{ .s0r{} p {{ color: #{:06x} }} }}\n",
                                isDamaged ? "(,x)" : "print", rule, rule & 0xFFFFFF);
        page = "<link rel=stylesheet href=s.css>";
        server.answer("/s.css", {.body = text});
    }
    server.answer("/", {.body = page + "<p class=s0r1>Fish</p>"});

    openUntilSettled(state, server);
}

BENCHMARK(crossImportingPage)
    ->Name("CrossImportingPage")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(shownThroughRenderer)
    ->Name("PageShown/Renderer")
    ->ArgName("full")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(shownInProcess)
    ->Name("PageShown/InProcess")
    ->ArgName("full")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(longestStep)
    ->Name("LongestStep")
    ->ArgName("page")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

BENCHMARK(longestScrollStep)
    ->Name("LongestScrollStep")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

BENCHMARK(damagedPage)
    ->Name("DamagedPage")
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(importingPage)->Name("ImportingPage")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(styledPage)
    ->Name("StyledPage")
    ->ArgsProduct({{16, 64}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(styledPageOfNewHost)
    ->Name("StyledPageOfNewHost")
    ->ArgName("backlog")
    ->Arg(5)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
