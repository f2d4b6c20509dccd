#include "game/Screens/ScreenGame/Background.h"

#include "engine/display/ImageGroup.h"
#include "engine/display/Shapes.h"
#include "engine/runtime/Runtime.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "game/Screens/ScreenGame/GameStyleSheet.h"
#include "game/Sheets.h"
#include "game/Utils/Utils.h"
#include "game/ZQ.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/ui/style/ZQStyle.h"

namespace game {
namespace {

constexpr int kCoralPoolSize = 15;
constexpr double kSpawnMargin = 120;
constexpr std::array kCoralFrames{"coral1", "coral2", "seaweed", "seaweed", "seaweed", "seaweed", "seaweed"};
/// How far below the top edge the light of each caustic type plays.
constexpr std::array kCausticDepths{20.0, 30.0, 35.0};

// Corals come from the lower half of the ellipse, which is cut into equal sectors with a gap around each.
constexpr int kSectorCount = 6;
constexpr double kSectorGap = engine::toRadians(10);
constexpr double kSectorWidth = (std::numbers::pi - kSectorGap) / kSectorCount - kSectorGap;

} // namespace

Background::Background(const Context& context)
    : Group(context.library.display),
      ZQGameObject(context.library.life, {.teardown = kTeardownNotification}),
      library_(context.library),
      sheet_(library_.images.newImageSheet(kBackgroundSheet.imageSheet(), kBackgroundSheet.sheetInfo())),
      pools_({{BackgroundObjectType::coral, kCoralPoolSize}}),
      caustics_(library_, context.kit.particles) {
    const zq::ZQScreenDimensions& screen = library_.screen;
    insert(library_.style.newGradient({.style = "gameBackground",
                                       .styleSheet = kGameStyleSheet,
                                       .width = screen.screenWidth,
                                       .height = screen.screenHeight}))
        .setPosition({});
    corals_ = &add<engine::ImageGroup>(display(), sheet_.imageSheet);
    specks_ = &add<Group>(display());

    int type = 0;
    for (const double depth : kCausticDepths) {
        const auto [emitter, name] = caustics_.retrieveEmitter(++type);
        insert(emitter);
        emitter.setPosition({0, depth - screen.screenHeight / 2});
        causticEmitters_.push_back(name);
    }
}

void Background::onStart() {
    pools_.initCache();
    for (int sector = 0; sector < kSectorCount; ++sector)
        startChain(1000ms, 7000ms, [this, sector] { spawnCoral(sector); });
    startChain(0ms, 10ms, [this] { spawnSpeck(); });
    for (const std::string& name : causticEmitters_)
        caustics_.startEmitter(name);
}

void Background::onStop() {
    pools_.cleanupCache();
    for (const std::string& name : causticEmitters_)
        caustics_.stopEmitter(name);
}

/// Each wait is the base of the next, so the sea is busiest at the start and calms down over the run.
void Background::startChain(Millis base, Millis spread, std::function<void()> spawn) {
    const Millis wait = base + spread * library_.runtime.random.uniform();
    startTimer(wait, [this, wait, spread, spawn = std::move(spawn)] {
        spawn();
        startChain(wait, spread, spawn);
    });
}

void Background::spawnCoral(int sector) {
    engine::Random& random = library_.runtime.random;
    const char* const frame = kCoralFrames.at(random.between(0, kCoralFrames.size() - 1));
    const Arc arc{-kSectorGap - sector * (kSectorWidth + kSectorGap), -kSectorWidth};
    const Point start = drawPointAroundScreen(library_, kSpawnMargin, arc);
    const double mirror = random.uniform() > 0.5 ? -1 : 1;

    // What enters higher up is farther away: smaller, and in the end fainter too.
    const double depth = library_.screen.screenHeight / 2 + kSpawnMargin - start.y;
    const double nearness = std::pow(1.0055, -depth);
    obtain(*corals_, BackgroundObjectType::coral, frame)
        .start({.initialPosition = start,
                .initialScale = Point{mirror, 1} * (1.2 * nearness),
                .finalScale = Point{mirror, 1} * 0.1,
                .initialAlpha = std::min(1.0, 2 * nearness)});
}

void Background::spawnSpeck() {
    const Point start = drawPointAroundScreen(library_, kSpawnMargin);
    obtain(*specks_, BackgroundObjectType::speck, "particle")
        .start({.initialPosition = start, .initialScale = {0.8, 0.8}});
}

/// One from the pool keeps the frame that it was made with.
BackgroundObject& Background::obtain(Group& layer, BackgroundObjectType type, const char* frame) {
    BackgroundObject* const pooled = pools_.take(type);
    if (!pooled)
        return layer.insert(library_.images.newImage<BackgroundObject>(
            {frame, sheet_.imageSheet, sheet_.sheetInfo}, library_, pools_, type));
    layer.insert(*pooled);
    return *pooled;
}

} // namespace game
