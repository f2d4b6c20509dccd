/*
 * Shows a small panel with the frame rate, the texture memory and the resident memory of the
 * process. The panel listens for frame events from its construction on, so it gathers samples even
 * while it is still hidden. Each frame adds one rate to a short window, and every fifth frame
 * rewrites the texts from it. The outer class creates the panel once, places it along the top edge
 * and reveals it after a delay.
 */
#include "zqlibrary/ui/ZQDebug.h"

#include "engine/display/Display.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/lifecycle/ZQTimer.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cmath>
#include <deque>
#include <fstream>
#include <utility>

namespace zq {
namespace {

constexpr Size kPanelSize{105, 45};
constexpr Millis kShowDelay = 200ms;
constexpr std::size_t kSampleCount = 30;
constexpr int kFramesPerRefresh = 5;

double residentKilobytes() {
    // The first two numbers of statm are the total and the resident size, counted in pages. They
    // stay 0 if the file cannot be read. With pages of 4096 bytes, 2560 resident pages give 10240
    // kilobytes.
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024;
}

/// Laid out downwards from its origin, the middle of its top edge.
class DebugPanel : public Group {
public:
    DebugPanel(Display& display, engine::WallTime previousFrame)
        : Group(display),
          memory_(addLine()),
          framerate_(addLine()),
          globalMem_(addLine()),
          previousFrame_(previousFrame) {
        // The initializers have already added the three lines, so the backdrop is inserted at a
        // given place rather than appended. Centred at y = 22.5 with a height of 45, it reaches
        // from the origin down to 45.
        auto& backdrop = insert(1, std::make_unique<engine::Rect>(
                                       display, Bounds::around({0, kPanelSize.height / 2}, kPanelSize)));
        backdrop.fillColor = engine::kBlack;
        backdrop.alpha = 0.5;
        memory_.y = 2 + memory_.height() / 2;
        framerate_.y = 23;
        globalMem_.y = 36;
        display.runtime().bus.addEventListener(engine::kFrameEvent, *this,
                                               [this](const auto&) { measure(); });
    }

private:
    engine::Text& addLine() {
        return add<engine::Text>(display(), engine::TextOptions{.text = "0", .font = {"Helvetica", 12}});
    }

    void measure() {
        // By the steps' clock every frame takes the same time, so only the real one shows a slow machine.
        const engine::WallTime now = display().runtime().wallTime();
        // Reads the previous time and stores the new one in a single step. The first interval runs
        // from the time given to the constructor, not from an earlier frame.
        const Millis frameTime = now - std::exchange(previousFrame_, now);
        // Dropping the oldest rate before adding one keeps the window at 30 or fewer. A single
        // slow frame therefore holds the minimum down until 30 newer ones have come.
        if (rates_.size() == kSampleCount)
            rates_.pop_front();
        // A frame that the clock cannot tell from the one before measures nothing.
        rates_.push_back(frameTime > 0ms ? static_cast<int>(std::floor(1000 / frameTime.count())) : 0);

        // Must follow the push, since refresh() reads the last rate and the minimum and needs a
        // window that is not empty. The texts change on frames 1, 6, 11 and so on.
        if (frameInRefresh_ == 0)
            refresh();
        frameInRefresh_ = (frameInRefresh_ + 1) % kFramesPerRefresh;
    }

    void refresh() {
        const auto textureBytes = static_cast<double>(display().graphics().textureMemoryUsed());
        framerate_.setText(fmt::format("FPS: {} (min: {})", rates_.back(), std::ranges::min(rates_)));
        // Rounds up to hundredths of a million bytes: 1,234,567 becomes 123.46, then 124, then
        // 1.24.
        memory_.setText(fmt::format("Tex: {:g} mb", std::ceil(textureBytes / 10'000) / 100));
        globalMem_.setText(fmt::format("Mem: {:g}", residentKilobytes()));
    }

    engine::Text& memory_;
    engine::Text& framerate_;
    engine::Text& globalMem_;
    engine::WallTime previousFrame_;
    std::deque<int> rates_;
    int frameInRefresh_ = 0;
};

} // namespace

ZQDebug::ZQDebug(Display& display, ZQTimer& timer)
    : display_(display), timer_(timer), startTime_(display.runtime().wallTime()) {}

void ZQDebug::showFPS(Position first, Position second) {
    // The flag is set by the same call that tests it, so a second call returns before it builds
    // another panel.
    if (std::exchange(wasShown_, true))
        return;
    const ZQScreenDimensions screen(display_);
    auto& panel = display_.stage().add<DebugPanel>(display_, startTime_);
    panel.setPosition({screen.centerX, screen.screenTop});
    // The origin is the middle of the top edge, so half the width, 52.5, keeps the panel's side
    // flush with the screen's. With neither side named, the centred position set above stands.
    if (first == Position::left || second == Position::left)
        panel.x = screen.screenLeft + kPanelSize.width / 2;
    else if (first == Position::right || second == Position::right)
        panel.x = screen.screenRight - kPanelSize.width / 2;

    panel.isVisible = false;
    timer_.delayedCall(panel, kShowDelay, [&panel] {
        panel.isVisible = true;
        // Objects added to the stage during the delay would otherwise cover the panel.
        panel.toFront();
    });
}

} // namespace zq
