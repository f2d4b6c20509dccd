#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace engine {

/// An open file, closed at the end of the scope. It tests false when opening failed; `errno` says why.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (*this)
            ::close(descriptor_);
    }

    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

} // namespace engine
