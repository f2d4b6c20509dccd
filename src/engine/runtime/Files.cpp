#include "engine/runtime/Files.h"

#include "engine/runtime/FileDescriptor.h"

#include <algorithm>
#include <array>
#include <cerrno>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAll(const FileDescriptor& file, std::string_view content) {
    if (!file)
        return lastError();
    while (!content.empty()) {
        const ssize_t written = ::write(file.get(), content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return {};
}

std::error_code writeDurably(const fs::path& path, std::string_view content) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (const auto error = writeAll(file, content))
        return error;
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
    const bool climbs =
        std::any_of(relative.begin(), relative.end(), [](auto& step) { return step == ".."; });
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

std::error_code Files::write(std::string_view name, Directory directory, std::string_view content) const {
    const auto path = writablePathFor(name, directory);
    if (!path)
        return std::make_error_code(std::errc::permission_denied);

    const fs::path draft = path->string() + ".new";
    std::error_code error = writeDurably(draft, content);
    if (!error)
        fs::rename(draft, *path, error);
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
    return writeAll(FileDescriptor(*path, O_WRONLY | O_CREAT | O_APPEND), content);
}

std::optional<std::string> Files::moveAside(std::string_view name, Directory directory) const {
    const auto path = writablePathFor(name, directory);
    if (!path)
        return std::nullopt;

    std::error_code error;
    std::string suffix = ".corrupt";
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
    while (const ssize_t count = ::read(file.get(), chunk.data(), chunk.size())) {
        if (count > 0)
            content.append(chunk.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
    return content;
}

} // namespace engine
