#include "game/ZQ.h"

#include "engine/Engine.h"
#include "engine/services/Services.h"
#include "game/ZQConfig.h"
#include "zqlibrary/outreach/ZQFB.h"
#include "zqlibrary/particles/ZQParticles.h"
#include "zqlibrary/progress/ZQAchievementsReporter.h"

namespace game {

// clang-format off
ZQ::ZQ(zq::ZQLibrary& library, const ZQConfig& config)
    : modules_(library.display),
      fb(modules_.make<zq::ZQFB>(
          library.runtime, library.engine.network, library.services, library.settings, config.library.fb)),
      scoreNormalizer(modules_.make<zq::ZQScoreNormalizer>(config.score)),
      gameNetwork(modules_.make<zq::ZQGameNetwork>(
          &library.services.gameNetwork, library.settings, library.platform, config.gameNetwork)),
      highScores(modules_.make<zq::ZQHighScoresManager>(
          library.runtime, library.settings, gameNetwork, config.highScores)),
      achievements(modules_.make<zq::ZQAchievementsManager>(
          library.runtime, library.settings, library.analytics, config.achievements)),
      achievementsReporter(modules_.make<zq::ZQAchievementsReporter>(library.runtime, gameNetwork, fb)),
      particles(modules_.make<zq::ZQParticles>(library.engine, library.images)),
      localNotifications(modules_.make<zq::ZQLocalNotifications>(
          library.runtime, library.services.notifications, library.settings, config.localNotifications)) {}
// clang-format on

} // namespace game
