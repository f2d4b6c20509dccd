// The page renderer: lays out and paints the pages of the game's web views, and decodes their pictures, one
// page after the other, in a process of its own, so that a page that crashes, freezes or exhausts it cannot
// do the same to the game. The game starts it with pipes for its standard input and output, and ends it. Once
// ready it reads no file, and may do little else than compute (see Sandbox.h).
//
//     fizoglub-renderer --parent PID     serves the game PID, and ends with it
//     fizoglub-renderer --check-sandbox  says which of the calls that the sandbox forbids it could make

#include "desktop/graphics/Fonts.h"
#include "renderer/PageLayout.h"
#include "renderer/PagePainter.h"
#include "renderer/PagePictures.h"
#include "renderer/Sandbox.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace desktop;

/// The game sends pages of at most 256 KB with their sheets; anything near this is no request of its.
constexpr std::size_t kMaxRequestSize = 1u << 30;
/// Laying a page out recurses for each level of its elements, up to kMaxPageDepth, and for the levels that
/// its styles add, such as the boxes that litehtml makes around cells. A level takes about 0.5 KiB of stack,
/// and 1.3 KiB in the sanitizers' build. The kernel keeps 128 MiB below the stack free for it to grow.
constexpr rlim_t kStackSize = 64u << 20;

bool readAll(char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t count = ::read(STDIN_FILENO, bytes, size);
        if (count <= 0 && !(count < 0 && errno == EINTR))
            return false;
        if (count > 0) {
            bytes += count;
            size -= static_cast<std::size_t>(count);
        }
    }
    return true;
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR)
            return false;
        if (count > 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

void say(std::string_view line) {
    writeAll(STDERR_FILENO, std::string("fizoglub-renderer: ").append(line) + "\n");
}

/// The next request's bytes, or nothing where the game has closed the pipe.
std::optional<std::string> nextRequest() {
    char header[kFrameHeaderSize];
    if (!readAll(header, sizeof header))
        return std::nullopt;
    const std::size_t length = frameLength({header, sizeof header});
    if (length > kMaxRequestSize)
        return std::nullopt;
    std::string bytes(length, '\0');
    if (!readAll(bytes.data(), length))
        return std::nullopt;
    return bytes;
}

/// A stack whatever the one that the game was given.
void growStack() {
    rlimit stack{};
    if (::getrlimit(RLIMIT_STACK, &stack) != 0 || stack.rlim_cur == RLIM_INFINITY ||
        stack.rlim_cur >= kStackSize)
        return;
    stack.rlim_cur = stack.rlim_max == RLIM_INFINITY ? kStackSize : std::min(kStackSize, stack.rlim_max);
    ::setrlimit(RLIMIT_STACK, &stack);
}

/// Everything that must be done before the sandbox closes: the fonts are the only files that it reads, and
/// the picture decoders get ready for their first picture.
std::optional<std::string> getReady(Fonts& fonts) {
    growStack();
    loadPageFonts(fonts);
    getDecodersReady();
    closeOtherDescriptors();
    return enterSandbox();
}

int serve() {
    Fonts fonts;
    const auto whyNot = getReady(fonts);
    if (!writeAll(STDOUT_FILENO,
                  frameOf(RendererHello{.isSandboxed = !whyNot, .whyNot = whyNot.value_or("")})))
        return 1;
    while (const auto request = nextRequest()) {
        PageAnswer answer;
        try {
            const PageRequest page = decodeRequest(*request);
            answer = paintPage(page, layOutPage(page, fonts), fonts);
        } catch (const WireError& error) {
            say(error.what());
            return 1;
        } catch (const std::exception& error) {
            // What litehtml throws is caught by the layout; this is what nobody foresaw, and the page fails.
            say(error.what());
        }
        if (!writeAll(STDOUT_FILENO, frameOf(answer)))
            return 1;
    }
    return 0;
}

/// Tries each kind of call that the sandbox forbids, and says for each whether it was refused.
int checkSandbox() {
    Fonts fonts;
    if (const auto whyNot = getReady(fonts)) {
        say(*whyNot);
        return 2;
    }
    int allowed = 0;
    const auto report = [&](const char* what, bool wasRefused) {
        writeAll(STDOUT_FILENO, std::string(what) + (wasRefused ? ": refused\n" : ": allowed\n"));
        allowed += wasRefused ? 0 : 1;
    };
    report("open a file", ::open("/proc/self/status", O_RDONLY) < 0 && errno == EPERM);
    report("make a socket", ::socket(AF_UNIX, SOCK_STREAM, 0) < 0 && errno == EPERM);
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    report("start a program", child < 0 && errno == EPERM);
    report("signal another process", ::kill(::getppid(), 0) < 0 && errno == EPERM);
    char byte = 0;
    report("read another descriptor", ::read(STDERR_FILENO, &byte, 1) < 0 && errno == EPERM);
    return allowed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // SDL would load the library that this names at its first call, a file that the sandbox lets no one open.
    ::unsetenv("SDL_DYNAMIC_API");
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "--check-sandbox" && argc == 2)
        ::_exit(checkSandbox());
    if (mode != "--parent" || argc != 3) {
        say("is started by the game, with --parent and its process id");
        return 2;
    }
    // A renderer ends with its game, even where the game is killed in the middle of a page.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (std::to_string(::getppid()) != argv[2])
        return 1;
    // Nothing is left to tidy up at the end: the process is gone, and the sandbox would refuse the checks
    // that a sanitizer makes at exit.
    ::_exit(serve());
}
