/*
 * Runs a script line by line against the rig: execute() looks a command up in the table that
 * commands() builds and lets it take its arguments. What the game does meanwhile gathers in the
 * rig's trace, which until() searches and flush() writes out, each with an index of its own.
 * flush() follows every command, drops the entries that both are done with and moves the indexes
 * back to match.
 */
#include "replay/Replay.h"

#include "engine/runtime/JsonData.h"
#include "replay/Arguments.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <sstream>

namespace replay {
namespace {

using namespace std::chrono_literals;
using engine::Error;

constexpr int kStepsOfPatience =
    static_cast<int>(std::chrono::seconds(10min).count()) * engine::kStepsPerSecond;

/// The rig hears more kinds than these.
bool isInTrace(std::string_view kind) {
    constexpr std::array kKinds{"scene",   "overlay", "sound", "alert",    "analytics",
                                "request", "open",    "store", "reminder", "vibrate"};
    return std::ranges::find(kKinds, kind) != kKinds.end();
}

/// A "reminder" line is one that is scheduled, not the cancelling that comes before each.
bool isInTrace(const support::Traced& entry) {
    return isInTrace(entry.kind) && !(entry.kind == "reminder" && entry.name == "cancelAll");
}

std::string traceLine(const support::Traced& entry) {
    // The name is dumped as JSON so that quotes in it are escaped. The data is JSON already and
    // goes in as it is, with "{}" in place of "null".
    return fmt::format(R"({{"t":{},"kind":"{}","name":{},"data":{}}})", std::llround(entry.time.count()),
                       entry.kind, engine::dumpJson(entry.name), entry.data == "null" ? "{}" : entry.data);
}

} // namespace

Replay::Replay(const ReplayOptions& options) : rig_(options.rig), monkey_(rig_, options.rig.seed) {
    rig_.build = options.build;
    if (!options.traceFile.empty())
        traceFile_.open(options.traceFile);
    // A stream that was never opened counts as good, so this passes when no trace was asked for.
    if (!traceFile_)
        throw Error("cannot write the trace to " + options.traceFile.string());
}

// Called while the members are still being initialised, so it may only build the table. The
// handlers capture this and run later, from execute().
std::map<std::string, Replay::Command> Replay::commands() {
    const auto press = [this](Arguments& given) {
        const std::string id = given.word();
        const int nth = given.isAtEnd() ? 1 : given.ordinal();
        // In the step in which its scene is entered, a button that fades in is still wholly transparent.
        if (!rig_.find(id, nth))
            rig_.step();
        rig_.press(id, nth);
    };
    const auto until = [this](Arguments& given) {
        const std::string kind = given.word();
        // The local name until hides the method, hence this->.
        this->until(kind, given.text());
    };
    // An entry without a second value is dropped once the game has quit. Commands that look for
    // something on the screen fail then, while "until" still runs, since its event may already be
    // in the trace.
    return {
        {"wait", {[this](Arguments& given) { rig_.wait(given.time()); }}},
        {"down", {[this](Arguments& given) { rig_.down(given.position()); }}},
        {"move", {[this](Arguments& given) { rig_.move(given.position()); }}},
        {"up", {[this](Arguments&) { rig_.up(); }}},
        {"tap", {[this](Arguments& given) { rig_.tap(given.position()); }}},
        {"back", {[this](Arguments&) { rig_.back(); }}},
        {"suspend", {[this](Arguments&) { rig_.engine().suspend(); }}},
        {"resume", {[this](Arguments&) { rig_.engine().resume(); }}},
        {"settle", {[this](Arguments&) { rig_.settle(); }}},
        {"monkey", {[this](Arguments& given) { monkey_.play(given.time()); }}},
        {"press", {press, AfterQuit::fails}},
        {"answer", {[this](Arguments& given) { rig_.answer(given.text()); }, AfterQuit::fails}},
        {"see", {[this](Arguments& given) { see(given.text()); }, AfterQuit::fails}},
        {"until", {until, AfterQuit::runs}},
        {"shot", {[this](Arguments& given) { rig_.screenshot(given.text()); }, AfterQuit::fails}},
    };
}

void Replay::run(const std::filesystem::path& script) {
    const auto text = engine::readFile(script);
    if (!text)
        throw Error("cannot read the script " + script.string());

    rig_.start();
    std::istringstream lines(*text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            execute(line);
        } catch (const std::exception& error) {
            // The trace and the console are written out before the error leaves, so they show what
            // led up to the failure.
            flush();
            throw Error(
                fmt::format("{}:{}: {}: {}", script.string(), number, Arguments(line).text(), error.what()));
        }
        flush();
    }
    // Ending the game may add to the trace, so it is flushed once more.
    rig_.engine().exit();
    flush();
    // A stream keeps its failed state, so one look at the end covers all the writes.
    if (!traceFile_)
        throw Error("the trace could not be written whole");
}

void Replay::execute(const std::string& line) {
    Arguments arguments(line);
    if (arguments.isAtEnd())
        return;
    const auto found = commands_.find(arguments.word());
    if (found == commands_.end())
        throw Error("there is no such command");

    const Command& command = found->second;
    if (command.afterQuit == AfterQuit::fails)
        expectRunning();
    // The arguments of a dropped command are not read, so they are not checked either.
    if (command.afterQuit == AfterQuit::runs || !rig_.runtime().isExitRequested()) {
        command.run(arguments);
        // Lets a comment follow: "wait 20 # a comment" passes and "wait 20 30" fails.
        arguments.expectEnd();
    }
}

void Replay::expectRunning() {
    if (rig_.runtime().isExitRequested())
        throw Error("the game has quit");
}

void Replay::see(const std::string& text) {
    if (const auto texts = rig_.texts(); std::ranges::find(texts, text) == texts.end())
        throw Error(fmt::format("the screen says: {}", fmt::join(texts, " | ")));
}

/// It counts steps, as the game's clock stands still while the game is suspended.
void Replay::until(const std::string& kind, const std::string& name) {
    if (!isInTrace(kind))
        throw Error("the trace has no such kind");
    // The trace is searched before the first step and before the check for a quit game, so an
    // event that an earlier command caused still counts.
    for (int steps = 0; !findInTrace(kind, name); ++steps) {
        if (steps == kStepsOfPatience)
            throw Error("that did not happen in ten minutes");
        expectRunning();
        rig_.step();
    }
}

bool Replay::findInTrace(const std::string& kind, const std::string& name) {
    while (searched_ < rig_.trace.size()) {
        // The index moves past every entry looked at, the match included. Waiting twice for the
        // same event therefore takes two of them, and one that was passed over is not found later.
        const support::Traced& entry = rig_.trace[searched_++];
        if (entry.kind == kind && entry.name == name && isInTrace(entry))
            return true;
    }
    return false;
}

void Replay::flush() {
    // The console is emptied as it is read, so no line is printed twice.
    for (const std::string& line : std::exchange(rig_.console, {}))
        std::cout << line << std::endl;
    for (; traceFile_.is_open() && written_ < rig_.trace.size(); ++written_) {
        if (isInTrace(rig_.trace[written_]))
            traceFile_ << traceLine(rig_.trace[written_]) << std::endl;
    }
    // What is written and searched is needed no more, and a long run would otherwise pile it up.
    const std::size_t done = std::min(searched_, traceFile_.is_open() ? written_ : rig_.trace.size());
    // With 10 entries written and 4 of them searched, 4 are erased; written_ becomes 6 and
    // searched_ 0.
    rig_.trace.erase(rig_.trace.begin(), rig_.trace.begin() + static_cast<std::ptrdiff_t>(done));
    searched_ -= done;
    // Without a trace file written_ stays 0 while entries are still erased, and min() keeps it
    // from wrapping below zero.
    written_ -= std::min(written_, done);
}

} // namespace replay
