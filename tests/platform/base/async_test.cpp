/*
 * Checks coroutines run by the engine's step runner, and promises, by the order in which they
 * leave notes. A routine may await another routine as part of itself, the handle of one started
 * separately, or an operation, and the tests show how stopping or destroying one of these affects
 * the rest. Starting a routine runs none of its body; that happens only as frames are stepped. The
 * promise tests need no frames, as handlers run inside the call that settles the promise.
 */
#include "platform/base/async/promise.h"
#include "platform/base/scope.h"
#include "support/engine/engine.h"

namespace kiln {
namespace {

using testing::ElementsAre;

// Finishes only when a test sets the flag, and records whether the routine waiting for it gave it
// up.
class Download final : public Operation {
public:
    bool IsDone() const override { return done; }
    void Abandon() override { abandoned = true; }

    bool done = false;
    bool abandoned = false;
};

/// Notes each frame that its routines go on.
class Counter final : public Object {
public:
    explicit Counter(std::vector<std::string>& notes) : m_Notes(notes) {}

    // Never returns, so it ends only by being stopped or with its object. The note is taken by
    // value because the coroutine outlives the caller's argument.
    Routine Count(std::string note) {
        for (;;) {
            m_Notes.push_back(note);
            co_await NextFrame();
        }
    }

    /// Not a method, but it takes the counter.
    static Routine CountFor(std::string note, Counter* counter) { co_await counter->Count(std::move(note)); }

private:
    std::vector<std::string>& m_Notes;
};

class RoutineTest : public test::EngineTest {
protected:
    // The guard lives in the coroutine's frame, so "unwound" is noted after "fetched" on a normal
    // end, and alone when the routine is stopped during the wait.
    Routine Fetch(Ref<Download> download) {
        const ScopeExit cleanUp([this] { notes.push_back("unwound"); });
        co_await download;
        notes.push_back("fetched");
    }

    // Takes the other routine in as its own part: stopping this one stops that one too.
    Routine Then(Routine first, std::string note) {
        co_await first;
        notes.push_back(note);
    }

    // Waits for a routine that runs on its own, and goes on however that one ends, even by being
    // stopped.
    Routine After(RoutineHandle other, std::string note) {
        co_await other;
        notes.push_back(note);
    }

    Routine AfterAll(std::vector<RoutineHandle> others, std::string note) {
        co_await WaitForAll(std::move(others));
        notes.push_back(note);
    }

    Routine AfterAny(std::vector<RoutineHandle> others, std::string note) {
        co_await WaitForAny(std::move(others));
        notes.push_back(note);
    }

    // Stops the outermost routine from within. The code runs on to its next wait or return, but
    // whoever awaits it is not resumed.
    Routine StopSelf() {
        running.Stop();
        notes.push_back("to the next wait");
        co_return;
    }

    Routine Waits() {
        co_await EndOfFrame();
        notes.push_back(Format("end of {0}", Time::FrameCount()));
        co_await Seconds(1);
        notes.push_back(Format("frame {0}", Time::FrameCount()));
        co_await Until([this] { return isReleased; });
        notes.push_back(Format("released in {0}", Time::FrameCount()));
    }

    std::vector<std::string> notes;
    RoutineHandle running;
    bool isReleased = false;
};

TEST_F(RoutineTest, TheStepRunnerStartsOnItsNextPassAndWaitsOnGameTime) {
    StepRunner::Start(Waits());
    EXPECT_TRUE(notes.empty());
    Time::SetScale(0.5f);
    // Each frame of 0.5 s counts as 0.25 s of game time at half scale. The wait of 1 s begins at
    // the end of frame 1, takes four frames and is over in frame 5.
    Step(10, 0.5f);
    EXPECT_THAT(notes, ElementsAre("end of 1", "frame 5"));
    isReleased = true;
    Step();
    EXPECT_THAT(notes, ElementsAre("end of 1", "frame 5", "released in 11"));
}

TEST_F(RoutineTest, StoppingTakesNestedRoutinesAndTheirOperationsAlong) {
    const auto download = Make<Download>();
    running = StepRunner::Start(Then(Fetch(download), "outer"));
    StepRunner::Start(After(running, "watcher"));
    Step();
    // Takes effect without a step: the nested fetch unwinds and gives up its download at once. The
    // second call changes nothing.
    running.Stop();
    running.Stop();
    EXPECT_TRUE(download->abandoned);
    // Awaiting a routine that has already ended does not hang.
    StepRunner::Start(After(running, "late watcher"));
    Step();
    EXPECT_THAT(notes, ElementsAre("unwound", "watcher", "late watcher"));
}

TEST_F(RoutineTest, ARoutineStoppedFromInsideDoesNotResumeItsParents) {
    const Routine routine = Then(Then(StopSelf(), "middle"), "outer");
    // The handle is stored before the first step, which StopSelf relies on, since its body runs
    // only then.
    running = StepRunner::Start(routine);
    Step(2);
    EXPECT_THAT(notes, ElementsAre("to the next wait"));
    // A routine can be started once only, even if it was stopped before its end.
    EXPECT_THROW(StepRunner::Start(routine), ArgumentError);
}

TEST_F(RoutineTest, ARoutineWaitsForAllOrAnyOfSeveral) {
    const auto slow = Make<Download>();
    const auto fast = Make<Download>();
    const RoutineHandle fetches[] = {StepRunner::Start(Fetch(slow)), StepRunner::Start(Fetch(fast))};
    StepRunner::Start(AfterAll({fetches[0], fetches[1]}, "all"));
    StepRunner::Start(AfterAny({fetches[0], fetches[1]}, "any"));
    // With nothing to wait for, this one goes on instead of waiting forever.
    StepRunner::Start(AfterAny({}, "none"));
    Step(2);
    EXPECT_THAT(notes, ElementsAre("none"));
    fast->done = true;
    Step();
    // The waiter is resumed in the same frame in which the fast fetch ends.
    EXPECT_THAT(notes, ElementsAre("none", "fetched", "unwound", "any"));
    fetches[0].Stop();
    Step();
    EXPECT_THAT(notes, ElementsAre("none", "fetched", "unwound", "any", "unwound", "all"))
        << "a stopped routine has ended as well";
}

TEST_F(RoutineTest, ARoutineOfAnObjectEndsWithItOnAnyRunner) {
    const auto counter = Make<Counter>(notes);
    const RoutineHandle routines[] = {StepRunner::Start(counter->Count("method")),
                                      StepRunner::Start(Counter::CountFor("taker", counter.Get()))};
    // Created while the counter lives but started after it is destroyed; it must run none of its
    // body.
    const Routine unstarted = counter->Count("late");
    Step(2);
    EXPECT_THAT(notes, ElementsAre("method", "taker", "method", "taker"));
    // Destroys the object although a Ref is still held. The second routine ends too, because it
    // received the counter as an argument.
    DestroyImmediate(counter);
    StepRunner::Start(unstarted);
    Step(2);
    EXPECT_EQ(notes.size(), 4) << "nothing ran after the object had gone";
    EXPECT_FALSE(routines[0].IsRunning() || routines[1].IsRunning());
}

TEST(PromiseTest, ContinuationsRunInOrderAndAtOnceWhenSettled) {
    std::vector<int> seen;
    const Promise<int> promise;
    const Promise<int> inner;
    promise.Then([&](int n) { seen.push_back(n); });
    promise.Then([](int n) { return n + 1; }).Then([&](int n) { seen.push_back(n); });
    promise.Then([&](int) { return inner; }).Then([&](int n) { seen.push_back(n); });
    // Notes 1 and 2. The third chain now waits for the inner promise, so the handler added next,
    // which runs at once, notes 3 before the inner one brings 4.
    promise.Resolve(1);
    promise.Then([&](int) { seen.push_back(3); });
    inner.Resolve(4);
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4));
    EXPECT_THROW(promise.Resolve(2), Error);
}

TEST(PromiseTest, AFailureHandlerAlsoCatchesTheSuccessHandlerBeforeIt) {
    std::vector<bool> isRangeError;
    const auto note = [&](const std::exception_ptr& error) { isRangeError.push_back(IsErrorOf<RangeError>(error)); };
    // The error thrown by the success handler reaches the Catch behind it. In the two other chains
    // the rejection has to skip the success handler, and a null exception still counts as a
    // rejection.
    Promise<>::Resolved().Then([](Nothing) { throw RangeError("thrown"); }).Catch(note);
    Promise<int>::Rejected(IoError("rejected")).Then([](int) { FAIL(); }).Catch(note);
    Promise<int>::Rejected(std::exception_ptr()).Then([](int) { FAIL(); }).Catch(note);
    EXPECT_THAT(isRangeError, ElementsAre(true, false, false));
}

}  // namespace
}  // namespace kiln
