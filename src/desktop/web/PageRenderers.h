#pragma once

#include "desktop/web/PageWire.h"
#include "engine/runtime/Callback.h"
#include "engine/runtime/Time.h"

#include <sys/types.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>

namespace engine {
class Engine;
}

namespace desktop {

/// How long a renderer may take over one page, in real time, before it is ended and the page fails.
inline constexpr engine::Millis kLayoutDeadline = std::chrono::seconds(2);
/// How much memory a renderer may hold, before it is ended and the page it lays out fails.
inline constexpr std::size_t kRendererMemoryCap = 512u << 20;

/// Lays pages out and paints them in page renderers: processes of this program's own, `fizoglub-renderer`,
/// which it finds beside itself. Pages come from third parties, and whatever a page does to its renderer, a
/// crash, a hang or all the memory, reaches the game only as a page that fails. A renderer is started ahead
/// of the page that needs it, serves page after page, and is replaced when it has ended. None outlives this
/// object.
///
/// The game never waits for a renderer: what it answers is read a little in each step, and delivered at the
/// start of the step after it is whole, as the network's answers are. What a renderer writes to its standard
/// error goes to the console, up to kMostErrorBytes a page.
class PageRenderers {
public:
    /// The page's answer, or nothing where its renderer failed, and then why, fit to show.
    struct Result {
        std::shared_ptr<const PageAnswer> answer;
        std::string failure;
    };
    using Listener = std::function<void(Result)>;

    explicit PageRenderers(engine::Engine& engine);
    PageRenderers(const PageRenderers&) = delete;
    PageRenderers& operator=(const PageRenderers&) = delete;
    /// Waits for what is left of the renderers that it ended.
    ~PageRenderers();

    /// Lays pages out one after the other, in the order asked.
    void layOut(const engine::Owner& owner, const PageRequest& request, Listener listener);
    /// Starts a renderer unless one runs, so that the next page need not wait for one to start.
    void warmUp();

    /// Whether a layout is still to be delivered, or a renderer that was ended is still to be reaped.
    bool isBusy() const;
    /// Blocks until every layout asked for has its answer or has failed, and every renderer that was ended is
    /// gone, and delivers nothing. For runs on a virtual clock.
    void waitForLayouts();
    /// The renderer that has a whole page and lays it out now, if any.
    std::optional<pid_t> busyRenderer() const;

    /// For tests and tools; they apply from the next renderer on, and the deadline from the next page.
    std::filesystem::path program;
    engine::Millis deadline = kLayoutDeadline;
    std::size_t memoryCap = kRendererMemoryCap;

    /// How much of a renderer's standard error reaches the console for one page.
    static constexpr std::size_t kMostErrorBytes = 16 * 1024;

private:
    using Clock = std::chrono::steady_clock;

    struct Job {
        engine::Callback<void(Result)> listener;
        std::string frame;
        TileGrid grid;
    };
    class Renderer;

    /// Moves the renderer on: starts it, sends, reads and checks it, and ends it where it fails.
    void pump();
    bool isLayingOutForSomebody() const;
    void start();
    /// Fails the pages that wait, for no renderer can be had.
    void failWaiting(const std::string& why);
    /// `isPagesDoing` where the page in the renderer made it end, so that the same page would again.
    void end(std::string_view why, bool isPagesDoing = true);
    /// Ends a renderer whose pipe has closed once it is known how it ended, without waiting for that.
    void endWhenGone();
    /// Passes on what the renderer has written to its standard error, as far as its page may.
    void tellErrors(Renderer& renderer, bool isLast = false);
    /// Reaps the renderers that were ended, as far as they are gone.
    void reap();
    void setSuspended(bool isSuspended);
    /// `isPagesOwn` for what the page's own layout came to, which the same page would come to again.
    void finish(Job job, Result result, bool isPagesOwn = false);
    void deliver();

    engine::Engine& engine_;
    std::unique_ptr<Renderer> renderer_;
    /// Renderers that have been killed, until they are reaped.
    std::vector<pid_t> ended_;
    std::deque<Job> waiting_;
    std::vector<std::pair<Job, Result>> finished_;
    /// What the last few pages came to, by their requests: the renderer answers the same request alike, and a
    /// banner that comes again need not be laid out again, or take down a renderer again.
    std::deque<std::pair<std::string, Result>> recent_;
    bool hasToldOfSandbox_ = false;
    bool hasToldOfStart_ = false;
    bool isSuspended_ = false;
    Clock::time_point suspendedAt_;
    engine::Owner owner_;
};

/// The renderer program beside this one.
std::filesystem::path rendererBesideThisProgram();

} // namespace desktop
