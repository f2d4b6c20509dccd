/*
 * Finds a program's resources and data, and claims the directories that a run writes to. A data
 * directory is made, proved writable and then locked through a descriptor open on the directory
 * itself. A temporary one gets a unique name, and its destructor removes it without reporting a
 * failure.
 */
#include "desktop/Directories.h"

#include "engine/runtime/Error.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// Makes a directory whose name is `prefix` and a few random characters. Empty on failure; `errno` says why.
fs::path makeUniqueDirectory(const fs::path& prefix) {
    // mkdtemp replaces the six X's in place, so it needs a writable string that ends in them.
    std::string name = prefix.string() + "XXXXXX";
    return ::mkdtemp(name.data()) ? name : "";
}

fs::path makeWritable(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Only trying tells: permissions say nothing of a full or read-only disk.
    const fs::path probe = error ? "" : makeUniqueDirectory(path / ".probe-");
    if (probe.empty())
        throw engine::Error(fmt::format("Cannot write to the data directory {}: {}", path.string(),
                                        error ? error.message() : std::strerror(errno)));
    fs::remove(probe, error);
    return fs::absolute(path);
}

} // namespace

fs::path findResourceDirectory() {
    // The link leads to the running binary, so the working directory plays no part. For
    // /usr/bin/game the candidates are /usr/bin/resources and /usr/share/fizoglub.
    const fs::path programDirectory = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = programDirectory / "resources";
    const fs::path installed = programDirectory.parent_path() / "share/fizoglub";
    for (const fs::path& candidate : {built, installed})
        if (std::error_code ignored; fs::is_directory(candidate, ignored))
            return fs::canonical(candidate);
    throw engine::Error(
        fmt::format("The resources are neither in {} nor in {}", built.string(), installed.string()));
}

fs::path defaultDataDirectory() {
    // The XDG rules have a relative path ignored, so one falls through to HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "fizoglub";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/fizoglub";
    throw engine::Error(
        "There is no home directory to keep the game's data in; name a place with --data-dir");
}

// path_ is declared before lock_, so the directory exists by the time it is opened. LOCK_NB makes
// a second run fail at once instead of waiting for the first to end.
DataDirectory::DataDirectory(const fs::path& path)
    : path_(makeWritable(path)), lock_(path_, O_RDONLY | O_DIRECTORY) {
    // Any other failure means a file system without locks, which is no reason not to play.
    if (::flock(lock_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw engine::Error("Another game is already using the data directory " + path.string());
}

TemporaryDirectory::TemporaryDirectory()
    : path_(makeUniqueDirectory(fs::temp_directory_path() / "fizoglub-")) {
    if (path_.empty())
        throw engine::Error(fmt::format("Cannot make a temporary directory: {}", std::strerror(errno)));
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace desktop
