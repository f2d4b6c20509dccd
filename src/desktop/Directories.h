#pragma once

#include "engine/runtime/FileDescriptor.h"

#include <filesystem>
#include <string_view>

// Where a program's files lie on this computer. Whatever cannot be had is an engine::Error that says why.
namespace desktop {

/// "resources" beside the running program, as in a build tree, or ../share/fizoglub, as in an installation.
std::filesystem::path findResourceDirectory();

/// "fizoglub" in the user's XDG data home.
std::filesystem::path defaultDataDirectory();

/// A writable directory, made if need be, that no other run can have for as long as this lives. The claim
/// ends with the process, however that ends.
class DataDirectory {
public:
    explicit DataDirectory(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    engine::FileDescriptor lock_;
};

/// A fresh private directory, deleted with all that it holds at the end of the scope.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace desktop
