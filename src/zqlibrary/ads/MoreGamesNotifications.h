#pragma once

#include "zqlibrary/core/ZQNotification.h"

namespace zq {

// The same for the library's own page and for a network's wall.
inline constexpr Notification<void()> kMoreGamesOpenedNotification{"kMoreGamesOpenedNotification"};
inline constexpr Notification<void()> kMoreGamesClosedNotification{"kMoreGamesClosedNotification"};

} // namespace zq
