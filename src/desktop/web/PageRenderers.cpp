#include "desktop/web/PageRenderers.h"

#include "engine/Engine.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <thread>

extern char** environ;

namespace desktop {

using namespace engine;

namespace {

constexpr const char* kRendererName = "fizoglub-renderer";
constexpr const char* kCannotBeShown = "The page cannot be shown.";
/// A hello is a few words.
constexpr std::size_t kMaxHelloSize = 64 * 1024;
/// How much of an answer is read in one step, so that no step waits long for a large one.
constexpr std::size_t kReadPerStep = 4u << 20;
/// How much of a renderer's standard error is read in one step; one that writes faster stalls on its pipe.
constexpr std::size_t kErrorsPerStep = 64 * 1024;
/// As much as Linux lets a process give a pipe without privileges, so that a page and its answer mostly
/// cross in one go.
constexpr int kPipeSize = 1 << 20;
/// How many of the last layouts are remembered, and the largest request and answer that are.
constexpr std::size_t kRememberedLayouts = 4;
constexpr std::size_t kMaxRememberedRequest = 1u << 20;
constexpr std::size_t kMaxRememberedAnswer = 1u << 20;
/// How long a layout that nobody waits for may hold up one that somebody does.
constexpr auto kAbandonedTime = std::chrono::milliseconds(100);
/// How long a renderer whose pipe has closed may take to end, before it is killed.
constexpr auto kEndingTime = std::chrono::seconds(1);
/// How often a wait for the renderers looks at the clock and at their memory.
constexpr int kWaitSliceMillis = 5;

/// Signals that come from outside, such as the kernel's when memory runs out, rather than from a fault of the
/// renderer's own.
bool isFromOutside(int signal) {
    return signal == SIGKILL || signal == SIGTERM || signal == SIGINT || signal == SIGHUP;
}

/// One end of a pipe, closed with this object.
class PipeEnd {
public:
    PipeEnd() = default;
    explicit PipeEnd(int descriptor) : descriptor_(descriptor) {}
    PipeEnd(PipeEnd&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    PipeEnd& operator=(PipeEnd&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~PipeEnd() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    int get() const { return descriptor_; }

private:
    int descriptor_ = -1;
};

/// Where the game runs without a standard input or output, a new descriptor may be one of those numbers,
/// which the renderer's own descriptors are to take.
PipeEnd aboveStandardStreams(int descriptor) {
    if (descriptor > STDERR_FILENO)
        return PipeEnd(descriptor);
    PipeEnd moved(::fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
    ::close(descriptor);
    if (moved.get() < 0)
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    return moved;
}

std::pair<PipeEnd, PipeEnd> makePipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    PipeEnd readEnd = aboveStandardStreams(ends[0]);
    PipeEnd writeEnd = aboveStandardStreams(ends[1]);
    ::fcntl(writeEnd.get(), F_SETPIPE_SZ, kPipeSize);
    return {std::move(readEnd), std::move(writeEnd)};
}

/// What the process holds in memory now, or nothing where it cannot be told.
std::optional<std::size_t> residentBytes(pid_t pid) {
    std::ifstream statm(fmt::format("/proc/{}/statm", pid));
    std::size_t size = 0;
    std::size_t resident = 0;
    if (!(statm >> size >> resident))
        return std::nullopt;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

} // namespace

std::filesystem::path rendererBesideThisProgram() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(kRendererName) : self.parent_path() / kRendererName);
}

/// One renderer process and its three pipes: requests go to its standard input, answers come from its
/// standard output, and what it has to say from its standard error.
class PageRenderers::Renderer {
public:
    /// Throws a std::system_error where the program cannot be started.
    explicit Renderer(const std::filesystem::path& program) {
        auto [requestsIn, requestsOut] = makePipe();
        auto [answersIn, answersOut] = makePipe();
        auto [errorsIn, errorsOut] = makePipe();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, requestsIn.get(), STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, answersOut.get(), STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, errorsOut.get(), STDERR_FILENO);
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        const std::string parent = std::to_string(::getpid());
        std::string path = program.string();
        char* arguments[] = {path.data(), const_cast<char*>("--parent"), const_cast<char*>(parent.c_str()),
                             nullptr};
        const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw std::system_error(error, std::generic_category(), path);
        toRenderer_ = std::move(requestsOut);
        fromRenderer_ = std::move(answersIn);
        errors_ = std::move(errorsIn);
        for (const PipeEnd* end : {&toRenderer_, &fromRenderer_, &errors_})
            ::fcntl(end->get(), F_SETFL, O_NONBLOCK);
        startedAt = Clock::now();
    }
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Ends the process at once where it has not been reaped; reaping it is left to the pool.
    ~Renderer() {
        if (!isReaped)
            ::kill(pid, SIGKILL);
    }

    bool isSent() const { return job && written == job->frame.size(); }

    /// Sends what it can of the job's request without blocking. False where the renderer cannot take it.
    bool send() {
        while (job && written < job->frame.size()) {
            const ssize_t count =
                ::write(toRenderer_.get(), job->frame.data() + written, job->frame.size() - written);
            if (count < 0)
                return errno == EAGAIN || errno == EINTR;
            written += static_cast<std::size_t>(count);
        }
        return true;
    }

    /// Reads what has come without blocking, at most `budget` bytes, straight into the message that it
    /// belongs to. Why the renderer is of no more use, where it is not.
    std::optional<std::string> receive(std::size_t budget) {
        while (budget > 0) {
            const bool isHeader = headerFilled_ < kFrameHeaderSize;
            char* const into = isHeader ? header_ + headerFilled_ : message_.data() + messageFilled_;
            const std::size_t wanted = std::min(
                isHeader ? kFrameHeaderSize - headerFilled_ : message_.size() - messageFilled_, budget);
            const ssize_t count = wanted == 0 ? 0 : ::read(fromRenderer_.get(), into, wanted);
            if (wanted > 0 && count == 0)
                return "it has ended";
            if (count < 0)
                return errno == EAGAIN || errno == EINTR ? std::nullopt
                                                         : std::optional<std::string>("its pipe broke");
            budget -= static_cast<std::size_t>(count);
            (isHeader ? headerFilled_ : messageFilled_) += static_cast<std::size_t>(count);
            if (isHeader && headerFilled_ == kFrameHeaderSize) {
                const std::size_t length = frameLength({header_, kFrameHeaderSize});
                if (length > largestMessage())
                    return "its answer was too large";
                message_.assign(length, '\0');
            }
            if (headerFilled_ == kFrameHeaderSize && messageFilled_ == message_.size()) {
                messages_.push_back(std::exchange(message_, {}));
                headerFilled_ = messageFilled_ = 0;
                isHelloRead_ = true;
            }
        }
        return std::nullopt;
    }

    /// The next whole message that has come, without its length.
    std::optional<std::string> nextMessage() {
        if (messages_.empty())
            return std::nullopt;
        std::string message = std::move(messages_.front());
        messages_.pop_front();
        return message;
    }

    /// What it has written to its standard error since, at most `budget` bytes, without blocking.
    std::string readErrors(std::size_t budget) {
        std::string said;
        char buffer[4096];
        while (said.size() < budget) {
            const ssize_t count =
                ::read(errors_.get(), buffer, std::min(sizeof buffer, budget - said.size()));
            if (count <= 0)
                break;
            said.append(buffer, static_cast<std::size_t>(count));
        }
        return said;
    }

    /// Waits until the renderer can take more of its request or has said something, at most `time`.
    void waitForWork(int millis) const {
        pollfd ends[] = {{fromRenderer_.get(), POLLIN, 0},
                         {toRenderer_.get(), static_cast<short>(job && !isSent() ? POLLOUT : 0), 0}};
        ::poll(ends, 2, millis);
    }

    pid_t pid = -1;
    Clock::time_point startedAt;
    std::optional<RendererHello> hello;
    std::optional<Job> job;
    std::size_t written = 0;
    Clock::time_point jobSentAt;
    bool isStopped = false; ///< while the game is suspended
    /// Since its pipe closed, while it is not known how it ended.
    std::optional<Clock::time_point> closedAt;
    std::optional<std::string> whyClosed;
    bool isReaped = false;
    /// What it has said of its page so far, and the line that it has not finished.
    std::size_t errorBytes = 0;
    std::string errorLine;

private:
    /// A hello comes first, then the answer to the job.
    std::size_t largestMessage() const {
        return isHelloRead_ && job ? largestAnswer(job->grid) : kMaxHelloSize;
    }

    PipeEnd toRenderer_;
    PipeEnd fromRenderer_;
    PipeEnd errors_;
    char header_[kFrameHeaderSize] = {};
    std::size_t headerFilled_ = 0;
    std::string message_;
    std::size_t messageFilled_ = 0;
    std::deque<std::string> messages_;
    bool isHelloRead_ = false;
};

PageRenderers::PageRenderers(Engine& engine) : program(rendererBesideThisProgram()), engine_(engine) {
    // A renderer that has ended must not end the game when a request is written to it.
    ::signal(SIGPIPE, SIG_IGN);
    engine.addAnswerSource(owner_, [this] { deliver(); });
    engine.runtime.bus.addEventListener(kSystemEvent, owner_, [this](SystemEvent event) {
        if (event == SystemEvent::suspend || event == SystemEvent::resume)
            setSuspended(event == SystemEvent::suspend);
    });
}

PageRenderers::~PageRenderers() {
    if (renderer_ && !renderer_->isReaped)
        ended_.push_back(renderer_->pid);
    renderer_.reset();
    for (const pid_t pid : ended_) {
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

void PageRenderers::layOut(const Owner& owner, const PageRequest& request, Listener listener) {
    Job job{{owner, std::move(listener)}, frameOf(request), TileGrid(request)};
    const auto recent = std::ranges::find(recent_, job.frame, &std::pair<std::string, Result>::first);
    if (recent != recent_.end())
        return finish(std::move(job), recent->second);
    waiting_.push_back(std::move(job));
    pump();
}

void PageRenderers::warmUp() {
    if (!renderer_)
        start();
}

bool PageRenderers::isBusy() const {
    return !waiting_.empty() || !finished_.empty() || isLayingOutForSomebody() || !ended_.empty();
}

bool PageRenderers::isLayingOutForSomebody() const {
    return renderer_ && renderer_->job && renderer_->job->listener;
}

void PageRenderers::waitForLayouts() {
    for (pump(); !isSuspended_ && (!waiting_.empty() || isLayingOutForSomebody() || !ended_.empty());
         pump()) {
        if (renderer_ && !renderer_->closedAt)
            renderer_->waitForWork(kWaitSliceMillis);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::optional<pid_t> PageRenderers::busyRenderer() const {
    const bool isBusy = renderer_ && renderer_->hello && renderer_->job && renderer_->isSent();
    return isBusy ? std::optional(renderer_->pid) : std::nullopt;
}

/// A suspended game is not there to watch its renderer's time and memory, so the renderer waits too, and the
/// time that its page has had stands still.
void PageRenderers::setSuspended(bool isSuspended) {
    if (std::exchange(isSuspended_, isSuspended) == isSuspended)
        return;
    const auto now = Clock::now();
    if (isSuspended)
        suspendedAt_ = now;
    if (!renderer_)
        return;
    Renderer& renderer = *renderer_;
    if (isSuspended) {
        renderer.isStopped = ::kill(renderer.pid, SIGSTOP) == 0;
    } else if (std::exchange(renderer.isStopped, false)) {
        // What began during the suspension has waited only since then.
        for (Clock::time_point* time : {&renderer.startedAt, &renderer.jobSentAt})
            *time += now - std::max(suspendedAt_, *time);
        ::kill(renderer.pid, SIGCONT);
    }
}

void PageRenderers::start() {
    try {
        renderer_ = std::make_unique<Renderer>(program);
    } catch (const std::system_error& error) {
        failWaiting(fmt::format("The page renderer cannot be started: {}: {}.", program.string(),
                                error.code().message()));
        return;
    }
    if (isSuspended_)
        renderer_->isStopped = ::kill(renderer_->pid, SIGSTOP) == 0;
}

void PageRenderers::failWaiting(const std::string& why) {
    if (!std::exchange(hasToldOfStart_, true))
        engine_.runtime.console.print(why);
    for (; !waiting_.empty(); waiting_.pop_front())
        finish(std::move(waiting_.front()), {.failure = fmt::format("{} {}", kCannotBeShown, why)});
}

void PageRenderers::pump() {
    reap();
    // Nobody waits for a page whose view is gone, and the next page need not wait for it either.
    std::erase_if(waiting_, [](const Job& job) { return !job.listener; });
    if (renderer_ && renderer_->closedAt)
        return endWhenGone();
    // One that takes long is ended, where a page waits: most are done sooner than another renderer starts.
    if (renderer_ && renderer_->job && !renderer_->job->listener && !waiting_.empty() &&
        Clock::now() - renderer_->jobSentAt > kAbandonedTime)
        return end("its page is gone", false);
    if (!renderer_ && !waiting_.empty())
        start();
    if (!renderer_ || renderer_->isStopped)
        return;
    Renderer& renderer = *renderer_;
    tellErrors(renderer);
    // What has come is read first, so that a renderer that has ended while it was idle gets no page, and what
    // it said before it ended counts.
    const auto whyEnded = renderer.receive(kReadPerStep);
    try {
        while (auto message = renderer.nextMessage()) {
            if (!renderer.hello) {
                renderer.hello = decodeHello(*message);
                // A page's time begins once its renderer is ready.
                renderer.jobSentAt = std::max(renderer.jobSentAt, Clock::now());
                if (!renderer.hello->isSandboxed && !std::exchange(hasToldOfSandbox_, true))
                    engine_.runtime.console.print("The page renderer runs without its sandbox: " +
                                                  renderer.hello->whyNot);
            } else if (renderer.job) {
                auto answer = std::make_shared<const PageAnswer>(decodeAnswer(
                    std::make_shared<const std::string>(std::move(*message)), renderer.job->grid));
                finish(*std::exchange(renderer.job, std::nullopt), {.answer = std::move(answer)}, true);
            } else {
                throw WireError("it answered what it was not asked");
            }
        }
    } catch (const std::exception& error) {
        // A renderer that breaks the protocol may have been taken over by its page.
        return end(error.what());
    }
    if (whyEnded == "it has ended" || whyEnded == "its pipe broke") {
        // Whether the page made it end, or something outside did, shows once it can be reaped.
        renderer.closedAt = Clock::now();
        renderer.whyClosed = whyEnded;
        return endWhenGone();
    }
    if (whyEnded)
        return end(*whyEnded);

    if (!renderer.job && !waiting_.empty()) {
        renderer.job = std::move(waiting_.front());
        waiting_.pop_front();
        renderer.written = 0;
        renderer.jobSentAt = Clock::now();
        renderer.errorBytes = 0;
    }
    if (!renderer.send())
        return end("it stopped reading its pipe");

    const auto now = Clock::now();
    if (renderer.hello ? renderer.job && now - renderer.jobSentAt > deadline
                       : now - renderer.startedAt > deadline)
        return end("it passed its deadline");
    if (renderer.job && residentBytes(renderer.pid).value_or(0) > memoryCap)
        end("it passed its memory cap");
}

void PageRenderers::endWhenGone() {
    Renderer& renderer = *renderer_;
    int status = 0;
    const pid_t reaped = ::waitpid(renderer.pid, &status, WNOHANG);
    if (reaped == 0 && Clock::now() - *renderer.closedAt < kEndingTime)
        return;
    renderer.isReaped = reaped == renderer.pid;
    if (!renderer.isReaped)
        return end(*renderer.whyClosed);
    if (WIFSIGNALED(status) && isFromOutside(WTERMSIG(status)))
        return end(fmt::format("it was ended from outside ({})", strsignal(WTERMSIG(status))), false);
    if (WIFSIGNALED(status))
        return end(fmt::format("{} ({})", *renderer.whyClosed, strsignal(WTERMSIG(status))));
    end(*renderer.whyClosed);
}

void PageRenderers::tellErrors(Renderer& renderer, bool isLast) {
    std::string said = renderer.readErrors(kErrorsPerStep);
    if (said.empty() && !isLast)
        return;
    std::string_view rest = said;
    const auto tell = [&](std::string_view line) {
        const std::size_t left = kMostErrorBytes - std::min(renderer.errorBytes, kMostErrorBytes);
        if (left == 0)
            return;
        engine_.runtime.console.print(std::string(line.substr(0, left)));
        renderer.errorBytes += line.size() + 1;
        if (renderer.errorBytes > kMostErrorBytes)
            engine_.runtime.console.print(
                fmt::format("A page renderer wrote more than {} KB about a page; the rest was cut.",
                            kMostErrorBytes / 1024));
    };
    for (auto end = rest.find('\n'); end != rest.npos; end = rest.find('\n')) {
        renderer.errorLine += rest.substr(0, end);
        tell(std::exchange(renderer.errorLine, {}));
        rest.remove_prefix(end + 1);
    }
    renderer.errorLine +=
        rest.substr(0, kMostErrorBytes - std::min(renderer.errorLine.size(), kMostErrorBytes));
    if (isLast && !renderer.errorLine.empty())
        tell(std::exchange(renderer.errorLine, {}));
}

void PageRenderers::reap() {
    std::erase_if(ended_, [](pid_t pid) {
        const pid_t reaped = ::waitpid(pid, nullptr, WNOHANG);
        return reaped == pid || (reaped < 0 && errno != EINTR);
    });
}

void PageRenderers::end(std::string_view reason, bool isPagesDoing) {
    std::string why(reason.substr(0, reason.ends_with('.') ? reason.size() - 1 : reason.size()));
    tellErrors(*renderer_, true);
    std::optional<Job> job = std::move(renderer_->job);
    const bool wasReady = renderer_->hello.has_value();
    if (!renderer_->isReaped)
        ended_.push_back(renderer_->pid);
    renderer_.reset();
    reap();
    engine_.runtime.console.print(fmt::format("A page renderer was ended: {}.", why));
    if (!wasReady) {
        // The program itself is at fault, not a page: it is started again only for the next page.
        if (job)
            waiting_.push_front(std::move(*job));
        return failWaiting("The page renderer ended before it was ready.");
    }
    const bool hadPage = job.has_value();
    if (job)
        finish(std::move(*job), {.failure = kCannotBeShown}, isPagesDoing);
    // A fresh renderer is started for the next page at once, where a page ended this one: one that ends by
    // itself while idle is started again only when a page comes.
    if (hadPage && isPagesDoing)
        start();
}

void PageRenderers::finish(Job job, Result result, bool isPagesOwn) {
    const bool isSmall =
        job.frame.size() <= kMaxRememberedRequest &&
        (!result.answer || !result.answer->storage || result.answer->storage->size() <= kMaxRememberedAnswer);
    if (isPagesOwn && isSmall) {
        recent_.emplace_back(job.frame, result);
        if (recent_.size() > kRememberedLayouts)
            recent_.pop_front();
    }
    finished_.emplace_back(std::move(job), std::move(result));
}

void PageRenderers::deliver() {
    pump();
    auto finished = std::exchange(finished_, {});
    for (auto& [job, result] : finished)
        job.listener(std::move(result));
}

} // namespace desktop
