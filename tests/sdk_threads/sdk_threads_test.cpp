// What crosses threads in the SDK bridge, without the Java VM, so that the thread sanitizer sees all of it.

#include <atomic>
#include <future>
#include <latch>
#include <thread>

#include "platform/base/thread.h"
#include "platform/scene/world.h"
#include "sdk/common/results.h"
#include "sdk/common/zeph_sdk_dispatcher.h"
#include "sdk/filter/trie_filter.h"
#include "sdk/utils/async_thread_task.h"
#include "sdk/utils/dynamic_array.h"
#include "sdk/utils/simple_object_pool.h"
#include "support/core/core.h"

namespace zib::sdk {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using utils::AsyncThreadTask;
using utils::Dictionary;

using SdkThreads = test::CoreTest;

TEST_F(SdkThreads, TheDispatcherRunsAtOnceOnTheMainThreadAndNextFrameFromOthersInOrder) {
    // Without a dispatcher the action is dropped and an error is logged. FAIL would report it if
    // it ran after all.
    ZephSdkDispatcher::InvokeAsync([] { FAIL(); });
    EXPECT_THAT(TakeErrors(), ElementsAre("No Dispatcher exists in the scene. Actions will not be invoked!"));

    ZephSdkDispatcher::InitDispatcher();
    ZephSdkDispatcher::InitDispatcher();
    EXPECT_EQ(World::FindAll<ZephSdkDispatcher>().size(), 1u);
    EXPECT_EQ(World::FindFirst<ZephSdkDispatcher>()->GetGameObject().Name(), "_zephsdkdispatcher");
    // A second one, anywhere, removes itself.
    GameObject::Create("other")->AddComponent<ZephSdkDispatcher>();
    // The surplus component goes away within a frame, so the count is taken after one.
    Step();
    EXPECT_EQ(World::FindAll<ZephSdkDispatcher>().size(), 1u);

    std::vector<std::string> order;
    ZephSdkDispatcher::InvokeAsync([&] { order.push_back("main"); });
    // On the main thread the action has already run when InvokeAsync returns, so no frame is
    // needed.
    EXPECT_THAT(order, ElementsAre("main"));
    std::thread([&] {
        // The index is copied because the loop has moved on, and its variable is gone, when the
        // action runs. The vector needs no lock: the thread just posts, and the main thread does
        // the writing.
        for (int i = 0; i < 3; ++i) ZephSdkDispatcher::InvokeAsync([&order, i] { order.push_back(ToText(i)); });
        // An action that posts again is not run inside the same drain.
        ZephSdkDispatcher::InvokeAsync(
            [&] { std::thread([&] { ZephSdkDispatcher::InvokeAsync([&] { order.push_back("later"); }); }).join(); });
    }).join();
    EXPECT_THAT(order, ElementsAre("main"));
    // The last action waits for a thread that posts "later" while the queue is being drained. If
    // the drain held the queue's lock while running actions, that post would wait for the lock and
    // the join would not return.
    Step();
    EXPECT_THAT(order, ElementsAre("main", "0", "1", "2"));
    Step();
    EXPECT_THAT(order, ElementsAre("main", "0", "1", "2", "later"));
}

TEST_F(SdkThreads, AFailingActionLeavesTheRestForTheNextFrame) {
    ZephSdkDispatcher::InitDispatcher();
    std::string order;
    std::thread([&] {
        ZephSdkDispatcher::InvokeAsync([&] { order += 'a'; });
        ZephSdkDispatcher::InvokeAsync([] { throw Error("bad result"); });
        ZephSdkDispatcher::InvokeAsync([&] { order += 'b'; });
    }).join();
    // The frame runs "a", then stops at the action that throws. The error is logged and does not
    // leave Step.
    Step();
    EXPECT_EQ(order, "a");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad result")));
    // The throwing action has left the queue: if it were tried again, it would stop this frame too
    // and "b" would not run.
    Step();
    EXPECT_EQ(order, "ab");
}

TEST_F(SdkThreads, AResultPostedFromAnyThreadReachesItsTargetOnTheMainThreadWithItsOwnCopy) {
    ZephSdkDispatcher::InitDispatcher();
    std::vector<std::string> seen;
    // The wrapped callback takes its text by reference, yet it runs after the posting thread has
    // ended. The wrapper therefore has to keep its own copy of each argument.
    const auto deliver =
        OnMainThread(Callback<void(const std::string&, int32_t)>([&](const std::string& text, int32_t n) {
            EXPECT_TRUE(IsMainThread());
            seen.push_back(text + ToText(n));
        }));
    std::thread([&] {
        std::string text = "from java ";
        deliver(text, 1);
        // Changes the text after posting but before delivery. A wrapper that kept a reference
        // would not deliver "from java 1".
        text = "changed";
    }).join();
    EXPECT_TRUE(seen.empty());
    Step();
    // Called on the main thread, the wrapper delivers at once, so this one needs no Step.
    deliver("main ", 2);
    EXPECT_THAT(seen, ElementsAre("from java 1", "main 2"));
    // Wrapping an empty callback gives an empty one, so code that checks for a callback before
    // using it still works after the wrapping.
    EXPECT_TRUE(OnMainThread(IntAction()).IsEmpty());
}

TEST_F(SdkThreads, ASharedSlotIsSetOnOneThreadAndCalledOnAnother) {
    SharedSlot<void(int32_t)> slot;
    std::atomic<int> sum = 0;
    // Calling a slot before anything is set does nothing.
    slot(1);
    std::jthread caller([&](std::stop_token stop) {
        while (!stop.stop_requested()) slot(1);
    });
    // Replaces the callback over and over while the other thread calls it, so that setting and
    // calling overlap. The sum is atomic because the callback adds to it on that thread.
    for (int i = 0; i < 1000; ++i) slot.Set([&](int32_t n) { sum += n; });
    caller.request_stop();
    caller.join();
    // How many calls landed during the race differs between runs, so just the difference is
    // checked. It is exactly 5 because Set replaces the callback; a thousand callbacks added up
    // would give 5000.
    const int before = sum;
    slot(5);
    EXPECT_EQ(sum, before + 5);
}

TEST_F(SdkThreads, TheWorkerRunsTasksInOrderWithACopyOfTheirParameters) {
    AsyncThreadTask worker;
    std::latch held(1);
    std::vector<std::string> seen;
    std::mutex mutex;
    // Keeps the worker busy until the latch opens, so the tasks below are still queued when the
    // parameter is changed.
    worker.AsyncRun([&](const Dictionary*) { held.wait(); }, nullptr);
    Dictionary param{{"seat", 1}};
    worker.AsyncRun(
        [&](const Dictionary* data) {
            // The worker writes this list while the main thread polls its size, so both sides take
            // the lock.
            const std::scoped_lock lock(mutex);
            seen.push_back(Format("{0}", data->find("seat")->second.ToString()));
        },
        &param);
    worker.AsyncRun([](const Dictionary*) { throw Error("bad task"); }, nullptr);
    worker.AsyncRun(
        [&](const Dictionary* data) {
            const std::scoped_lock lock(mutex);
            // A task posted with a null parameter gets null, not an empty dictionary.
            seen.push_back(data ? "data" : "null");
        },
        nullptr);
    // Changed while the second task is still waiting. It sees 1 all the same, because the
    // parameters were copied when it was posted.
    param["seat"] = 2;
    held.count_down();
    EXPECT_TRUE(StepUntil([&] {
        const std::scoped_lock lock(mutex);
        return seen.size() == 2;
    }));
    EXPECT_THAT(seen, ElementsAre("1", "null"));
    // The throwing task ran before the one that wrote "null", so its error is already logged here,
    // and it did not stop the worker.
    EXPECT_THAT(TakeErrors(), ElementsAre("AsyncThreadTask Run Exception: bad task"));
    // The copy went back to its pool, cleared.
    EXPECT_EQ(worker.PooledDictionaries(), 1);
}

TEST_F(SdkThreads, AfterAbortTheWorkerDropsItsQueueAndRunsActionsAtOnce) {
    auto worker = std::make_unique<AsyncThreadTask>();
    std::latch held(1);
    std::atomic<bool> ranQueued = false;
    worker->AsyncRun([&](const Dictionary*) { held.wait(); }, nullptr);
    worker->AsyncRun([&](const Dictionary*) { ranQueued = true; }, nullptr);
    // Abort waits for the running task, which waits for the latch. Called on this thread, it would
    // not return to open the latch.
    std::thread aborting([&] { worker->Abort(); });
    // The abort waits for the running task; it clears the queue first.
    while (worker->IsRunning()) std::this_thread::yield();
    held.count_down();
    aborting.join();
    EXPECT_FALSE(ranQueued);

    const auto caller = std::this_thread::get_id();
    Dictionary param{{"kind", "late"}};
    std::string seen;
    // With the worker ended, the posting thread runs the action itself before AsyncRun returns,
    // which is why the result can be checked straight after, without a latch or a lock.
    worker->AsyncRun(
        [&](const Dictionary* data) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            seen = data->find("kind")->second.ToString();
            // Inline under the queue's lock, which takes it again.
            worker->AsyncRun([&](const Dictionary*) { seen += " again"; }, nullptr);
        },
        &param);
    EXPECT_EQ(seen, "late again");
    // A second Abort finds nothing left to stop and returns, and the destructor copes with a
    // worker that has already ended.
    worker->Abort();
    worker.reset();
}

TEST_F(SdkThreads, SignalsRacingTheWorkersEndAreSafe) {
    for (int round = 0; round < 50; ++round) {
        AsyncThreadTask worker;
        std::thread poster([&] {
            for (int i = 0; i < 20; ++i) worker.AsyncRun([](const Dictionary*) {}, nullptr);
        });
        // Abort falls somewhere among the twenty posts, so a task may run on the worker, be
        // dropped from the queue or run on the posting thread. The rounds vary the moment.
        worker.Abort();
        // The poster uses the worker by reference, so it has to finish before the worker goes at
        // the end of the round.
        poster.join();
    }
}

// The word filter's delivery holds its filter only while it runs, so the last hold may go inside the action, and the
// worker with it.
TEST_F(SdkThreads, AnActionThatEndsItsWorkersOwnerLeavesTheWorkerUntouched) {
    struct Owner {
        AsyncThreadTask worker;
    };
    for (int round = 0; round < 20; ++round) {
        auto owner = std::make_shared<Owner>();
        // Taken before the owner is moved into the action. The object itself does not move, so the
        // reference holds for the call to AsyncRun.
        AsyncThreadTask& worker = owner->worker;
        std::promise<void> ended;
        const Dictionary param{{"round", kiln::Value(round)}};
        worker.AsyncRun(
            [keep = std::move(owner), &ended](const Dictionary*) mutable {
                // This is the last hold, so the worker is destroyed on its own thread, in the
                // middle of its own action. Its destructor cannot wait for that thread to end.
                keep.reset();
                // The promise is reached through the action's captures after the worker has gone,
                // so the action being run cannot be stored inside the worker.
                ended.set_value();
            },
            &param);
        ended.get_future().wait();
    }
}

TEST(SdkContainers, ADynamicArrayGrowsByTwoAndChecksItsIndex) {
    utils::DynamicArray<char16_t> array(2);
    array.Add(u'a');
    array.Add(u'b');
    EXPECT_EQ(array.Capacity(), 2);
    array.Add(u'c');
    EXPECT_EQ(array.Capacity(), 4);
    EXPECT_EQ(array[0], u'a');
    EXPECT_EQ(array[2], u'c');
    // Index 3 lies within the capacity of 4 but past the three items, so the check goes by the
    // count.
    EXPECT_THROW(array[3], ArgumentError);
    EXPECT_THROW(array[-1], ArgumentError);

    utils::DynamicArray<int> full(2);
    for (int i = 0; i < utils::DynamicArray<int>::kMaxCount; ++i) full.Add(i);
    // The array refuses to grow past its limit, and the failed Add leaves the last item as it was.
    EXPECT_THROW(full.Add(0), ArgumentError);
    EXPECT_EQ(full[utils::DynamicArray<int>::kMaxCount - 1], utils::DynamicArray<int>::kMaxCount - 1);
}

TEST_F(SdkThreads, ThePoolKeepsAnObjectOnceAndUpToItsSize) {
    int released = 0;
    // The last function runs on an object as the pool takes it back; here it clears the text and
    // counts.
    utils::SimpleObjectPool<std::string> pool(2, {}, [&](std::string& s) {
        s.clear();
        ++released;
    });
    const auto first = pool.Get();
    const auto second = pool.Get();
    *first = "x";
    pool.Release(first);
    // Released again while on top: logged, and not kept twice.
    pool.Release(first);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("ObjectPool.Release Error: trying to release object that is already released to pool."));
    EXPECT_EQ(pool.CountHeld(), 1);
    EXPECT_EQ(*first, "");
    pool.Release(second);
    // Held, but not on top: passes without a message; the pool is full, so it is dropped.
    pool.Release(first);
    pool.Release(std::make_shared<std::string>());
    EXPECT_EQ(pool.CountHeld(), 2);
    // The function ran for the first release of each object. The repeated release and the two that
    // met a full pool did not run it.
    EXPECT_EQ(released, 2);
    // The object released last comes out first. Once both are out, the next Get makes a new one.
    EXPECT_EQ(pool.Get(), second);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_NE(pool.Get(), first);
}

TEST_F(SdkThreads, TheWordFilterAppliesDeliveriesOnItsWorkerWhileOtherThreadsSearch) {
    const kiln::Ref<TrieFilter> made = kiln::Make<TrieFilter>();
    TrieFilter& filter = *made;
    std::atomic<bool> completed = false;
    std::atomic<bool> completionSearched = false;
    std::thread searcher([&] {
        // Nothing listed is in these texts, so no search reports to the SDK.
        while (!completed) {
            EXPECT_EQ(filter.ReplaceWord("a b_c"), "a b_c");
            EXPECT_FALSE(filter.SearchWord("abc"));
        }
    });
    // These deliveries keep changing the word list while the searcher reads it. Each adds a word
    // that begins with "zz", which the searched texts do not contain.
    for (int i = 0; i < 200; ++i) filter.Deliver(1, 1, "zz" + std::to_string(i), {});
    filter.Deliver(0, 0, R"({"grey_words": "yy", "skip_chars": "_"})", [&] {
        // The completion runs with the lock held, and may search.
        completionSearched = !filter.SearchWord("ok") && filter.ReplaceWord("a_b") == "a_b";
        // Set last, because it lets the searcher end, and after that the test reads the result of
        // the completion's own search.
        completed = true;
    });
    // The searcher stops when the completion has run, so this join also waits for the last
    // delivery.
    searcher.join();
    EXPECT_TRUE(completionSearched);
}

}  // namespace
}  // namespace zib::sdk
