#pragma once

#include "engine/runtime/Time.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

enum class Directory { resource, documents, temporary };

/// The three directories that the program may use. A name is a relative path that stays inside its
/// directory; any other name has no path, cannot be read and cannot be written.
class Files {
public:
    struct Roots {
        std::filesystem::path resource;  ///< shipped with the program; never written
        std::filesystem::path documents; ///< kept between runs
        std::filesystem::path temporary; ///< may be emptied between runs
    };

    /// Every file that these write is stamped with a time of `clock`, the runtime's calendar clock, so that a
    /// run on a virtual clock finds the same ages of its files each time.
    explicit Files(Roots roots, std::function<WallTime()> clock = std::chrono::system_clock::now)
        : roots_(std::move(roots)), clock_(std::move(clock)) {}

    const std::filesystem::path& root(Directory directory) const;
    std::optional<std::filesystem::path> pathFor(std::string_view name, Directory directory) const;

    bool exists(std::string_view name, Directory directory) const;
    /// The whole file, or nothing when it is missing or unreadable.
    std::optional<std::string> read(std::string_view name, Directory directory) const;
    /// When the file was last written, on the clock above for a file written through these, or nothing when
    /// it is missing.
    std::optional<WallTime> modificationTime(std::string_view name, Directory directory) const;

    /// Replaces the whole file. Whatever happens, a crash or a power cut included, the file afterwards holds
    /// either all of the old content or all of the new; without an error it is the new, and it is on disk.
    [[nodiscard]] std::error_code write(std::string_view name, Directory directory,
                                        std::string_view content) const;
    /// Adds to the end of a file, making it if need be. For logs: it is neither atomic nor durable.
    [[nodiscard]] std::error_code append(std::string_view name, Directory directory,
                                         std::string_view content) const;
    /// Keeps a damaged file from being overwritten: it gets its name plus ".corrupt", with a number where an
    /// earlier one has that. Gives the new name, or nothing when the file could not be moved.
    std::optional<std::string> moveAside(std::string_view name, Directory directory) const;

private:
    std::optional<std::filesystem::path> writablePathFor(std::string_view name, Directory directory) const;

    Roots roots_;
    std::function<WallTime()> clock_;
};

/// The whole of a regular file anywhere, or nothing when it is missing or unreadable.
std::optional<std::string> readFile(const std::filesystem::path& path);

} // namespace engine
