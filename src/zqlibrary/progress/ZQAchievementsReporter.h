#pragma once

#include "zqlibrary/core/Types.h"

namespace zq {

class ZQFB;
class ZQGameNetwork;
struct AchievementsEvent;

/// Passes completed objectives on to the game network and, for a player who is logged in there, to the social
/// network. It listens from its construction on.
class ZQAchievementsReporter : public Owner {
public:
    ZQAchievementsReporter(Runtime& runtime, ZQGameNetwork& gameNetwork, ZQFB& fb);

    /// Listens again after shutdown().
    void init();
    void shutdown();

private:
    void report(const AchievementsEvent& event);

    Runtime& runtime_;
    ZQGameNetwork& gameNetwork_;
    ZQFB& fb_;
};

} // namespace zq
