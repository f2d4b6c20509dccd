#include "desktop/Sdl.h"

#include "engine/runtime/Error.h"

#include <SDL.h>
#include <fmt/format.h>

namespace desktop {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void throwSdlError(std::string_view failure) {
    throw engine::Error(fmt::format("{}: {}", failure, SDL_GetError()));
}

} // namespace desktop
