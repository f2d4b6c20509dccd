#pragma once

#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace desktop {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Throws an engine::Error of `failure` and SDL's own reason.
[[noreturn]] void throwSdlError(std::string_view failure);

/// Takes over what an SDL function made, or throws when it made nothing.
template <class T>
SdlPtr<T> own(T* made, std::string_view failure) {
    if (!made)
        throwSdlError(failure);
    return SdlPtr<T>(made);
}

} // namespace desktop
