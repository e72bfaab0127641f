/*
 * Runs a frame as a fixed sequence of stages and keeps the lists of who takes part in each. Tasks
 * register through `FrameTask` and behaviours through `Schedule::Add`; `RunStage` calls both. A
 * new behaviour also waits in `starting`, and `RunBehaviours` passes over it until `RunStarts` has
 * reached it. Leaving a stage only clears a bit, and the entry itself goes at the end of that
 * stage's run.
 */
#include "platform/scene/frame.h"

#include <array>

#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/pending_work.h"
#include "platform/scene/game_object.h"
#include "platform/scene/schedule.h"
#include "platform/scene/world.h"

namespace kiln {
namespace {

// `Shutdown` has the value 14, so this is 15. It must stay the last stage, and the 16-bit masks in
// `Behaviour` need a bit for each.
constexpr size_t kStageCount = static_cast<size_t>(Stage::Shutdown) + 1;

struct Lists {
    std::array<std::vector<void (*)()>, kStageCount> tasks;
    std::array<std::vector<Handle<Behaviour>>, kStageCount> members;
    std::vector<Handle<Behaviour>> starting;
    RoutineRunner routines;
};

// A function rather than a global, because `FrameTask` objects in other source files register
// during static initialization, whose order across files is not fixed.
Lists& TheLists() {
    return Immortal<Lists>();
}

void RunStage(Stage stage) {
    for (const auto task : TheLists().tasks[static_cast<size_t>(stage)]) Guarded(task);
    Schedule::RunBehaviours(stage);
    if (stage == Stage::Routines || stage == Stage::EndOfFrame) {
        const RoutinePass pass = stage == Stage::Routines ? RoutinePass::Update : RoutinePass::EndOfFrame;
        StepRunner::Runner().Run(pass);
        TheLists().routines.Run(pass);
    }
}

}  // namespace

FrameTask::FrameTask(Stage stage, void (*run)()) {
    TheLists().tasks[static_cast<size_t>(stage)].push_back(run);
}

void Frame::Step(std::optional<float> fixedDelta) {
    Time::BeginFrame(fixedDelta);
    // Stops short of `Shutdown`, which `Quit` runs.
    for (size_t index = 0; index < static_cast<size_t>(Stage::Shutdown); ++index) {
        const auto stage = static_cast<Stage>(index);
        // A behaviour starts before its first update, and before the frame in which it appeared is drawn.
        if (stage >= Stage::Update && stage <= Stage::Layout) Schedule::RunStarts();
        RunStage(stage);
    }
    FinishDestruction();
    PendingWork::AwaitAll();
}

void Frame::SendFocus(bool hasFocus) {
    Schedule::Broadcast([hasFocus](Behaviour& behaviour) { behaviour.OnFocus(hasFocus); });
}

void Frame::SendPause(bool paused) {
    Schedule::Broadcast([paused](Behaviour& behaviour) { behaviour.OnPause(paused); });
}

void Frame::Quit() {
    Schedule::Broadcast([](Behaviour& behaviour) { behaviour.OnQuit(); });
    // Twice, for the singletons that were made again by someone's last callback.
    for (int round = 0; round < 2; ++round) {
        // Walks a copy, since destroying a root changes the world's own list.
        for (const Ref<GameObject>& root : std::vector(World::Roots())) DestroyImmediate(root);
        StepRunner::Runner().StopAll();
        FinishDestruction();
    }
    RunStage(Stage::Shutdown);
}

void Schedule::Add(Behaviour& behaviour) {
    // Only stages not yet listed are added, so no list holds a behaviour twice. With `Update` (8)
    // and `LateUpdate` (256) wanted and 8 listed, `missing` is 256.
    const unsigned missing = behaviour.m_Stages & ~behaviour.m_Listed;
    behaviour.m_Listed |= missing;
    for (size_t stage = 0; stage < kStageCount; ++stage) {
        if (missing >> stage & 1) TheLists().members[stage].push_back(behaviour);
    }
    if (!behaviour.m_Started) TheLists().starting.push_back(behaviour);
}

void Schedule::RunStarts() {
    auto& starting = TheLists().starting;
    // The size is read again on each pass, so a behaviour that an `OnStart` brings to life starts
    // in this same run. One that is no longer live is dropped unstarted, and `Add` lists it again
    // when it returns.
    for (size_t i = 0; i < starting.size(); ++i) {
        Behaviour* const behaviour = starting[i].Get();
        if (!behaviour || !behaviour->m_Live || std::exchange(behaviour->m_Started, true)) continue;
        Guarded([behaviour] { behaviour->OnStart(); });
    }
    starting.clear();
}

void Schedule::RunBehaviours(Stage stage) {
    const unsigned bit = Behaviour::BitOf(stage);
    const auto takesPart = [bit](const Behaviour* b) { return b && b->m_Live && (b->m_Stages & bit); };
    auto& members = TheLists().members[static_cast<size_t>(stage)];
    // The count is taken up front, so one that joins during the run waits for the next. Indexing
    // survives the reallocation that joining can cause.
    for (size_t i = 0, count = members.size(); i < count; ++i) {
        Behaviour* const behaviour = members[i].Get();
        if (!takesPart(behaviour) || !behaviour->m_Started) continue;
        Guarded([&] {
            if (stage == Stage::Update) return behaviour->OnUpdate();
            if (stage == Stage::LateUpdate) return behaviour->OnLateUpdate();
            behaviour->OnStage(stage);
        });
    }
    std::erase_if(members, [&](const Handle<Behaviour>& member) {
        if (takesPart(member.Get())) return false;
        // Without this, `Add` would think the behaviour still listed and never put it back. One
        // that left and rejoined before this sweep keeps its place.
        if (member) member->m_Listed &= ~bit;
        return true;
    });
}

void Schedule::Broadcast(const Callback<void(Behaviour&)>& send) {
    for (const Handle<Behaviour>& behaviour : World::FindAll<Behaviour>()) {
        // Checked at each turn, since an earlier callback may have destroyed this behaviour.
        if (behaviour && behaviour->IsAwake()) Guarded([&] { send(*behaviour); });
    }
}

RoutineRunner& Schedule::Routines() {
    return TheLists().routines;
}

}  // namespace kiln
