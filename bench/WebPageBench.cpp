#include "engine/services/Services.h"
#include "engine/services/WebViews.h"
#include "support/Rig.h"
#include "support/Server.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

using namespace engine;

constexpr std::size_t kSheetSize = 20 * 1024;

/// A style sheet of about 20 KB of plain rules.
std::string sheet(int number) {
    std::string text;
    for (int rule = 0; text.size() < kSheetSize; ++rule)
        text += fmt::format(".s{}r{} p, div.s{} > span {{ color: #{:06x}; margin: {}px 2px }}\n", number,
                            rule, rule, (number * 7919 + rule) & 0xFFFFFF, rule % 9);
    return text;
}

/// Opens the server's page in a web view and waits until it has settled, once for each iteration.
void openUntilSettled(benchmark::State& state, const support::Server& server) {
    support::Rig rig;
    for (auto _ : state) {
        rig.services().webViews.showWebPopup(rig, {.area = {0, 0, 320, 480}, .url = server.url("/")});
        rig.settle();
    }
}

/// A web view that opens a page linking `count` such sheets, all answered in the same step. Where
/// `isOneBroken`, the last holds a media list that litehtml cannot read, so that it has to be left out.
void styledPage(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const bool isOneBroken = state.range(1) != 0;
    support::Server server;
    std::string page;
    for (int number = 0; number < count; ++number) {
        const std::string name = fmt::format("/s{}.css", number);
        page += fmt::format("<link rel=stylesheet href={}>", name.substr(1));
        std::string text = sheet(number);
        if (isOneBroken && number == count - 1)
            text += "@media (,min-width: 100px) { p { color: red } }";
        server.answer(name, {.body = text});
    }
    server.answer("/", {.body = page + "<p class=s0r1>Fish</p><div class=s1><span>and chips</span></div>"});

    openUntilSettled(state, server);
}

/// A web view that opens a page linking one sheet of 100 KB of imports of one other sheet. Where `isBroken`,
/// each import's media list is one that litehtml cannot read, so that every import has to be refused.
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

/// A web view that opens a page with one of the faults that litehtml would hang on, read as a browser reads
/// it, or the same page without it, of the same size: 24 levels of custom properties that each use the one
/// below twice, or the one below and the first; 100 items numbered in Roman from 2,000,000,000, or from
/// 2,000; a sheet of 20 KB whose last comment is never closed, or is.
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
    } else {
        page = "<link rel=stylesheet href=s.css>";
        server.answer("/s.css", {.body = sheet(0) + (isDamaged ? "/* a note" : "/* a note */")});
    }
    server.answer("/", {.body = page + "<p class=s0r1>Fish</p>"});

    openUntilSettled(state, server);
}

BENCHMARK(damagedPage)
    ->Name("DamagedPage")
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(importingPage)->Name("ImportingPage")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(styledPage)
    ->Name("StyledPage")
    ->ArgsProduct({{16, 64}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
