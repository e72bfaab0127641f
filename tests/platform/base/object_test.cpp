/*
 * Checks how long objects live and what their references, handles and callbacks see afterwards. A
 * Ref owns its object, while a Handle and a bound callback only watch it. An object dies when its
 * last Ref lets go or when DestroyImmediate is called; in the second case its memory stays until
 * FinishDestruction. The later tests follow listeners through changes made during a raise, and
 * references and callbacks dropped on other threads.
 */
#include <array>
#include <thread>

#include "platform/base/signal.h"
#include "support/engine/engine.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define KILN_TEST_ASAN 1
#endif
#endif

namespace kiln {
namespace {

struct Counter final : Object {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(ObjectTest, AHandleKeepsItsIdentityButNotTheObject) {
    Ref<Counter> owner = Make<Counter>();
    const Handle<Counter> handle = owner;
    const Handle<Counter> other = owner;
    const int32_t id = owner->InstanceId();
    owner = nullptr;
    EXPECT_FALSE(handle);
    // Two handles to the same dead object stay equal and differ from an empty one, so a handle
    // compares by identity even when it tests false.
    EXPECT_EQ(handle, other);
    EXPECT_NE(handle, Handle<Counter>());
    EXPECT_EQ(handle.InstanceId(), id);
    EXPECT_THROW(handle->Add(1), NullReferenceError);
    EXPECT_THROW(owner->Add(1), NullReferenceError);
}

TEST(ObjectTest, DestroyingFreesTheMemoryWhoeverStillOwnsIt) {
    const int64_t before = Object::Count();
    const Ref<Counter> owner = Make<Counter>();
    // Taken before the destruction, because owner reads as null afterwards and could not be
    // dereferenced.
    const Counter& object = *owner;
    EXPECT_FALSE(object.IsDestroyed());
    DestroyImmediate(owner);
    EXPECT_FALSE(owner);
    EXPECT_TRUE(object.IsDestroyed());
    // The object is still counted here: DestroyImmediate marks it, and FinishDestruction gives the
    // memory back although owner still refers to it.
    EXPECT_EQ(Object::Count(), before + 1);
    FinishDestruction();
    EXPECT_EQ(Object::Count(), before);
}

#if KILN_TEST_ASAN
// A routine or callback that kept a destroyed object's address past the frame is then reported at the very access.
TEST(ObjectTest, UnderTheAddressSanitizerADestroyedObjectsMemoryIsPoisonedWhenTheFrameEnds) {
    const Ref<Counter> owner = Make<Counter>();
    const int* const kept = &owner->total;
    DestroyImmediate(owner);
    EXPECT_FALSE(__asan_address_is_poisoned(kept)) << "good until the frame ends";
    FinishDestruction();
    EXPECT_TRUE(__asan_address_is_poisoned(kept));
}
#endif

struct Ballast final : Object {
    std::array<std::byte, 600> bytes{};
};

struct alignas(64) Wide final : Object {
    std::array<std::byte, 64> bytes{};
};

TEST(ObjectTest, AnObjectsMemoryGoesBackToThePoolAndAWideOneKeepsItsAlignment) {
    Ref<Ballast> ballast = Make<Ballast>();
    const void* const memory = ballast.Get();
    ballast = nullptr;
    // Freed with the size of its own class, it waits in the pool for the next piece of that size.
    if (MemoryPool::kPooled) {
        void* const next = MemoryPool::Common().Allocate(sizeof(Ballast));
        // Getting the same address back shows that the object was freed under its full derived
        // size; another size could have put the piece on a different list.
        EXPECT_EQ(next, memory);
        MemoryPool::Common().Free(next, sizeof(Ballast));
    }
    std::vector<Ref<Wide>> wide;
    for (int i = 0; i < 8; ++i) {
        wide.push_back(Make<Wide>());
        EXPECT_EQ(reinterpret_cast<uintptr_t>(wide.back().Get()) % alignof(Wide), 0u);
    }
}

TEST(CallbackTest, BoundListenersCompareEqualAndFallSilentWithTheirObject) {
    Ref<Counter> counter = Make<Counter>();
    Signal<int> signal;
    // The freshly made callback equals the one added below, which is how it can remove it. The
    // raise under way still reaches the removed listener, so Invoke(2) adds 2 and Invoke(3) adds
    // nothing.
    signal.AddListener([&](int) { signal.RemoveListener(Bind(counter, &Counter::Add)); });
    signal.AddListener(Bind(counter, &Counter::Add));
    signal.Invoke(2);
    signal.Invoke(3);
    EXPECT_EQ(counter->total, 2);

    const Callback<int()> read = Bind(counter, [](Counter& self) { return self.total; });
    counter = nullptr;
    // The callback does not keep the counter alive. With its object gone it skips the function and
    // returns int's default, 0, rather than the last total of 2.
    EXPECT_EQ(read(), 0);
}

TEST(CallbackTest, AListenerAddedDuringARaiseHearsOnlyTheNextOne) {
    int heard = 0;
    Signal<> signal;
    const Callback<void()> late = [&] { ++heard; };
    signal.AddListener([&] {
        // The check keeps the second raise from adding the listener twice.
        if (!signal.HasListener(late)) signal.AddListener(late);
    });
    signal.Invoke();
    EXPECT_EQ(heard, 0);
    signal.Invoke();
    EXPECT_EQ(heard, 1);
    signal.RemoveListener(late);
    // Removing a listener that is no longer there changes nothing, and the adding listener
    // remains.
    signal.RemoveListener(late);
    EXPECT_EQ(signal.ListenerCount(), 1);
    signal.Invoke();
    // The third raise adds the listener again, too late to be heard in that raise.
    EXPECT_EQ(heard, 1);
}

TEST(CallbackTest, CopiesLetGoOnManyThreadsFreeTheFunctionOnceAfterTheLast) {
    // Expires once no copy of the function is left, since after the block below the captured
    // pointer is the only owner.
    std::weak_ptr<int> watched;
    Callback<int()> shared;
    {
        const auto alive = std::make_shared<int>(0);
        watched = alive;
        shared = [alive] { return ++*alive; };
    }
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Each thread owns a copy and makes and drops a thousand more, so the share count is
        // changed from four threads at once.
        threads.emplace_back([copy = shared] {
            for (int i = 0; i < 1000; ++i) {
                const Callback<int()> again = copy;
                EXPECT_TRUE(again == copy);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // The threads compared their copies without calling them, so the first call counts from 0 to
    // 1.
    EXPECT_EQ(shared(), 1);
    EXPECT_FALSE(watched.expired());
    shared = nullptr;
    EXPECT_TRUE(watched.expired());
}

TEST(ObjectTest, AReferenceLetGoOnAnotherThreadFreesTheObject) {
    const int64_t before = Object::Count();
    for (int round = 0; round < 100; ++round) {
        Ref<Counter> owner = Make<Counter>();
        const Handle<Counter> handle = owner;
        // The reference is moved into the thread's function, so the last owner lets go over there;
        // join makes that visible before the handle is read.
        std::thread([moved = std::move(owner)]() mutable { moved = nullptr; }).join();
        EXPECT_FALSE(handle);
    }
    EXPECT_EQ(Object::Count(), before);
}

}  // namespace
}  // namespace kiln
