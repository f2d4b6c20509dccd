/*
 * Drives a whole engine on an offscreen host, one step at a time. Waits, touches and settling all
 * come down to step, which counts the steps that the calendar clock is computed from. Input
 * helpers queue an event and step at once, so it has been delivered when they return. Lookups walk
 * the objects now shown, and presses turn what they find into taps. The state holds what outlives
 * a run, and the host, which restart replaces.
 */
#include "support/Rig.h"

#include "desktop/DesktopServices.h"
#include "desktop/Devices.h"
#include "desktop/Host.h"
#include "desktop/dialogs/WindowAlerts.h"
#include "desktop/web/WebView.h"
#include "engine/display/Text.h"
#include "engine/runtime/JsonData.h"

#include <fmt/format.h>

#include <thread>

namespace support {

using namespace engine;

namespace {

constexpr WallTime kFirstWallTime = std::chrono::sys_days(std::chrono::January / 15 / 2024) + 12h;

// Rounds up to whole steps: two and a half steps' worth of time gives 3. The tolerance comes off
// first, so that a time of exactly 3 steps with a tiny rounding error above it does not become 4.
int stepsIn(Millis time) {
    return static_cast<int>(std::ceil((time - kTimeTolerance) / kStepTime));
}

bool anyContains(const std::vector<std::string>& lines, std::string_view text) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

} // namespace

std::filesystem::path sourceDirectory() {
    // In a build tree the resources are a link into the source tree.
    return desktop::findResourceDirectory().parent_path();
}

// The host is declared last and so is destroyed first, while the fresh data directory that it may
// use still exists.
struct Rig::State {
    void beginRun(Rig& rig) {
        // A finger held down in the last run means nothing to the new engine.
        fingers.clear();
        host.emplace(desktop::HostOptions{
            .dataDirectory = options.dataDirectory,
            .device = options.customDevice.value_or(desktop::deviceNamed(options.device)),
            .content = options.content,
            .seed = options.seed,
            .console = [&rig](std::string_view line) { rig.console.emplace_back(line); },
            .wallClock = [this] { return wallTime(); },
            .isOffscreen = true,
        });
        Runtime& runtime = host->engine().runtime;
        // Each run has a new bus, so the trace listener has to be added again.
        runtime.bus.addEventListener(kTraceEvent, rig, [&rig, &runtime](const TraceEvent& event) {
            rig.trace.push_back(
                {runtime.now(), std::string(event.kind), std::string(event.name), dumpJson(event.data)});
        });
    }

    WallTime wallTime() const {
        // Computed from the total count and rounded once, so rounding errors do not add up.
        // Neither `steps` nor `skipped` is reset between runs, so the calendar goes on across a
        // restart.
        return kFirstWallTime + skipped + std::chrono::round<std::chrono::microseconds>(kStepTime * steps);
    }

    RigOptions options;
    std::optional<desktop::TemporaryDirectory> freshDirectory;
    std::chrono::seconds skipped{0};
    std::int64_t steps = 0; ///< of all runs
    std::map<TouchId, Point> fingers;
    std::optional<desktop::Host> host;
};

Rig::Rig(RigOptions options) : state_(std::make_unique<State>()) {
    if (options.dataDirectory.empty())
        options.dataDirectory = state_->freshDirectory.emplace().path();
    state_->options = std::move(options);
    state_->beginRun(*this);
}

Rig::~Rig() {
    expire();
    state_->host.reset();
}

desktop::Host& Rig::host() {
    return *state_->host;
}

Engine& Rig::engine() {
    return host().engine();
}

const Services& Rig::services() {
    return host().services();
}

void Rig::step(int count) {
    desktop::PageRenderers& renderers = host().desktopServices().webViews.renderers();
    for (int i = 0; i < count; ++i) {
        // On a virtual clock a layout takes no time, so that a run repeats whatever the renderer's pace.
        renderers.waitForLayouts();
        // Counted before the engine steps, so code that reads the calendar during the step already
        // sees the new time.
        ++state_->steps;
        engine().step();
    }
}

void Rig::wait(Millis time) {
    step(stepsIn(time));
}

void Rig::settle() {
    const desktop::PageRenderers& renderers = host().desktopServices().webViews.renderers();
    const auto isUploading = [this] {
        return std::ranges::any_of(shownObjects(), [](const DisplayObject* object) {
            const auto* const view = dynamic_cast<const desktop::WebView*>(object);
            return view && view->isUploading();
        });
    };
    // An answer may lead to further requests or layouts, so the checks come after each step, not
    // before. A suspended engine ends the loop after one step, whatever is still in flight.
    do {
        engine().network.waitForTransfers();
        step();
    } while ((engine().network.isBusy() || renderers.isBusy() || isUploading()) && !engine().isSuspended());
}

bool Rig::stepUntil(const std::function<bool()>& isDone) {
    // The limit is in real time, because the virtual clock says nothing about work outside the
    // engine. A condition that already holds takes no step.
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        step();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void Rig::skipWallTime(std::chrono::seconds time) {
    state_->skipped += time;
}

void Rig::down(Point position, TouchId id) {
    // The assignment both sends the position and remembers it, as up and cancel take no position
    // and use the last one.
    engine().queueInput(TouchInput{TouchPhase::began, state_->fingers[id] = position, id});
    step();
}

void Rig::move(Point position, TouchId id) {
    engine().queueInput(TouchInput{TouchPhase::moved, state_->fingers[id] = position, id});
    step();
}

void Rig::up(TouchId id) {
    // The map makes a default point for an id that was never put down. The entry stays after the
    // finger is lifted.
    engine().queueInput(TouchInput{TouchPhase::ended, state_->fingers[id], id});
    step();
}

void Rig::cancel(TouchId id) {
    engine().queueInput(TouchInput{TouchPhase::cancelled, state_->fingers[id], id});
    step();
}

void Rig::tap(Point position) {
    down(position);
    up();
}

void Rig::drag(Point from, Point to, Millis time) {
    down(from);
    // At least one move, so that even a drag of zero time reaches its goal.
    const int moves = std::max(stepsIn(time), 1);
    for (int i = 1; i <= moves; ++i)
        move(from + (to - from) * i / moves);
    up();
}

void Rig::back() {
    // Both halves of the key press arrive in the same step.
    engine().queueInput(KeyEvent{Key::back, KeyPhase::down});
    engine().queueInput(KeyEvent{Key::back, KeyPhase::up});
    step();
}

std::vector<DisplayObject*> Rig::shownObjects() {
    std::vector<DisplayObject*> shown;
    // The native layer comes second because it is drawn over the stage.
    for (Group* layer : {&display().stage(), &display().nativeLayer()})
        for (DisplayObject* object : layer->descendants())
            if (object->isShown())
                shown.push_back(object);
    return shown;
}

DisplayObject* Rig::find(std::string_view id, int nth) {
    for (DisplayObject* object : shownObjects())
        if (object->id == id && --nth == 0)
            return object;
    return nullptr;
}

void Rig::press(std::string_view id, int nth) {
    const DisplayObject* object = find(id, nth);
    if (!object)
        throw Error(
            fmt::format("Rig: no \"{}\" is shown; the screen says: {}", id, fmt::join(texts(), " | ")));
    tap(object->contentBounds().center());
}

void Rig::answer(std::string_view label) {
    press(desktop::WindowAlerts::buttonId(label));
}

std::vector<std::string> Rig::texts() {
    std::vector<std::string> said;
    for (const DisplayObject* object : shownObjects()) {
        if (const auto* text = dynamic_cast<const Text*>(object))
            said.push_back(text->text());
        else if (const auto* view = dynamic_cast<const desktop::WebView*>(object))
            for (auto& [pageText, place] : view->texts())
                said.push_back(std::move(pageText));
    }
    return said;
}

bool Rig::sees(std::string_view text) {
    // The words must lie within a single text; a phrase split over two is not found.
    return anyContains(texts(), text);
}

bool Rig::printed(std::string_view text) const {
    return anyContains(console, text);
}

std::vector<std::string> Rig::traced(std::string_view kind) const {
    std::vector<std::string> names;
    for (const Traced& entry : trace)
        if (entry.kind == kind)
            names.push_back(entry.name);
    return names;
}

Color Rig::pixel(Point position) {
    return host().drawAndRead(position);
}

void Rig::screenshot(const std::filesystem::path& png) {
    host().draw();
    host().window().savePng(png);
}

const std::filesystem::path& Rig::dataDirectory() const {
    return state_->options.dataDirectory;
}

std::string Rig::readDocument(std::string_view name) const {
    return readFile(dataDirectory() / name).value_or("");
}

void Rig::writeDocument(std::string_view name, std::string_view content) const {
    // A write gives back an error only on failure, which must stop the test rather than let it run
    // on old data.
    if (const auto error = Files({.documents = dataDirectory()}).write(name, Directory::documents, content))
        throw Error(fmt::format("Rig: cannot write {}: {}", name, error.message()));
}

// The order matters: the exit event goes out while the program still listens, the program ends
// while its engine exists, and only then does the host go. A crash differs just in the absent
// event. Console and trace are kept.
void Rig::restart(Ending ending) {
    if (ending == Ending::exit)
        engine().exit();
    endProgram();
    state_->host.reset();
    state_->beginRun(*this);
}

} // namespace support
