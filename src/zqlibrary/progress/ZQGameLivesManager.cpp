/*
 * Clamps each new number of lives to its bounds and tells the bus when it changes or lands on the
 * lower bound.
 */
#include "zqlibrary/progress/ZQGameLivesManager.h"

#include "engine/runtime/Runtime.h"

namespace zq {

ZQGameLivesManager::ZQGameLivesManager(Runtime& runtime, const LivesOptions& options)
    : initialLives(options.lives),
      maxLives(options.maxLives),
      minLives(options.minLives),
      runtime_(runtime),
      lives_(options.lives) {
    // Given 5 lives and a maxLives of 3, this moves lives_ from 5 to 3 and announces a change;
    // lives within the bounds announce none.
    setLives(lives_);
}

void ZQGameLivesManager::setLives(double lives) {
    const double bounded = std::max(std::min(lives, maxLives), minLives);
    if (const double before = std::exchange(lives_, bounded); bounded != before)
        runtime_.bus.dispatchEvent(kLivesEvent,
                                   {kLivesEventPhaseChanged, this, bounded, initialLives, bounded > before});
    if (bounded == minLives)
        runtime_.bus.dispatchEvent(kLivesEvent, {kLivesEventPhaseEnded, this, lives_, initialLives});
}

} // namespace zq
