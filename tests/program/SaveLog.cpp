// Preloaded into the game by tests/program/endure. Every file that the game saves is written aside and then
// renamed into place; just before that rename, this appends the new content to the file that
// FIZOGLUB_SAVE_LOG names and has it on disk. So whenever the game is killed, every content that a saved file
// can have is in the log already.
//
// A record is a line "=== NAME LENGTH", the content and a line break. The last record may be cut short.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string readWhole(const char* path) {
    std::string content;
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return content;
    char buffer[65536];
    for (ssize_t got; (got = ::read(file, buffer, sizeof buffer)) > 0;)
        content.append(buffer, static_cast<std::size_t>(got));
    ::close(file);
    return content;
}

void writeAll(int file, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote = ::write(file, text.data() + done, text.size() - done);
        if (wrote <= 0)
            return;
        done += static_cast<std::size_t>(wrote);
    }
}

void logSave(const char* from, const char* to) {
    const char* log = std::getenv("FIZOGLUB_SAVE_LOG");
    if (log == nullptr || *log == '\0')
        return;
    const char* slash = std::strrchr(to, '/');
    const std::string content = readWhole(from);
    const std::string record = "=== " + std::string(slash ? slash + 1 : to) + " " +
                               std::to_string(content.size()) + "\n" + content + "\n";
    const int file = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0)
        return;
    writeAll(file, record);
    ::fsync(file);
    ::close(file);
}

} // namespace

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): glibc's names are reserved ones
extern "C" int rename(const char* from, const char* to) {
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    logSave(from, to);
    return real(from, to);
}
