/*
 * Covers how listeners, owners and handles behave when things vanish at awkward times, such as in
 * the middle of a dispatch. A connection lasts until it is cut or its owner is destroyed,
 * whichever comes first, and a handle stops pointing at its object once that is gone.
 */
#include "engine/runtime/EventTarget.h"
#include "engine/runtime/Handle.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// In the first emit 'a' cuts itself and 'c' and ends the owner of 'b', so just 'd' follows: "ad".
// The second adds 'd' and then 'n' from the first new listener. Adding twenty puts pressure on the
// listener storage while one of its callbacks runs.
TEST(Signal, ChangesMadeDuringADispatchTakeEffectAtOnceExceptForNewListeners) {
    const Owner owner;
    std::optional<Owner> doomed(std::in_place);
    Signal<void()> signal;
    std::string calls;
    Connection third;
    Connection first = signal.connect(owner, [&] {
        calls += 'a';
        first.disconnect();
        third.disconnect();
        doomed.reset();
        for (int i = 0; i < 20; ++i)
            signal.connect(owner, [&, i] { calls += i == 0 ? "n" : ""; });
    });
    signal.connect(*doomed, [&] { calls += 'b'; });
    third = signal.connect(owner, [&] { calls += 'c'; });
    signal.connect(owner, [&] { calls += 'd'; });

    signal.emit();
    EXPECT_EQ(calls, "ad");
    signal.emit();
    EXPECT_EQ(calls, "addn");
}

TEST(Signal, AListenerMayDestroyItsSignal) {
    const Owner owner;
    auto signal = std::make_unique<Signal<void()>>();
    std::string calls;
    // Reading the captured word after the reset needs the callback to outlive its signal. Forty
    // characters are too long for the usual small-string buffer, so freed memory would be noticed.
    signal->connect(owner, [&, word = std::string(40, 'a')] {
        signal.reset();
        calls += word;
    });
    signal->connect(owner, [&] { calls += 'b'; });
    signal->emit();
    EXPECT_EQ(calls, std::string(40, 'a'));
}

TEST(Signal, ListenersOfGoneOwnersAreFreedEvenIfNothingIsEverEmitted) {
    Signal<void()> signal;
    const auto captured = std::make_shared<int>();
    for (int i = 0; i < 1000; ++i)
        signal.connect(Owner(), [captured] {});
    EXPECT_LT(captured.use_count(), 5);
}

TEST(EventTarget, AllListenersHearAClaimedEventAndANameHasOneSignature) {
    constexpr Event<bool(int)> kAsk{"ask"};
    const Owner claimer;
    const Owner bystander;
    EventTarget bus;
    int heard = 0;
    bus.addEventListener(kAsk, claimer, [](int) { return true; });
    // Adds up to 2 + 3 = 5 and returns false, so any claim comes from the other listener.
    bus.addEventListener(kAsk, bystander, [&](int value) { return (heard += value) < 0; });

    EXPECT_TRUE(bus.dispatchEvent(kAsk, 2));
    bus.removeEventListener(kAsk, claimer);
    EXPECT_FALSE(bus.dispatchEvent(kAsk, 3));
    EXPECT_EQ(heard, 5);
    EXPECT_THROW(bus.dispatchEvent(Event<void()>{"ask"}), Error);
}

TEST(Handle, ReadsAsNullOnceTheObjectIsGone) {
    std::optional<Owner> object(std::in_place);
    const Handle handle(*object);
    EXPECT_EQ(handle.get(), &*object);
    // Destroys the old owner and builds the new one in the same storage, so comparing addresses
    // would not be enough.
    object.emplace();
    EXPECT_FALSE(handle) << "a new object at the same address is not the old one";
    EXPECT_THROW(*handle, Error);
}

} // namespace
} // namespace engine
