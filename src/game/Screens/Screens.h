#pragma once

namespace game {

struct Context;

/// Registers every screen with the library's loader under its scene identifier.
void provideScreens(const Context& context);

} // namespace game
