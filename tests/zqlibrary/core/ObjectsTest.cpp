// The loader, the notification centre, state machines and pools.
#include "engine/display/Group.h"
#include "support/Rig.h"
#include "zqlibrary/core/ZQCache.h"
#include "zqlibrary/core/ZQNotification.h"
#include "zqlibrary/core/ZQObjectListeners.h"
#include "zqlibrary/core/ZQRequire.h"
#include "zqlibrary/core/ZQStateMachine.h"

#include <gmock/gmock.h>

namespace {

using namespace zq;
using namespace testing;
using Text = std::string;

class Loader : public Test, public support::Rig {
protected:
    // A redirect replaces the last part of a path. Its target may be a new name in the same folder
    // or, as for "moved", a whole path, and "bare" is redirected to itself.
    ZQRequire loader{runtime(),
                     {.redirects = {{"kit", "kit-v1"}, {"moved", "there.renamed"}, {"bare", "bare"}}}};
};

TEST_F(Loader, TriesTheOldFolderThenTheFullNameThenThePlainOne) {
    // The value of each module is its own path, so the result of a lookup tells which module was
    // served.
    for (const char* path : {"zqlibrary.old.kit-v1", "a.kit-v1", "a.kit", "a.kit-v2", "there.renamed",
                             "zqlibrary.old.bare-", "a.bare"})
        loader.provideValue<Text>(path, path);

    // "a.kit" is redirected to kit-v1 and found in the old folder before "a.kit-v1" is tried. The
    // folder asked for does not matter there, as "b.kit-v1" shows. "a.kit-v3" exists nowhere, so
    // its version is cut off and "a.kit" served, which costs one console line.
    const std::tuple<Text, Text, std::size_t> cases[] = {
        {"a.kit", "zqlibrary.old.kit-v1", 0},  {"b.kit-v1", "zqlibrary.old.kit-v1", 0},
        {"a.kit-v2", "a.kit-v2", 0},           {"a.kit-v3", "a.kit", 1},
        {"here.moved", "there.renamed", 0},    {"a.bare", "zqlibrary.old.bare-", 0},
        {"a.bare-", "zqlibrary.old.bare-", 0},
    };
    for (const auto& [name, served, lines] : cases) {
        console.clear();
        EXPECT_THAT(loader.require<Text>(name), Pointee(served)) << name;
        // Asking again must not print the line a second time.
        loader.require<Text>(name);
        EXPECT_EQ(console.size(), lines) << name;
    }
    // oldRequire takes the name as it stands, without the redirect that sends require elsewhere.
    EXPECT_EQ(loader.oldRequire<Text>("a.kit"), "a.kit");
}

TEST_F(Loader, MakesAModuleOnceUnderAnyName) {
    int made = 0;
    loader.provide<int>("a.kit-v1", [&] { return std::make_shared<int>(++made); });
    loader.addSearcher<int>(
        [&](std::string_view path) { return path == "file" ? std::make_shared<int>(++made) : nullptr; });

    // The pointers are compared, not the numbers, so both names must lead to the same object. The
    // count of 2 confirms it: one module from the factory and one from the searcher.
    EXPECT_EQ(loader.require<int>("a.kit"), loader.require<int>("a.kit-v1"));
    EXPECT_EQ(loader.require<int>("file"), loader.require<int>("file-v2"));
    EXPECT_EQ(made, 2);
    // A name that a searcher has already served is taken, just like a provided one.
    EXPECT_THROW(loader.provideValue("file", 0), engine::Error);
}

TEST_F(Loader, AFailureGivesNothingAfterTwoLinesAndIsTriedAgain) {
    loader.provideValue("number", 1);
    loader.provide<Text>("broken", []() -> std::shared_ptr<Text> { throw engine::Error("boom"); });
    // The factory asks for its own module while it is being made. This has to fail like the other
    // cases instead of recursing without end.
    loader.provide<Text>("circular",
                         [&] { return std::make_shared<Text>(loader.oldRequire<Text>("circular")); });

    // "missing" comes twice to show that a failure is reported anew and not remembered. "number"
    // exists but holds an int, so asking for a text fails as well. In no case does an exception
    // reach the caller.
    for (const char* name : {"missing", "missing", "number", "broken", "circular"}) {
        console.clear();
        EXPECT_EQ(loader.require<Text>(name), nullptr) << name;
        EXPECT_EQ(console.size(), 2u) << name;
    }
    loader.provideValue<Text>("missing", "found");
    EXPECT_THAT(loader.require<Text>("missing"), Pointee(Text("found")));
}

// The signature in the type fixes what handlers take and answer, so a handler that does not fit
// fails to compile.
constexpr Notification<int(int)> kAsk{"ask"};

TEST(Notifications, ListTheAnswersOfTheLivingAndTellAnUnknownNameFromAnEmptyOne) {
    ZQNotification centre;
    Owner twice;
    std::optional<Owner> passing(std::in_place);
    EXPECT_EQ(centre.notify(kAsk, 0), std::nullopt);

    centre.register_(kAsk, twice, [](int n) { return n + 1; });
    const auto addDifference = [](int first, int second, int n) { return n + first - second; };
    // signal puts 5 and 3 in front of the notified value: for 10 the handler computes 10 + 5 - 3 =
    // 12.
    centre.register_(kAsk, *passing, ZQNotification::signal(5, addDifference, 3));
    centre.register_(kAsk, twice, [](int n) { return n + 1; });
    engine::Connection ownerless = centre.register_(kAsk, [](int n) { return n + 3; });
    // Answers come in the order of registration, and an owner that registers twice answers twice.
    EXPECT_THAT(centre.ask(kAsk, 10), ElementsAre(11, 12, 11, 13));

    // The end of an owner removes its handler without a call, while deregister drops both handlers
    // of twice. What remains is the one without an owner, which lives until its connection is cut.
    passing.reset();
    centre.deregister(kAsk, twice);
    EXPECT_THAT(centre.ask(kAsk, 10), ElementsAre(13));
    ownerless.disconnect();
    // The name is still known once its last handler has gone, hence an empty list. Deregistering
    // the name itself brings back nullopt.
    EXPECT_THAT(centre.notify(kAsk, 0), Optional(IsEmpty()));
    centre.deregister(kAsk);
    EXPECT_EQ(centre.notify(kAsk, 0), std::nullopt);
}

TEST(Notifications, AHandlerMayChangeTheRegistrationsOfItsOwnName) {
    ZQNotification centre;
    Owner first, second, late;
    // A removal takes effect at once, but a handler added during a round waits for the next. Round
    // 1 therefore skips second and does not yet call late. Round 2 calls late once, although it is
    // registered again meanwhile, and round 3 removes the whole name before late has its turn.
    centre.register_(kAsk, first, [&](int round) {
        centre.deregister(kAsk, second);
        centre.register_(kAsk, late, [](int) { return 3; });
        if (round == 3)
            centre.deregister(kAsk);
        return 1;
    });
    centre.register_(kAsk, second, [](int) { return 2; });

    EXPECT_THAT(centre.ask(kAsk, 1), ElementsAre(1));
    EXPECT_THAT(centre.ask(kAsk, 2), ElementsAre(1, 3));
    EXPECT_THAT(centre.ask(kAsk, 3), ElementsAre(1));
}

class Machine : public Test {
protected:
    enum class State { dead, alive, undescribed };
    enum class Input { start, stop, again };

    std::function<void(const Text&)> note(Text what) {
        return [this, what = std::move(what)](const Text& parameter) {
            log.push_back(what + ' ' + parameter);
            // The hook is emptied before it is called. It sends Input::again, which enters alive
            // once more, and would otherwise send its inputs over and over.
            if (what == "enter alive" && onAlive)
                std::exchange(onAlive, {})();
        };
    }

    std::vector<Text> log;
    std::function<void()> onAlive;
    // A transition is either a bare target state or a target with an action, which runs between
    // the exit of the old state and the entry of the new. Building the machine runs no entry
    // handler.
    ZQStateMachine<State, Input, Text> machine{
        {.initialState = State::dead,
         .initialParameters = {"initial"},
         .states = {
             {State::dead,
              {note("enter dead"), note("exit dead"), {{Input::start, {State::alive, note("starting")}}}}},
             {State::alive,
              {note("enter alive"),
               note("exit alive"),
               {{Input::stop, State::dead}, {Input::again, State::alive}}}},
         }}};
};

TEST_F(Machine, InputsSentDuringATransitionWaitTheirTurnAndUnlistedOnesAreIgnored) {
    // "sent" is logged before "exit alive b", so the calls made here return at once and their
    // inputs are queued. An input is judged by the state at its turn: the first stop leads to
    // dead, where the second has no transition and is dropped, while start is valid there although
    // it was sent from alive.
    onAlive = [&] {
        machine.transitionWithInput(Input::again, "b");
        machine.transitionWithInput(Input::stop, "c");
        machine.transitionWithInput(Input::stop, "ignored");
        machine.transitionWithInput(Input::start, "d");
        log.emplace_back("sent");
    };
    machine.transitionWithInput(Input::start, "a");

    EXPECT_THAT(log, ElementsAre("exit dead a", "starting a", "enter alive a", "sent", "exit alive b",
                                 "enter alive b", "exit alive c", "enter dead c", "exit dead d", "starting d",
                                 "enter alive d"));
    EXPECT_FALSE(machine.machineIsOnTransition());
}

TEST_F(Machine, ResetActsAtOnceAndLoadRunsNothing) {
    // The reset runs exit and entry even though the machine is already in its initial state, and
    // uses the initial parameters since none are given.
    machine.resetState();
    // Loading sets the state silently. The next reset then leaves alive, which appears in the log
    // without having been entered.
    machine.loadState(State::alive);
    machine.resetState("given");
    EXPECT_THAT(
        log, ElementsAre("exit dead initial", "enter dead initial", "exit alive given", "enter dead given"));

    // The state is missing from the table, so the load throws before it changes anything and the
    // machine stays in dead.
    EXPECT_THAT([&] { machine.loadState(State::undescribed); },
                ThrowsMessage<engine::Error>(
                    StrEq("ERROR : ZQUtil :  loadMachineState - Attempt to transition to nil state.")));
    EXPECT_EQ(machine.state(), State::dead);
}

class Pools : public Test, public support::Rig {
protected:
    Handle<Group> make() { return stage().add<Group>(display()); }

    ZQCache<int, Handle<Group>> pools;
};

TEST_F(Pools, AreBoundedFirstInFirstOutAndForgetRemovedObjects) {
    const auto a = make(), b = make(), c = make();
    pools.addCacheForId(1, 2);
    EXPECT_TRUE(pools.addObjectToCacheId(1, a));
    EXPECT_TRUE(pools.addObjectToCacheId(1, b));
    // The pool for 1 holds two objects at most, so c is refused. Offering a again succeeds,
    // because it is already held and takes no second place.
    EXPECT_FALSE(pools.addObjectToCacheId(1, c));
    EXPECT_TRUE(pools.addObjectToCacheId(1, a));

    // An object removed from the display gives up its place, which lets c in. The pool then hands
    // out b, the oldest one left, before c.
    a->removeSelf();
    EXPECT_TRUE(pools.addObjectToCacheId(1, c));
    EXPECT_EQ(pools.getObjectFromCacheId(1), b);
    EXPECT_EQ(pools.getObjectFromCacheId(1), c);
    EXPECT_FALSE(pools.getObjectFromCacheId(1));
    // size() is the bound and not the number of objects held: this pool was never filled, and a
    // pool that nobody set up gets 10.
    EXPECT_EQ(pools.getCacheForId(2).size(), 10);
}

TEST_F(Pools, CleaningUpHandsOverEachObjectOnceEvenWhenItIsOfferedBack) {
    pools.addCacheForId(1, 5);
    for (const int id : {1, 1, 2})
        pools.addObjectToCacheId(id, make());

    int handled = 0;
    // The handler offers each object back while the pool is being emptied. The offer returns true,
    // yet the object is neither handed over again nor kept, so the full cleanup below finds just
    // the one object of pool 2.
    pools.cleanupCacheId(
        1, [&](const Handle<Group>& object) { handled += pools.addObjectToCacheId(1, object); });
    EXPECT_EQ(handled, 2);
    pools.cleanupAllCaches([&](const Handle<Group>&) { ++handled; });
    EXPECT_EQ(handled, 3);
    // Cleaning up empties a pool but keeps its bound.
    EXPECT_EQ(pools.getCacheForId(1).size(), 5);
    EXPECT_FALSE(pools.getObjectFromCacheId(2));
}

TEST(ListenerQueries, SeeOnlyTheLiveListenersOfOneEvent) {
    constexpr engine::Event<int()> kOne{"one"}, kOther{"other"};
    engine::EventTarget target;
    Owner first, second;
    target.addEventListener(kOne, first, [] { return 1; });
    target.addEventListener(kOne, second, [] { return 2; });

    // Queries about an event that nobody has listened to give false or an empty list and do not
    // throw.
    EXPECT_FALSE(hasListenerForEvent(target, kOther));
    EXPECT_FALSE(isListenerOnObject(target, kOther, first));
    EXPECT_THAT(getListenersForEvent(target, kOther), IsEmpty());
    target.removeEventListener(kOne, first);
    EXPECT_FALSE(isListenerOnObject(target, kOne, first));
    EXPECT_TRUE(isListenerOnObject(target, kOne, second));
    // The list closes up after a removal, so place 0 now belongs to the second owner.
    EXPECT_EQ(getListenersForEvent(target, kOne).at(0)(), 2);
    target.removeEventListener(kOne, second);
    EXPECT_FALSE(hasListenerForEvent(target, kOne));
}

} // namespace
