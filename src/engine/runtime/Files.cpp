/*
 * Resolves a name within one of three directories and does the file work there through POSIX calls
 * and std::filesystem. Reading goes through pathFor, while write, append and moveAside go through
 * writablePathFor, so the rules for names stand in one place. The writing helpers build on each
 * other: writeAll puts out the bytes, writeStamped adds the modification time, and writeDurably
 * adds the sync to disk.
 */
#include "engine/runtime/Files.h"

#include "engine/runtime/FileDescriptor.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// A failed open is reported here as well, so callers pass the descriptor on untested.
std::error_code writeAll(const FileDescriptor& file, std::string_view content) {
    if (!file)
        return lastError();
    // A write may take fewer bytes than it was given, so what was taken is cut off and the rest
    // tried again. An interrupted call is repeated with the same rest.
    while (!content.empty()) {
        const ssize_t written = ::write(file.get(), content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return {};
}

/// Writes `content` and then sets the file's modification time, which the write itself would set to the
/// system's clock.
std::error_code writeStamped(const FileDescriptor& file, std::string_view content, WallTime time) {
    if (const auto error = writeAll(file, content))
        return error;
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch());
    // Rounds down, not towards zero, because tv_nsec may not be negative: 0.25 s before the epoch
    // becomes second -1 plus 750,000,000 ns.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    // The first entry is the access time, which stays as it is.
    const std::array<timespec, 2> times{
        timespec{.tv_sec = 0, .tv_nsec = UTIME_OMIT},
        timespec{.tv_sec = seconds.count(), .tv_nsec = (sinceEpoch - seconds).count()}};
    return ::futimens(file.get(), times.data()) == 0 ? std::error_code() : lastError();
}

std::error_code writeDurably(const fs::path& path, std::string_view content, WallTime time) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (const auto error = writeStamped(file, content, time))
        return error;
    // The sync comes after the stamp, so that it covers the time as well as the content.
    return ::fsync(file.get()) == 0 ? std::error_code() : lastError();
}

} // namespace

const fs::path& Files::root(Directory directory) const {
    if (directory == Directory::resource)
        return roots_.resource;
    return directory == Directory::documents ? roots_.documents : roots_.temporary;
}

std::optional<fs::path> Files::pathFor(std::string_view name, Directory directory) const {
    const fs::path relative(name);
    // Compares whole steps of the path, so "a..b" passes, while "a/../b" is refused although it
    // would end up inside.
    const bool climbs =
        std::any_of(relative.begin(), relative.end(), [](auto& step) { return step == ".."; });
    // An absolute path would replace the root in the `/` below, and a null character would cut the
    // name short in the system calls.
    if (name.empty() || name.find('\0') != std::string_view::npos || relative.is_absolute() || climbs)
        return std::nullopt;
    return root(directory) / relative;
}

std::optional<fs::path> Files::writablePathFor(std::string_view name, Directory directory) const {
    return directory == Directory::resource ? std::nullopt : pathFor(name, directory);
}

bool Files::exists(std::string_view name, Directory directory) const {
    const auto path = pathFor(name, directory);
    std::error_code ignored;
    return path && fs::is_regular_file(*path, ignored);
}

std::optional<std::string> Files::read(std::string_view name, Directory directory) const {
    const auto path = pathFor(name, directory);
    return path ? readFile(*path) : std::nullopt;
}

std::optional<WallTime> Files::modificationTime(std::string_view name, Directory directory) const {
    const auto path = pathFor(name, directory);
    std::error_code error;
    const auto written = path ? fs::last_write_time(*path, error) : fs::file_time_type();
    if (!path || error)
        return std::nullopt;
    // The file clock may count from another epoch than the system clock, hence the conversion.
    return std::chrono::time_point_cast<WallTime::duration>(std::chrono::file_clock::to_sys(written));
}

std::error_code Files::write(std::string_view name, Directory directory, std::string_view content) const {
    const auto path = writablePathFor(name, directory);
    if (!path)
        return std::make_error_code(std::errc::permission_denied);

    // The draft lies beside its target, because a rename replaces a file in one step only within a
    // file system. Missing directories are not made; the open then fails.
    const fs::path draft = path->string() + ".new";
    std::error_code error = writeDurably(draft, content, clock_());
    if (!error)
        fs::rename(draft, *path, error);
    // The old file is still untouched here, so only the draft has to go.
    if (error) {
        ::unlink(draft.c_str());
        return error;
    }
    // The new name is only on disk once its directory is. Some file systems cannot sync a directory, and
    // the file has been replaced either way, so a refusal is no failure.
    if (const FileDescriptor folder(path->parent_path(), O_RDONLY | O_DIRECTORY); folder)
        ::fsync(folder.get());
    return {};
}

std::error_code Files::append(std::string_view name, Directory directory, std::string_view content) const {
    const auto path = writablePathFor(name, directory);
    if (!path)
        return std::make_error_code(std::errc::permission_denied);
    return writeStamped(FileDescriptor(*path, O_WRONLY | O_CREAT | O_APPEND), content, clock_());
}

std::optional<std::string> Files::moveAside(std::string_view name, Directory directory) const {
    const auto path = writablePathFor(name, directory);
    if (!path)
        return std::nullopt;

    std::error_code error;
    std::string suffix = ".corrupt";
    // Looks for the first free name: "a.corrupt", then "a.corrupt.2", then "a.corrupt.3". The
    // rename would silently replace a file that already had the name. If the check itself fails,
    // it counts as free and the rename decides.
    for (int number = 2; fs::exists(path->string() + suffix, error); ++number)
        suffix = ".corrupt." + std::to_string(number);
    fs::rename(*path, path->string() + suffix, error);
    return error ? std::nullopt : std::optional(std::string(name) + suffix);
}

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored))
        return std::nullopt;
    const FileDescriptor file(path, O_RDONLY);
    if (!file)
        return std::nullopt;

    std::string content;
    std::array<char, 16384> chunk;
    // Zero means the end of the file and ends the loop. An error other than an interruption drops
    // what was read so far, so a caller never gets part of a file.
    while (const ssize_t count = ::read(file.get(), chunk.data(), chunk.size())) {
        if (count > 0)
            content.append(chunk.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
    return content;
}

} // namespace engine
