/*
 * Checks the rules of play in simulated time: upgrades and prices, the hero, the fish, the
 * spawner, coins, game over and the HUD. PlayTest is itself the rig, and its helpers read live
 * objects by asking over the notification bus, set credits directly, and measure how long a state
 * takes to arrive. Many numbers depend on the levels a test sets before it enters play, because
 * those decide how many pokes end a game and how many fish come. HeroTest works on a hero without
 * a game, and HudTest on a game already begun.
 */
#include "engine/display/ImageGroup.h"
#include "game/Application/UpgradesManager.h"
#include "game/Screens/ScreenGame/Character.h"
#include "game/Screens/ScreenGame/Coin.h"
#include "game/Screens/ScreenGame/Game.h"
#include "game/Screens/ScreenGame/GameConfiguration.h"
#include "game/Screens/ScreenGame/Spawn.h"
#include "game/Sheets.h"
#include "game/ZQ.h"
#include "support/GameRig.h"
#include "zqlibrary/commerce/ZQCredits.h"
#include "zqlibrary/commerce/ZQShop.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/media/Images.h"
#include "zqlibrary/particles/ZQParticles.h"
#include "zqlibrary/progress/ZQHighScoresManager.h"
#include "zqlibrary/storage/ZQSettingsFile.h"
#include "zqlibrary/ui/widgets/StateImage.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using zq::Json;

// The tolerance for measured times, as the rig moves on in whole steps of this many ms.
constexpr double kStep = engine::kStepTime.count();

class PlayTest : public testing::Test, public support::GameRig {
protected:
    // Play is not entered here, so that a test can first set the levels, coins and settings its
    // game is to start with.
    PlayTest() { skipTutorial(); }

    double coins() { return library().credits.getCredits(kCreditCoins); }
    void setCoins(double amount) { library().credits.setCredits(kCreditCoins, amount); }
    // This writes the stored credit and nothing else: nothing is charged and no upgrade is
    // announced. A game already running has to be told separately.
    void setLevel(Upgrade upgrade, double level) {
        library().credits.setCredits(UpgradesManager::creditOf(upgrade), level);
    }
    /// Pays for the next level and buys it.
    void buy(Upgrade upgrade) {
        // The coins are set, not added, so whatever the player had is replaced: 100000 less the
        // price is left.
        setCoins(100000);
        ASSERT_TRUE(context().upgrades.purchaseUpgrade(upgrade));
    }

    Character& hero() { return game().character(); }
    // Only live fish answer; one that has been put away for reuse is not in the list.
    std::vector<Spawn*> fish() { return library().notification.ask(kPingSpawnNotification); }
    std::vector<Coin*> liveCoins() { return library().notification.ask(kPingCoinNotification); }

    Spawn& firstFish() {
        waitUntil([this] { return !fish().empty(); });
        return *fish().front();
    }
    Coin& nextCoin() {
        // The wait is for the list to grow beyond its present length, and the newest coin is taken
        // from its end. Coins that are to stay out of the way are therefore moved aside rather
        // than removed.
        const auto before = liveCoins().size();
        waitUntil([&] { return liveCoins().size() > before; });
        return *liveCoins().back();
    }
    /// In ms.
    double waitFor(GameState state) {
        return waitUntil([&] { return game().state() == state; }).count();
    }

    void pause() { library().notification.notify(kPauseNotification); }
    void resume() { library().notification.notify(kResumeNotification); }

    long soundsOf(std::string_view stem) const {
        // Matching by the beginning of the name counts the variants of a sound together, over the
        // whole trace since it was last cleared.
        return std::ranges::count_if(traced("sound"),
                                     [&](const std::string& name) { return name.starts_with(stem); });
    }
    /// The parameters with which the event was last logged.
    Json logged(std::string_view event) const {
        // The search runs backwards to find the latest. An event that was never logged gives null,
        // on which at() throws, so a missing report fails the test that reads it.
        const auto found = std::find_if(trace.rbegin(), trace.rend(), [&](const support::Traced& line) {
            return line.kind == "analytics" && line.name == event;
        });
        return found != trace.rend() ? Json::parse(found->data) : Json();
    }
};

// Upgrades.

TEST(GameConfigurationTest, LevelsGiveTheRulesOfAGame) {
    // The rows lie on both sides of each bend. The interval falls by 200 ms a level up to level
    // 11, by 100 up to 21, by 50 up to 35 and by 10 after that. The limits are 3 and 5 times the
    // level, as in 33 and 55 at level 11, except at level 0, which has 1 and 2.
    const struct {
        int level, spawnTime, spawnLimit, maxPoke;
    } rows[] = {{0, 4200, 1, 2},     {1, 4000, 3, 5},     {10, 2200, 30, 50},
                {11, 2000, 33, 55},  {20, 1100, 60, 100}, {21, 1000, 63, 105},
                {35, 300, 105, 175}, {36, 290, 108, 180}, {49, 160, 147, 245}};
    for (const auto& row : rows) {
        EXPECT_EQ(GameConfiguration::getSpawnTimeForLevel(row.level).count(), row.spawnTime);
        EXPECT_EQ(GameConfiguration::getSpawnLimitForLevel(row.level), row.spawnLimit);
        EXPECT_EQ(GameConfiguration::getMaxPokeForLevel(row.level), row.maxPoke);
    }
    // Level n opens species 1 to n + 1, so 14 brings the fifteenth and the level after it brings
    // none.
    EXPECT_THAT(GameConfiguration::getSpawnTypesForLevel(2).available, ElementsAre(1, 2, 3));
    EXPECT_EQ(GameConfiguration::getSpawnTypesForLevel(14).newest, 15);
    EXPECT_EQ(GameConfiguration::getSpawnTypesForLevel(15).newest, std::nullopt);
}

TEST(UpgradePriceTest, PricesStepUpAtTheEdgesOfTheirBands) {
    using enum Upgrade;
    // A price is the level times a rate that jumps between bands. For spawnLimit level 20 costs 20
    // * 20 = 400 and level 21 costs 21 * 40 = 840; for maxPoke it goes from 35 * 60 to 36 * 120.
    // The species have prices of their own and none past level 14.
    const struct {
        Upgrade upgrade;
        int level;
        std::optional<int> price;
    } rows[] = {{spawnLimit, -1, -80}, {spawnLimit, 1, 2},     {spawnLimit, 2, 20},
                {spawnLimit, 20, 400}, {spawnLimit, 21, 840},  {spawnTime, 10, 50},
                {spawnTime, 11, 110},  {maxPoke, 35, 2100},    {maxPoke, 36, 4320},
                {spawnType, 0, 25},    {spawnType, 14, 15000}, {spawnType, 15, std::nullopt}};
    for (const auto& row : rows)
        EXPECT_EQ(UpgradesManager::getUpgradePriceForLevel(row.upgrade, row.level), row.price) << row.level;
}

TEST_F(PlayTest, APurchaseIsChargedAndSavedAndThenAnnounced) {
    std::vector<UpgradeInfo> heard;
    // The check inside the handler pins the order: by the time anyone hears of the purchase, its
    // price of 5 has been taken from the 7 coins.
    library().notification.register_(kUpgradeNotification, *this, [&](const UpgradeInfo& info) {
        heard.push_back(info);
        EXPECT_EQ(coins(), 2);
    });
    setCoins(4);
    EXPECT_FALSE(context().upgrades.purchaseUpgrade(Upgrade::spawnTime));
    setCoins(7);
    EXPECT_TRUE(context().upgrades.purchaseUpgrade(Upgrade::spawnTime));

    // Two announcements in all also mean that the refused purchase, with 4 coins for a price of 5,
    // announced nothing. The second one lists what can now be afforded: the first spawnLimit
    // level, at 2.
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[0].upgrade, Upgrade::spawnTime);
    EXPECT_THAT(heard[1].upgrades, ElementsAre(Upgrade::spawnLimit)) << "costs exactly what is left";
    EXPECT_EQ(logged("DidUpgradekCreditSpawnFrequency"), Json({{"level", 1}}));

    // The crash comes with no saving step in between, so the purchase must already be on disk.
    restart(Ending::crash);
    EXPECT_EQ(context().configuration.getSpawnTime(), 4000ms);
}

TEST_F(PlayTest, ASavedLevelOutOfRangeReadsAsTheNearestValidOne) {
    // The coins are plentiful, so the refusal below can come only from the level being the last
    // one.
    setCoins(1e9);
    setLevel(Upgrade::spawnType, 1e30);
    setLevel(Upgrade::maxPoke, -3);

    EXPECT_EQ(context().upgrades.getUpgradeLevel(Upgrade::spawnType).level, 14);
    EXPECT_FALSE(context().upgrades.purchaseUpgrade(Upgrade::spawnType));
    EXPECT_EQ(context().configuration.getMaxPoke(), 2);
    // The level -3 reads as 0, which allows 2 pokes, and one purchase leads to level 1 and 5
    // pokes, not to -2.
    buy(Upgrade::maxPoke);
    EXPECT_EQ(context().configuration.getMaxPoke(), 5);
}

// The hero.

class HeroTest : public PlayTest {
protected:
    // Hides the base's hero(), which would ask the game for its character. These tests never enter
    // play.
    Character& hero() { return *hero_; }
    // The cast throws for a layer that is not a StateImage, such as layer 4, which is a Group.
    const zq::StateImage& slice(int layer) { return dynamic_cast<zq::StateImage&>(hero().layer(layer)); }
    bool isFull(int layer) { return slice(layer).imageState() == "kCharacterStateFull"; }

    void SetUp() override {
        hero_ = &library().display.stage().add<Character>(context());
        // With no game around it, the hero has to be started by hand.
        hero_->gameObject_start();
    }

    Character* hero_ = nullptr;
};

TEST_F(HeroTest, ItIsDrawnFromTailToHeadWithOneImageGroupASheet) {
    const std::vector<DisplayObject*> drawn = hero().descendants();
    // The index in drawing order; a higher one is drawn later and so on top.
    const auto place = [&](int layer) {
        return std::ranges::find(drawn, &hero().layer(layer)) - drawn.begin();
    };
    std::set<const engine::ImageSheet*> sheets;
    for (int layer = Character::kLayerCount; layer >= 1; --layer) {
        if (layer > 1)
            EXPECT_LT(place(layer), place(layer - 1)) << layer;
        // It takes part in the order above but holds its own group of images, so its parent is not
        // asked for a sheet.
        if (layer == 4) // the segment with the fins
            continue;
        const auto* group = dynamic_cast<const engine::ImageGroup*>(hero().layer(layer).parent());
        ASSERT_TRUE(group) << layer;
        sheets.insert(group->sheet().get());
    }
    EXPECT_EQ(sheets.size(), 4u);
}

TEST_F(HeroTest, EachLayerClosesHalfTheWayToTheOneBeforeUpToItsTopSpeed) {
    // Half of 100 is cut to the top speed of 6.2, and half of 0.3 is taken as it is. At 0.2 the
    // whole rest is covered in one step, which is what lets the head arrive exactly instead of
    // halving for ever.
    const std::pair<double, double> distanceAndStep[] = {{100, 6.2}, {-100, -6.2}, {0.3, 0.15}, {0.2, 0.2}};
    for (const auto& [distance, expected] : distanceAndStep) {
        hero().head().setPosition({});
        hero().setTarget({distance, 0});
        step();
        EXPECT_DOUBLE_EQ(hero().head().x, expected);
    }

    hero().setTarget({400, 0});
    wait(1s);
    // The gap settles at one step's travel: the head adds 6.2 to it and the next layer then halves
    // it, and (6.2 + 6.2) / 2 is 6.2 again.
    EXPECT_NEAR(hero().head().x - hero().layer(2).x, 6.2, 0.01);
    EXPECT_GT(hero().head().x - hero().layer(23).x, 60) << "the body trails";
}

TEST_F(HeroTest, ItSwaysOnACircleThatDoesNotCreepOnceItHasArrived) {
    const Point rest{200, 100};
    hero().setTarget(rest);
    waitUntil([&] { return hero().head().position() == rest; });
    EXPECT_EQ(hero().target(), rest);

    step();
    wait(500ms);
    // The figures fit a circle through the resting place, 40 across and swum once a second. Half a
    // turn on, the target is farthest away; after 21 s in all it is back. A small error added at
    // each turn would show in the second check.
    EXPECT_NEAR((hero().target() - rest).length(), 40, 1e-6);
    wait(20500ms);
    EXPECT_NEAR((hero().target() - rest).length(), 0, 1e-6);
}

TEST_F(HeroTest, SwimmingSoundsFollowOneAnotherOnlyAtFullSpeed) {
    // Swaying on the spot is too slow to be heard, and the same holds again after the arrival
    // below.
    wait(2s);
    EXPECT_EQ(soundsOf("snd_ingame_fizo_move"), 0);

    hero().setTarget({2000, 0});
    waitUntil([&] { return hero().head().x > 1999; });
    const long played = soundsOf("snd_ingame_fizo_move");
    EXPECT_GT(played, 1);
    wait(3s);
    EXPECT_EQ(soundsOf("snd_ingame_fizo_move"), played);
}

TEST_F(HeroTest, ItInflatesFromTheHeadAndDeflatesFromTheTail) {
    const DisplayObject& leftFin = dynamic_cast<Group&>(hero().layer(4)).child(2);

    hero().transitionWithInput(CharacterState::full);
    // The change runs along the body: after 100 ms it has passed layer 10 but not 13, and after
    // 220 ms it has reached 19.
    wait(100ms);
    EXPECT_TRUE(isFull(10));
    EXPECT_FALSE(isFull(13));
    wait(120ms);
    EXPECT_TRUE(isFull(19));
    EXPECT_EQ(leftFin.x, -85);
    EXPECT_LT(slice(9).rotation, 0);
    EXPECT_EQ(slice(2).rotation, 0) << "the face stays upright";

    hero().transitionWithInput(CharacterState::idle);
    // Now the tail goes first, so at the same moment the head is still full.
    wait(100ms);
    EXPECT_FALSE(isFull(19));
    EXPECT_TRUE(isFull(1));

    // This comes while the deflating is still under way. Any part of it left running would empty a
    // layer again within the wait that follows.
    hero().transitionWithInput(CharacterState::full);
    wait(300ms);
    EXPECT_TRUE(isFull(1) && isFull(19)) << "the deflating was cut short";
    EXPECT_EQ(soundsOf("snd_ingame_fizo_inflate"), 2);
}

// Fish.

TEST_F(PlayTest, APokeIsADashHalfwayToTheHeadAndBack) {
    enterPlay();
    Spawn& poker = firstFish();
    std::vector<PokePhase> phases;
    library().notification.register_(kSpawnNotification, *this, [&](PokePhase phase, Spawn&) {
        phases.push_back(phase);
        return nullptr;
    });
    const Point start = poker.position();
    // Taken before the dash, since the fish is about to leave its place.
    const Point halfway = (start + hero().head().position()) / 2;

    poker.doPoke();
    // Five steps bring the fish close to the turning point, yet nothing is counted. Seven more
    // bring it home, and by then the poke has counted once.
    step(5);
    EXPECT_LT((poker.position() - halfway).length(), (start - halfway).length() / 5);
    EXPECT_EQ(game().pokeCounter(), 0);
    step(7);
    EXPECT_THAT(phases, ElementsAre(PokePhase::willPoke, PokePhase::poke, PokePhase::didPoke));
    EXPECT_LT((poker.position() - start).length(), (start - halfway).length() / 5);
    EXPECT_EQ(game().pokeCounter(), 1);

    poker.doPoke();
    step(3);
    // Stopped on its way, the dash must not count, however long one waits.
    poker.stopPoke();
    wait(300ms);
    EXPECT_EQ(game().pokeCounter(), 1);
}

TEST_F(PlayTest, AFishThatLeavesTheRingBeforeItsPokeIsDueDoesNotPoke) {
    enterPlay();
    Spawn& visitor = firstFish();
    wait(500ms);
    // Sixty units from the head is inside the ring, so a poke falls due after a while. The fish is
    // taken away before that, and the silence shows that the pending poke was dropped.
    visitor.setPosition(hero().head().position() + Point{60, 0});
    wait(400ms);
    visitor.setPosition({5000, 0});
    wait(1500ms);

    EXPECT_EQ(soundsOf("snd_ingame_little_fish_poke"), 0);
    EXPECT_THAT(fish(), ElementsAre(&visitor)) << "no wall takes a fish during a game";
}

TEST_F(PlayTest, AFishLevelWithTheHeadOrOnItKeepsItsFacingAndStillFlees) {
    const zq::LoadedSheet sheet =
        library().images.newImageSheet(kSpawnSheet.imageSheet(), kSpawnSheet.sheetInfo());
    // A bare group at the origin takes the place of the head, so directions follow from the fish's
    // position alone: (50, 50) gives 45 degrees.
    const Group& head = stage().add<Group>(display());
    Spawn& lone = stage().insert(
        library().images.newImage<Spawn>({"fish1 a", sheet.imageSheet, sheet.sheetInfo}, context(), 1));
    Swarm swarm(context(), head);
    lone.gameObject_start();
    swarm.add(lone);

    lone.setPosition({50, 50});
    swarm.attract();
    EXPECT_EQ(lone.xScale, -1);
    EXPECT_DOUBLE_EQ(lone.rotation, 45);

    // Straight below the head there is no left or right to choose from, so the facing must stay as
    // it was.
    lone.setPosition({0, 50});
    swarm.attract();
    EXPECT_EQ(lone.xScale, -1);
    EXPECT_DOUBLE_EQ(lone.rotation, 90);

    // On the head itself there is no direction at all. The earlier rotation of 90 has to be kept,
    // and the flight uses it: the speed is wholly vertical.
    lone.setPosition({});
    swarm.attract();
    swarm.repel();
    EXPECT_EQ(lone.xScale, -1);
    EXPECT_DOUBLE_EQ(lone.rotation, 90);
    EXPECT_NEAR(lone.body().linearVelocity().y, -3300, 1);
}

TEST_F(PlayTest, AFishPutAwayInsideTheRingComesBackWithNoTraceOfIt) {
    enterPlay();
    Spawn& reused = firstFish();
    waitFor(GameState::over);
    // It is held against the hero, so that the next game finds it there, touching and about to poke.
    waitUntil([&] {
        reused.setPosition(hero().head().position());
        return game().state() == GameState::start;
    });
    // Once the next game starts the fish has been put away, neither live nor shown, although it
    // was touching the hero until then.
    EXPECT_THAT(fish(), IsEmpty());
    EXPECT_FALSE(reused.isShown());

    // The same object has to come back; a new one would show nothing about leftovers.
    ASSERT_EQ(&firstFish(), &reused);
    reused.setPosition({5000, 0});
    reused.doPoke();
    // The fish would swim back to the hero, so it is held away at every step. The one poke made by
    // hand counts, and a contact remembered from the last game would add more.
    for (int i = 0; i < 150; ++i) {
        reused.setPosition({5000, 0});
        step();
    }
    EXPECT_EQ(game().pokeCounter(), 1) << "a fish that is not touching does not poke again";
}

TEST_F(PlayTest, AFishThatReachesAWallAfterTheGameIsPutAwayAtTheNextStep) {
    enterPlay();
    Spawn& fleeing = firstFish();
    waitFor(GameState::over);
    const zq::ZQScreenDimensions& screen = library().screen;
    // Half a screen and 50 units beyond the left edge, far enough to meet the wall.
    fleeing.setPosition({screen.screenLeft - screen.screenWidth / 2 - 50, screen.centerY});

    step();
    // Reaching the wall only marks the fish. It stays in the list for the rest of that step and is
    // taken out in the next one.
    EXPECT_EQ(fleeing.state(), SpawnState::final);
    EXPECT_THAT(fish(), ElementsAre(&fleeing)) << "still live";
    step();
    EXPECT_THAT(fish(), IsEmpty());
    EXPECT_FALSE(fleeing.isShown());

    waitFor(GameState::start);
    ASSERT_EQ(&firstFish(), &fleeing);
    // Reuse has to reset the final state, or the fish would be finished before it began.
    EXPECT_EQ(fleeing.state(), SpawnState::initial);
}

// The spawner and the coins.

TEST_F(PlayTest, FishComeFromOffScreenAtTheirIntervalUpToTheLimitAndRareSpeciesLast) {
    // At level 49 the hero stands 245 pokes, so the game cannot end within the 12 s. The other
    // levels allow 60 fish, one every 160 ms, of species 1 to 10.
    setLevel(Upgrade::maxPoke, 49);
    setLevel(Upgrade::spawnLimit, 20);
    setLevel(Upgrade::spawnTime, 49);
    setLevel(Upgrade::spawnType, 9);
    enterPlay();
    const Millis start = runtime().now();
    std::vector<double> times;
    std::set<int> species;
    library().notification.register_(kSpawnerNotification, *this, [&](const SpawnerInfo& info) {
        // Other announcements of the spawner carry no fish and are passed over.
        if (Spawn* const* placed = std::get_if<Spawn*>(&info.spawn)) {
            const SpawnType type = (*placed)->cacheId;
            times.push_back((runtime().now() - start).count());
            species.insert(speciesOf(type));
            EXPECT_LE(type, 10);
            // Species n may not appear before n - 1 seconds have gone, so the fourth waits for
            // 3000 ms. The added 1 allows for rounding.
            EXPECT_GE(times.back() + 1, 1000 * (speciesOf(type) - 1));
            EXPECT_FALSE(library().screen.bounds().intersects((*placed)->contentBounds()));
        }
    });
    wait(12s);

    // The last fish comes at 1000 + 59 * 160 = 10440 ms. Over a second remains, so it is the limit
    // that stops them and not the end of the wait.
    ASSERT_EQ(times.size(), 60U);
    EXPECT_NEAR(times.front(), 1000, 1);
    EXPECT_NEAR(times.back(), 1000 + 59 * 160, 1);
    EXPECT_GE(species.size(), 3U);
}

TEST_F(PlayTest, UpgradesBoughtOverAPausedGameCountFromTheResume) {
    enterPlay();
    firstFish();
    pause();
    buy(Upgrade::spawnLimit);
    buy(Upgrade::spawnTime);
    buy(Upgrade::maxPoke);
    // Far longer than the interval, so a spawner that kept counting during the pause would place a
    // fish here or right at the resume.
    wait(10s);
    EXPECT_EQ(fish().size(), 1U);

    resume();
    // The full interval of the new level has to pass after the resume, not what was left of the
    // old one.
    EXPECT_NEAR(waitUntil([&] { return fish().size() == 2; }).count(), 4000, kStep);
    waitFor(GameState::over);
    // The game began with 2 pokes allowed, so reaching 5 shows that the purchase changed the game
    // in progress.
    EXPECT_GE(game().pokeCounter(), 5);
}

TEST_F(PlayTest, ACaughtCoinPaysOnceAndAMissedOneNothing) {
    setLevel(Upgrade::maxPoke, 49);
    enterPlay();
    Coin& coin = nextCoin();
    EXPECT_NEAR(coin.body().linearVelocity().y, 75, 25);
    // Well to the side of the hero, so the coin falls past uncaught.
    coin.x = -100;
    waitUntil([&] { return !coin.isShown(); }, 10s);
    EXPECT_EQ(coins(), 0);

    // The others are moved aside too, so that no other coin can be caught and spoil the sum.
    for (Coin* other : liveCoins())
        other->x = -100;
    ASSERT_EQ(&nextCoin(), &coin) << "it is reused";
    coin.setPosition(hero().head().position());
    step();
    EXPECT_EQ(coin.state(), CoinState::initial) << "it is collected a moment after the touch";
    step();
    EXPECT_EQ(coin.state(), CoinState::collected);
    EXPECT_EQ(coins(), 5);
    // The coin is already collected, so this second call must not run its first callback.
    coin.collect([] { FAIL() << "collected twice"; }, {});
    // The coin stays visible for about half a second after it is caught, and only then is it final
    // and out of the list.
    EXPECT_NEAR(waitUntil([&] { return !coin.isShown(); }).count(), 500, 3 * kStep);
    EXPECT_EQ(coin.state(), CoinState::final);
    EXPECT_THAT(liveCoins(), testing::Not(Contains(&coin)));
    EXPECT_EQ(soundsOf("snd_ingame_get_coin"), 1);
    EXPECT_THAT(texts(), Contains("5"));
}

// Game over.

TEST_F(PlayTest, ANewPlayersGameEndsAtTheSecondPokeAndTheNextBeginsByItself) {
    enterPlay();
    // The hero begins off the screen and swims in.
    EXPECT_FALSE(library().screen.bounds().contains(hero().head().position()));
    tap({100, 200});
    EXPECT_EQ(hero().target(), (Point{100, 200}));

    waitFor(GameState::over);
    EXPECT_EQ(game().pokeCounter(), 2);
    EXPECT_EQ(hero().state(), CharacterState::full);
    EXPECT_EQ(traced("vibrate").size(), 1U);
    waitUntil([&] { return game().position() != Point{}; }, 100ms);

    wait(1100ms);
    // The shake must leave the game exactly where it was; any remainder would shift the next one.
    EXPECT_EQ(game().position(), Point{}) << "the shake is over";
    EXPECT_THAT(fish(), IsEmpty()) << "it fled into a wall";
    tap({400, 50});
    // Touches no longer steer once the game is over.
    EXPECT_NE(hero().target(), (Point{400, 50}));
    wait(1s);
    EXPECT_GT(context().kit.particles.CountParticles(), 120);
    wait(1500ms);
    EXPECT_LT(hero().head().contentBounds().yMax, library().screen.screenTop);

    waitFor(GameState::start);
    EXPECT_EQ(game().pokeCounter(), 0);
    EXPECT_EQ(hero().state(), CharacterState::idle);
    EXPECT_EQ(hero().target(), library().screen.center());
    // The particles of the old game are counted one step into the new one, when most of them must
    // be gone.
    step();
    EXPECT_LT(context().kit.particles.CountParticles(), 20);
}

TEST_F(PlayTest, GameOverPaysForFishAndFallingCoinsAndStoresItAllAtOnce) {
    library().settings.write(kGameData, {{"totalPokes", 100}, {"totalSpawns", 10}, {"totalPlays", 1}});
    library().settings.write(kVibrationEnabled, false);
    // Enough pokes to outlast the wait for the coins, while spawnLimit 1 allows three fish.
    setLevel(Upgrade::maxPoke, 49);
    setLevel(Upgrade::spawnLimit, 1);
    enterPlay();
    const Millis start = runtime().now();
    for (int i = 0; i < 2; ++i) {
        Coin& coin = nextCoin();
        // Stopped and parked away from the hero, both coins are still live when the game ends, so
        // they are paid at game over and not by a catch.
        coin.body().setLinearVelocity({});
        coin.setPosition({-100, 0});
    }
    setLevel(Upgrade::maxPoke, 0);
    // setLevel tells nobody, so the running game learns of its lower limit only through this
    // notification.
    library().notification.notify(kUpgradeNotification, {.phase = UpgradePhase::didUpgrade});
    waitFor(GameState::over);
    const int pokes = game().pokeCounter();
    const double seconds = Seconds(runtime().now() - start).count();

    EXPECT_EQ(logged("GameOver"), Json({{"totalPlays", "2"}, {"time", "10"}, {"totalFish", "3"}}));
    EXPECT_THAT(traced("vibrate"), IsEmpty());
    // Everything read below has to have been stored by the time the game was over.
    restart(Ending::crash);
    // One coin for each of the three fish and five for each falling coin: 13.
    EXPECT_EQ(coins(), 3 + 2 * 5);
    EXPECT_EQ(*library().settings.read(kGameData),
              Json({{"totalPokes", 100 + pokes}, {"totalSpawns", 13}, {"totalPlays", 2}}));
    zq::ZQHighScoresManager& scores = context().kit.highScores;
    EXPECT_EQ(scores.getHighScoresForCategory(kHighScoreTotalPokes), Json({100 + pokes}));
    EXPECT_EQ(scores.getHighScoresForCategory(kHighScoreTotalSpawns), Json({13}));
    // Times are kept in hundredths of a second, so 25 allows a quarter of a second.
    EXPECT_NEAR(scores.getHighScoresForCategory(kHighScoreBestTime).at(0).get<double>(), seconds * 100, 25);
}

TEST_F(PlayTest, TheBreakIsLongerBehindAnInterstitialOrTheRatingPrompt) {
    const struct {
        int playsBefore;
        double noAds;
        double breakTime;
        bool asksForRating;
    } rows[] = {{2, 0, 4000, false}, {3, 0, 5750, false}, {3, 100, 4000, false}, {29, 100, 5750, true}};
    // The plays before do not include the one about to be made: 3 makes it the fourth, which
    // brings an interstitial unless the player holds the credit against ads. At 29 the thirtieth
    // play asks for a rating even so. Either one adds 1750 ms to the break.
    for (const auto& row : rows) {
        library().settings.write(kGameData, {{"totalPlays", row.playsBefore}});
        library().credits.setCredits(kCreditNoAds, row.noAds);
        enterPlay();
        waitFor(GameState::over);
        EXPECT_NEAR(waitFor(GameState::start), row.breakTime, kStep) << row.playsBefore;
        EXPECT_EQ(sees("Rate Fizoglub"), row.asksForRating);
        restart();
    }
}

TEST_F(PlayTest, TotalsOfTheWrongShapeCountFromZero) {
    for (const char* saved :
         {R"("text")", "[1, 2]", R"({"totalPlays": "many", "totalPokes": -4, "totalSpawns": 1e300})"}) {
        library().settings.write(kGameData, Json::parse(saved));
        enterPlay();
        waitFor(GameState::over);
        // A new player's game has one fish and ends at the second poke, so these are the totals of
        // a single game counted from zero.
        EXPECT_EQ(*library().settings.read(kGameData),
                  Json({{"totalPokes", 2}, {"totalSpawns", 1}, {"totalPlays", 1}}))
            << saved;
        restart();
    }
}

TEST_F(PlayTest, APauseHoldsEverythingInPlayAndTheGameOverSequenceToo) {
    enterPlay();
    const Spawn& swimmer = firstFish();
    const auto picture = [&] {
        return std::tuple(swimmer.position(), hero().head().position(), hero().target());
    };
    wait(500ms);
    pause();
    const auto paused = picture();
    wait(20s);
    EXPECT_EQ(picture(), paused);
    EXPECT_THAT(liveCoins(), IsEmpty());

    resume();
    waitFor(GameState::over);
    // The 20 s spent paused must not be part of the time reported.
    EXPECT_LT(std::stoi(logged("GameOver").at("time").get<std::string>()), 20);
    wait(1500ms);
    pause();
    wait(20s);
    resume();
    // Of the usual 4000 ms break 1500 had passed before the pause, so 2500 must remain after it,
    // however long the pause was.
    EXPECT_NEAR(waitFor(GameState::start), 2500, kStep);
}

TEST_F(PlayTest, AStoppedGameLeavesNothingRunningOrPooled) {
    const auto hearsTicks = [this] {
        // The signal may not exist yet, hence the check for null.
        const auto* ticks = library().runtime.bus.signalFor(zq::kChronometerEvent);
        return ticks && ticks->hasListeners();
    };
    EXPECT_FALSE(hearsTicks());
    enterPlay();
    EXPECT_TRUE(hearsTicks());
    // The handle does not keep the fish alive; it turns false once the fish is destroyed. After
    // game over it must still be true, because the fish is kept for reuse, and only the teardown
    // ends it.
    const Handle<Spawn> pooled = firstFish();
    waitFor(GameState::over);
    wait(1500ms);
    ASSERT_TRUE(pooled);

    library().notification.notify(kTeardownNotification);
    trace.clear();
    // Much longer than any break, so a timer left running would have begun the next game.
    wait(20s);
    EXPECT_FALSE(hearsTicks());
    EXPECT_FALSE(pooled);
    EXPECT_EQ(game().state(), GameState::over);
    EXPECT_EQ(context().kit.particles.CountParticles(), 0);
    EXPECT_THAT(traced("sound"), IsEmpty());
}

// The HUD.

class HudTest : public PlayTest {
protected:
    void SetUp() override {
        enterPlay();
        // The buttons are to be heard, not to open overlays.
        library().notification.deregister(kGoToUpgradeNotification);
        wait(500ms);
    }
};

TEST_F(HudTest, TheCounterCountsUpToCoinsEarnedOrBoughtAndJumpsAfterAnUpgrade) {
    setCoins(5);
    // Setting credits does not move the counter by itself; it follows announcements such as this
    // one.
    library().notification.notify(kGameNotification, {GamePhase::collect});
    EXPECT_NEAR(waitUntil([&] { return sees("5"); }).count(), 236, 2 * kStep);

    pause();
    setCoins(20005);
    library().notification.notify(zq::kNotificationDidBuy, std::nullopt);
    resume();
    EXPECT_FALSE(sees("20005"));
    // The purchase was announced under the pause, yet the count takes its full 2000 ms from the
    // resume.
    EXPECT_NEAR(waitUntil([&] { return sees("20005"); }).count(), 2000, 2 * kStep);

    buy(Upgrade::spawnLimit);
    // Coins spent on an upgrade are shown at once, without counting: 100000 less the price of 2.
    EXPECT_TRUE(sees("99998"));
}

TEST_F(HudTest, ItFadesOutWhileTheGameIsPausedAndAQuickResumeWins) {
    pause();
    wait(600ms);
    EXPECT_EQ(find("hudMenuButton"), nullptr);
    resume();
    wait(600ms);
    pause();
    // Shorter than the fade, so the resume comes while the HUD is still fading out. If the old
    // fade ran on, it would hide the HUD or leave it partly transparent.
    wait(300ms);
    resume();
    wait(600ms);
    ASSERT_NE(find("hudMenuButton"), nullptr);
    EXPECT_EQ(find("hudMenuButton")->parent()->alpha, 1);
}

TEST_F(HudTest, TheBadgeShowsWhileAnUpgradeIsAffordableAndItsAgeIsLogged) {
    const auto ageAtPress = [this] {
        press("hudShopButton");
        return logged("GoToUpgrade").at("time");
    };
    EXPECT_EQ(find("hudAlert"), nullptr);
    EXPECT_EQ(ageAtPress(), "nil");

    setCoins(2);
    // Two coins are the price of the first spawnLimit level, but setting them announces nothing,
    // so the upgrades have to be asked to look again.
    context().upgrades.updateUpgrades();
    wait(220ms);
    ASSERT_NE(find("hudAlert"), nullptr);
    EXPECT_NEAR(find("hudAlert")->parent()->xScale, 1.2, 0.02) << "the button pulses";
    skipWallTime(42s);
    // The age follows the wall clock. The steps run since the badge appeared can carry it into the
    // next second, so 43 is accepted too.
    EXPECT_THAT(ageAtPress(), testing::AnyOf("42", "43"));
    skipWallTime(3000s);
    EXPECT_EQ(ageAtPress(), ">3000");

    // This spends the two coins. With nothing left to afford, the badge has to go and the button
    // to return to its exact size.
    context().upgrades.purchaseUpgrade(Upgrade::spawnLimit);
    wait(350ms);
    EXPECT_EQ(find("hudAlert"), nullptr);
    EXPECT_EQ(find("hudShopButton")->parent()->xScale, 1);
}

TEST_F(PlayTest, TheUpgradeButtonWaitsForTheTutorial) {
    // Set before play is entered, so that the HUD is built without the button and has to add it
    // when the notification comes.
    library().settings.write(kShopAvailable, false);
    enterPlay();
    EXPECT_EQ(find("hudShopButton"), nullptr);

    library().notification.notify(kNotificationShopAvailable, true);
    wait(500ms);
    ASSERT_NE(find("hudShopButton"), nullptr);
    EXPECT_NEAR(find("hudShopButton")->contentWidth(), 61, 0.01);
}

} // namespace
} // namespace game
