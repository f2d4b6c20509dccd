#include "desktop/Sdl.h"

#include "engine/runtime/Error.h"

#include <SDL.h>
#include <fmt/format.h>

// g++ and clang each have their own way of saying so.
#if defined(__SANITIZE_ADDRESS__)
#define HAS_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HAS_ADDRESS_SANITIZER
#endif
#endif

// Mesa's drivers must stay loaded, or what they still hold at exit is reported as a leak of nobody's.
#if defined(HAS_ADDRESS_SANITIZER)
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus\nleak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The sanitizer's record of the TLS blocks of libraries loaded later goes wrong with this C library: Mesa's
// leaves an entry that points nowhere, and the leak check at exit crashes on it. Those blocks hold nothing
// of ours.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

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
