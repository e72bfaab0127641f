#pragma once

#include <cstdint>
#include <map>
#include <queue>
#include <string>

#include "platform/base/ordered_map.h"
#include "platform/behaviour/behavior_manager.h"
#include "resources/resource_manager.h"

namespace zib {

/// The loaded tree assets by id. Scripts may read it and replace it.
class ExternalBehaviorSetting final : public kiln::Object {
public:
    static void Describe(kiln::Class<ExternalBehaviorSetting>& type);

    kiln::OrderedMap<int32_t, kiln::Ref<kiln::BehaviorTreeAsset>> entries;
};

/// A run that waits for its frame.
struct AsyncBehaviorTreeTask {
    static void Describe(kiln::Class<AsyncBehaviorTreeTask>& type);

    int32_t BehaviorId = 0;
    bool IsLongTerm = false;
    bool SyncRun = false;
};

/// How the scripts run the bots' trees: they load tree assets under ids of their choosing, run one at a time on a
/// shared tree component (or each long-term id on a component of its own), and hear through one function when a run has
/// ended. The trees advance only when this ticks them, once a frame, or to their end at once for a synchronous run.
///
/// Id 0 stands for no run. A run is reported ended in the frame after its tree stopped, or at once when it is replaced
/// through `AsyncRunBehaviorTree`; the done function is told the id after the current id has been cleared, so it may
/// start the next run from there.
class GameplayBehaviorTreeMgr final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<GameplayBehaviorTreeMgr>& type);

    static constexpr std::string_view RESOURCE_OWNER = "GameplayBehaviorTreeMgr";
    /// A synchronous run that is still running after this many ticks is stopped.
    static constexpr int kMaxSyncRunTicks = 10'000;

    void DoLoadBehavior(int32_t behaviorId, const std::string& path);
    /// Raises the resource manager's error while the asset's bundle is still loading.
    void DoLoadBehaviorSync(int32_t behaviorId, const std::string& path);
    /// Leaves the current run alone.
    void DestroyBehavior(int32_t behaviorId);
    void DestroyAllLoadedBehavior();

    void RunBehaviorTree(int32_t behaviorId, bool isLongTerm, bool syncRun);
    void AsyncRunBehaviorTree(int32_t behaviorId, bool isLongTerm, bool syncRun);
    void PauseCurBehavior();
    bool IsCurrentBTHasRunning() const;
    void SetBehaviorTreeDoneCallback(kiln::Callback<bool(int32_t)> func) { _behaviorTreeDoneFunc = std::move(func); }

    static inline kiln::Handle<GameplayBehaviorTreeMgr> Instance;

    kiln::Ref<ExternalBehaviorSetting> ExternalBTPool;
    bool EnableTreeStepMode = false;
    bool EnableTaskStepMode = false;
    bool ForceTmpMode = false;
    bool EnableTaskDebugLog = false;

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void OnLoaded(int32_t behaviorId, const std::string& path, const kiln::Ref<kiln::BehaviorTreeAsset>& asset);
    void OnLoadFailed(int32_t behaviorId, const std::string& path, const std::exception_ptr& error);
    void OnBehaviorTreeDone();
    kiln::Handle<kiln::BehaviorTree> LongTermTree(int32_t behaviorId, const kiln::Ref<kiln::BehaviorTreeAsset>& asset);
    void SyncRun(const kiln::Handle<kiln::BehaviorTree>& tree, int32_t behaviorId);
    void CancelPreload(int32_t behaviorId);

    kiln::Handle<kiln::BehaviorManager> _behaviorManager;
    kiln::Handle<kiln::BehaviorTree> _tmpRunBehaviorTree;
    std::map<int32_t, kiln::Handle<kiln::BehaviorTree>> _longTermBehaviorTreeMap;
    std::map<int32_t, std::string> _externalBehaviorResPreloadMap;
    /// The request of each id in the preload map, so that exactly that one is given back.
    std::map<int32_t, AssetTicket> _preloadTickets;
    std::map<int32_t, std::string> _externalBehaviorPathMap;
    kiln::Handle<kiln::BehaviorTree> _curBehaviorTree;
    int32_t _curBehaviorId = 0;
    std::queue<AsyncBehaviorTreeTask> _asyncBehaviorTreeTaskQueue;
    kiln::Callback<bool(int32_t)> _behaviorTreeDoneFunc;
};

}  // namespace zib
