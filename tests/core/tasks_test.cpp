/*
 * Checks the order in which posted actions run on a worker thread and in the main thread's queue.
 * The worker runs actions on its own thread, while the main queue is run in rounds by the fixture.
 * An error thrown by an action is collected for TakeErrors() and the queue goes on. Actions
 * capture locals by reference, so a queue has to be drained before those locals go out of scope.
 */
#include "core/tasks/async_thread_task.h"
#include "core/tasks/main_thread_task.h"
#include "core/tasks/routine_starter.h"
#include "support/core/core.h"

namespace zib {
namespace {

using namespace kiln;
using testing::ElementsAre;

using Tasks = test::CoreTest;

TEST_F(Tasks, TheWorkerFinishesItsQueueInOrderBeforeItStops) {
    const auto worker = Make<AsyncThreadTask>();
    std::atomic<bool> isReleased = false;
    std::string order;
    // Holds the worker back until the rest is queued and Stop() has been called. Action c is
    // therefore posted after Stop(), yet still has to run.
    worker->AsyncRun([&] { isReleased.wait(false); });
    worker->AsyncRun([] { throw Error("bad action"); });
    worker->AsyncRun(nullptr);
    worker->AsyncRun([&] {
        order += 'a';
        worker->AsyncRun([&] { order += 'c'; });
    });
    worker->AsyncRun([&] { order += 'b'; });
    worker->Stop();
    isReleased = true;
    isReleased.notify_one();
    worker->WaitThreadStop();
    worker->AsyncRun([&] { order += "too late"; });
    worker->WaitUntilIdle();

    EXPECT_EQ(order, "abc");
    EXPECT_THAT(TakeErrors(), ElementsAre("bad action"));
}

TEST_F(Tasks, PostedActionsRunInOrderAndOneFailureSparesTheRest) {
    std::string order;
    AsyncThreadTask::Shared().AsyncRun([&] {
        MainThreadTask::RunOnMainThread([&] {
            order += 'a';
            // Posted while the queue is being run, so it waits for the next round, which Step()
            // brings.
            MainThreadTask::RunOnMainThread([&] { order += 'c'; });
            throw Error("bad action");
        });
        MainThreadTask::RunOnMainThreadFromMobile(nullptr);
        MainThreadTask::RunOnMainThread([&] { order += 'b'; });
    });
    FinishBackgroundWork();
    EXPECT_EQ(order, "ab");
    Step();
    EXPECT_EQ(order, "abc");
    EXPECT_THAT(TakeErrors(), ElementsAre("bad action"));
}

TEST_F(Tasks, ASecondQueueComponentIsReportedAndTakesOver) {
    const auto second = GameObject::Create("Second")->AddComponent<MainThreadTask>();
    EXPECT_EQ(MainThreadTask::Inst, second);
    EXPECT_THAT(TakeErrors(), ElementsAre("Multiple Instance Boot type: MainThreadTask found, Please Check"));
    Lua("MainThreadTask.Inst:RunOnMainThread(function() runs = (runs or 0) + 1 end)");
    Step(2);
    EXPECT_EQ(Lua("return runs"), 1);
}

TEST_F(Tasks, ScriptsWaitInGameTime) {
    Lua(R"(
        TickMgr.SetTimeScale(0.5)
        RoutineStarter.Instance:StartRoutine(RoutineStarter.WaitForSeconds(function() done = true end, 0.5))
        RoutineStarter.Instance:StartRoutine(RoutineStarter.WaitForSeconds(nil, 0.1))
    )");
    // At half speed, 0.5 game seconds take 1 real second: 0.9 gives 0.45, too early, and 1.1 gives
    // 0.55.
    StepSeconds(0.9f);
    EXPECT_EQ(Lua("return done"), Value());
    StepSeconds(0.2f);
    EXPECT_EQ(Lua("return done"), true);
}

}  // namespace
}  // namespace zib
