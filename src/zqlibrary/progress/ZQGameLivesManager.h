#pragma once

#include "engine/runtime/EventTarget.h"
#include "zqlibrary/core/Types.h"

#include <limits>

namespace zq {

class ZQGameLivesManager;

struct LivesEvent {
    enum class Phase {
        changed,
        ended ///< whenever the lives are set to the lower bound, even when they were there already
    };

    Phase phase;
    ZQGameLivesManager* target;
    double lives;
    double initialLives;
    bool increased = false;
};
inline constexpr engine::Event<void(const LivesEvent&)> kLivesEvent{"lives"};
inline constexpr auto kLivesEventPhaseChanged = LivesEvent::Phase::changed;
inline constexpr auto kLivesEventPhaseEnded = LivesEvent::Phase::ended;

struct LivesOptions {
    double lives = 1;
    double maxLives = std::numeric_limits<double>::infinity();
    double minLives = 0; ///< wins where the bounds cross
};

/// A number of lives between two bounds, announced on the bus from its construction on. It stores nothing.
class ZQGameLivesManager {
public:
    explicit ZQGameLivesManager(Runtime& runtime, const LivesOptions& options = {});

    double lives() const { return lives_; }
    void setLives(double lives);
    void increaseLives(double amount = 1) { setLives(lives_ + amount); }
    void decreaseLives(double amount = 1) { increaseLives(-amount); }
    void resetLives() { setLives(initialLives); }

    double initialLives; ///< as given, even outside the bounds
    double maxLives;
    double minLives;

private:
    Runtime& runtime_;
    double lives_;
};

} // namespace zq
