/*
 * Loads behaviour tree assets under ids chosen by the caller and runs them on components that are
 * ticked by hand. An id starts in the preload map with its ticket, then moves to the pool and the
 * path map when its asset arrives; destroying it undoes the stage it has reached. RunBehaviorTree
 * sets the current tree and id, OnUpdate or SyncRun ticks until the tree stops, and
 * OnBehaviorTreeDone clears the id and reports it. OnWake must come first, since it makes the
 * manager, shared tree and pool that loading and running dereference.
 */
#include "sequencing/bots/gameplay_behavior_tree_mgr.h"

#include "core/log/debugger.h"
#include "platform/base/async/promise.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"

namespace zib {

using namespace kiln;

namespace {

// Built on the first call and then shared, so that a release by path names the same owner as the
// request did.
const Owner& ResourceOwner() {
    static const Owner owner = std::string(GameplayBehaviorTreeMgr::RESOURCE_OWNER);
    return owner;
}

// An exception_ptr cannot be read directly, so it is rethrown and caught here. It must not be
// null, and it should hold a std::exception, as another type passes on to the caller.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    }
}

}  // namespace

void GameplayBehaviorTreeMgr::DoLoadBehavior(int32_t behaviorId, const std::string& path) {
    // The first test covers an id still loading, the second one already loaded. With 7 loading
    // from one path, a call for 7 with another path returns here and the first path stays.
    if (_externalBehaviorResPreloadMap.contains(behaviorId) || ExternalBTPool->entries.contains(behaviorId)) return;
    // Marked before the request is made, so that the callbacks find the id in the map whenever
    // they run.
    _externalBehaviorResPreloadMap[behaviorId] = path;
    // The index creates the ticket's slot and passes its address; a std::map keeps that address
    // valid while other ids come and go.
    ResourceManager::Instance()
        .GetAsset<BehaviorTreeAsset>(path, ResourceOwner(), &_preloadTickets[behaviorId])
        .Then(Bind(this,
                   [behaviorId, path](GameplayBehaviorTreeMgr& self, const Ref<BehaviorTreeAsset>& asset) {
                       self.OnLoaded(behaviorId, path, asset);
                   }))
        .Catch(Bind(this, [behaviorId, path](GameplayBehaviorTreeMgr& self, const std::exception_ptr& error) {
            self.OnLoadFailed(behaviorId, path, error);
        }));
}

// Moves the id from loading to loaded. A null asset is stored as well: DoLoadBehavior then counts
// the id as taken, while RunBehaviorTree logs it as not found.
void GameplayBehaviorTreeMgr::OnLoaded(int32_t behaviorId, const std::string& path,
                                       const Ref<BehaviorTreeAsset>& asset) {
    if (asset) asset->Init();
    ExternalBTPool->entries[behaviorId] = asset;
    _externalBehaviorPathMap[behaviorId] = path;
    _externalBehaviorResPreloadMap.erase(behaviorId);
    // The ticket is forgotten, not given back: from here on the asset is held, and is released by
    // its path.
    _preloadTickets.erase(behaviorId);
}

void GameplayBehaviorTreeMgr::OnLoadFailed(int32_t behaviorId, const std::string& path,
                                           const std::exception_ptr& error) {
    // Whoever cancelled has already taken the id out of the maps. Going on would erase the entries
    // of a newer load started under the same id.
    if (IsErrorOf<ResourceCancelException>(error)) return;
    Debugger::LogError("[AIBT]DoLoadBehavior Error: Load " + path + " fail!\n" + MessageOf(error));
    // With the id in neither the preload map nor the pool, a later DoLoadBehavior passes its guard
    // and asks again.
    _externalBehaviorResPreloadMap.erase(behaviorId);
    // Given back, or the bundle's failure would be remembered for good, and a later load of the id would hear it again.
    if (const auto ticket = _preloadTickets.extract(behaviorId))
        ResourceManager::Instance().DestroyOrCancelAsset(ticket.mapped());
}

// Looks only in the pool, so a load under way does not stop it; that load is cancelled once this
// one has succeeded.
void GameplayBehaviorTreeMgr::DoLoadBehaviorSync(int32_t behaviorId, const std::string& path) {
    if (ExternalBTPool->entries.contains(behaviorId)) return;
    Ref<BehaviorTreeAsset> asset;
    try {
        asset = ResourceManager::Instance().GetAssetSync<BehaviorTreeAsset>(path, ResourceOwner());
    } catch (const Error&) {
        // A refused request is given back too; the release takes the refused one, not the load that it ran into.
        ResourceManager::Instance().DestroyOrCancelAsset(path, ResourceOwner());
        // Nothing has been recorded yet, so an asynchronous load of the id keeps its place in the
        // preload map.
        throw;
    }
    ExternalBTPool->entries[behaviorId] = asset;
    _externalBehaviorPathMap[behaviorId] = path;
    // The asynchronous load of the same id would arrive later, add the id again and hold a second reference.
    CancelPreload(behaviorId);
}

void GameplayBehaviorTreeMgr::CancelPreload(int32_t behaviorId) {
    // Erasing gives the number of entries removed; 0 means that the id is not loading and there is
    // nothing to cancel.
    if (!_externalBehaviorResPreloadMap.erase(behaviorId)) return;
    if (const auto ticket = _preloadTickets.extract(behaviorId))
        ResourceManager::Instance().DestroyOrCancelAsset(ticket.mapped());
}

// The long-term tree goes first, before the asset it was built from is released.
void GameplayBehaviorTreeMgr::DestroyBehavior(int32_t behaviorId) {
    if (const auto tree = _longTermBehaviorTreeMap.extract(behaviorId); tree && tree.mapped()) {
        Destroy(Handle<GameObject>(&tree.mapped()->GetGameObject()));
    }
    // A loading id has no path entry yet, so cancelling its request is all that is left to do.
    if (_externalBehaviorResPreloadMap.contains(behaviorId)) return CancelPreload(behaviorId);
    // Only ids loaded through this manager have a path. An entry put into the pool another way is
    // neither released nor erased.
    if (const auto path = _externalBehaviorPathMap.extract(behaviorId)) {
        ResourceManager::Instance().DestroyOrCancelAsset(path.mapped(), ResourceOwner());
        ExternalBTPool->entries.erase(behaviorId);
    }
}

void GameplayBehaviorTreeMgr::DestroyAllLoadedBehavior() {
    // Each map is swapped for an empty one before the loop, so that a call coming back into the
    // manager cannot change what is being iterated.
    for (const auto& [id, tree] : std::exchange(_longTermBehaviorTreeMap, {})) {
        if (tree) Destroy(Handle<GameObject>(&tree->GetGameObject()));
    }
    // Cleared before the tickets are given back, so that no id counts as loading while its request
    // is cancelled.
    _externalBehaviorResPreloadMap.clear();
    for (const auto& [id, ticket] : std::exchange(_preloadTickets, {})) {
        ResourceManager::Instance().DestroyOrCancelAsset(ticket);
    }
    for (const auto& [id, path] : std::exchange(_externalBehaviorPathMap, {})) {
        ResourceManager::Instance().DestroyOrCancelAsset(path, ResourceOwner());
        // The pool can be null here, because it exists only from OnWake on and scripts may replace
        // it.
        if (ExternalBTPool) ExternalBTPool->entries.erase(id);
    }
    if (EnableTaskDebugLog) Debugger::Log("[AIBT]ClearLoadedBehavior is complete");
}

void GameplayBehaviorTreeMgr::RunBehaviorTree(int32_t behaviorId, bool isLongTerm, bool syncRun) {
    const Ref<BehaviorTreeAsset>* const found = FindIn(ExternalBTPool->entries, behaviorId);
    if (!found || !*found) {
        Debugger::LogErrorFormat("RunBehaviorTree Fail, cannt find behavior: behaviorId = {0}", behaviorId);
        return;
    }
    // A copy, because the pointer leads into the pool, and tasks started below could change its
    // entries.
    const Ref<BehaviorTreeAsset> asset = *found;
    if (EnableTaskDebugLog) Debugger::Log("[AIBT]RunBehaviorTree: " + asset->Name());

    const Handle<BehaviorTree> tree = isLongTerm ? LongTermTree(behaviorId, asset) : _tmpRunBehaviorTree;
    // The tree may still be busy with an earlier run, so it is stopped before its asset is swapped
    // and it is enabled again. A long-term tree got its asset when it was created and keeps it.
    tree->DisableBehavior();
    if (!isLongTerm) tree->SetExternalBehavior(asset);
    tree->EnableBehavior();
    // Set before SyncRun, whose report reads the id. A run replaced here is overwritten without a
    // report; AsyncRunBehaviorTree reports it first.
    _curBehaviorTree = tree;
    _curBehaviorId = behaviorId;
    if (syncRun) SyncRun(tree, behaviorId);
}

void GameplayBehaviorTreeMgr::SyncRun(const Handle<BehaviorTree>& tree, int32_t behaviorId) {
    for (int ticks = 0; _behaviorManager && _behaviorManager->IsBehaviorEnabled(tree.Get()); ++ticks) {
        // Counting starts at 0, so 10,000 ticks have been made when this holds. A tree that stops
        // during the last of them leaves through the loop's condition, without the error.
        if (ticks == kMaxSyncRunTicks) {
            Debugger::LogErrorFormat("[AIBT]RunBehaviorTree: behavior {0} still runs after {1} ticks, and is stopped",
                                     behaviorId, kMaxSyncRunTicks);
            tree->DisableBehavior();
            break;
        }
        _behaviorManager->Tick();
    }
    // Reached on every way out of the loop, so a run stopped at the limit is reported like one
    // that ended by itself.
    OnBehaviorTreeDone();
}

Handle<BehaviorTree> GameplayBehaviorTreeMgr::LongTermTree(int32_t behaviorId, const Ref<BehaviorTreeAsset>& asset) {
    // A reference into the map: a new id gets an empty handle, which the assignment below fills
    // for later runs.
    Handle<BehaviorTree>& tree = _longTermBehaviorTreeMap[behaviorId];
    if (tree) return tree;
    const Handle<GameObject> object = GameObject::Create("BehaviorTree", Handle<Transform>(&GetTransform()));
    tree = object->AddComponent<BehaviorTree>();
    // Keeps the new component from starting by itself; RunBehaviorTree enables it.
    tree->startWhenEnabled = false;
    tree->SetExternalBehavior(asset);
    return tree;
}

void GameplayBehaviorTreeMgr::OnBehaviorTreeDone() {
    // Cleared first, so that the done function may run the next tree, and that run is not cleared after it.
    const int32_t behaviorId = std::exchange(_curBehaviorId, 0);
    // Called through a copy, so that the function may set another callback during its own call.
    if (const auto done = _behaviorTreeDoneFunc) done(behaviorId);
}

void GameplayBehaviorTreeMgr::AsyncRunBehaviorTree(int32_t behaviorId, bool isLongTerm, bool syncRun) {
    // Clearing the id here keeps OnUpdate from reporting the same run again. This comes before the
    // push, so a run that the done function queues goes ahead of this one.
    if (_curBehaviorId != 0) OnBehaviorTreeDone();
    _asyncBehaviorTreeTaskQueue.push({behaviorId, isLongTerm, syncRun});
}

void GameplayBehaviorTreeMgr::PauseCurBehavior() {
    // A long-term run sits on a component of its own and is not touched.
    if (_tmpRunBehaviorTree) _tmpRunBehaviorTree->DisableBehavior(true);
}

bool GameplayBehaviorTreeMgr::IsCurrentBTHasRunning() const {
    return _curBehaviorTree && _behaviorManager && _behaviorManager->IsBehaviorEnabled(_curBehaviorTree.Get());
}

// Advances or reports the current run first, then starts at most one queued run, so three queued
// runs take three frames to start.
void GameplayBehaviorTreeMgr::OnUpdate() {
    if (IsCurrentBTHasRunning()) {
        _behaviorManager->Tick();
    } else if (_curBehaviorId != 0) {
        // The id is still set though the tree has stopped: a tree that stops in frame 10's tick is
        // reported in frame 11. A synchronous run has already cleared its id.
        OnBehaviorTreeDone();
    }
    if (_asyncBehaviorTreeTaskQueue.empty()) return;
    // Copied and popped before the run, because a synchronous run calls the done function, which
    // may push to the queue.
    const AsyncBehaviorTreeTask task = _asyncBehaviorTreeTaskQueue.front();
    _asyncBehaviorTreeTaskQueue.pop();
    RunBehaviorTree(task.BehaviorId, task.IsLongTerm, task.SyncRun);
}

void GameplayBehaviorTreeMgr::OnWake() {
    Instance = this;
    _behaviorManager = GetGameObject().AddComponent<BehaviorManager>();
    // Manual, so that the trees move only through the Tick calls in OnUpdate and SyncRun.
    _behaviorManager->SetUpdateInterval(BehaviorManager::UpdateIntervalType::Manual);
    _tmpRunBehaviorTree = GetGameObject().AddComponent<BehaviorTree>();
    _tmpRunBehaviorTree->startWhenEnabled = false;
    ExternalBTPool = Make<ExternalBehaviorSetting>();
}

void GameplayBehaviorTreeMgr::OnDestroy() {
    // Comes first, while the pool it erases from is still set.
    DestroyAllLoadedBehavior();
    // Another manager that woke later has put itself here, and must stay.
    if (Instance.Get() == this) Instance = nullptr;
    ExternalBTPool = nullptr;
    _curBehaviorTree = nullptr;
    _behaviorManager = nullptr;
    _tmpRunBehaviorTree = nullptr;
}

void ExternalBehaviorSetting::Describe(Class<ExternalBehaviorSetting>& type) {
    type.Summary("The loaded tree assets by id. Scripts may read it and replace it.")
        .Field("entries", &ExternalBehaviorSetting::entries)
        .Doc("The loaded tree assets, by the ids the scripts loaded them under.");
}

void AsyncBehaviorTreeTask::Describe(Class<AsyncBehaviorTreeTask>& type) {
    type.Summary("A run that waits for its frame.")
        .Field("BehaviorId", &AsyncBehaviorTreeTask::BehaviorId)
        .Doc("The id of the tree to run.")
        .Field("IsLongTerm", &AsyncBehaviorTreeTask::IsLongTerm)
        .Doc("Whether the tree runs on a component of its own rather than the shared one.")
        .Field("SyncRun", &AsyncBehaviorTreeTask::SyncRun)
        .Doc("Whether the run goes to its end at once rather than a tick a frame.");
}

// Each script name is a text beside its member, so renaming a C++ member leaves the name scripts
// use unchanged.
void GameplayBehaviorTreeMgr::Describe(Class<GameplayBehaviorTreeMgr>& type) {
    type.Summary(
            "How the scripts run the bots' trees: they load tree assets under ids of their choosing, run one at a time "
            "on a shared tree component (or each long-term id on a component of its own), and hear through one "
            "function when a run has ended. The trees advance only when this ticks them, once a frame, or to their end "
            "at once for a synchronous run.")
        .StaticField("Instance", &Instance)
        .Doc("The manager, once it has woken; nil before.")
        .Constant("RESOURCE_OWNER", RESOURCE_OWNER)
        .Doc("The owner under which the tree assets are loaded.")
        .Field("ExternalBTPool", &GameplayBehaviorTreeMgr::ExternalBTPool)
        .Doc("Tree assets kept loaded for long-term runs.")
        .StoredField("EnableTreeStepMode", &GameplayBehaviorTreeMgr::EnableTreeStepMode)
        .Doc("Kept for the trees' editor; a run does not read it.")
        .StoredField("EnableTaskStepMode", &GameplayBehaviorTreeMgr::EnableTaskStepMode)
        .Doc("Kept for the trees' editor; a run does not read it.")
        .StoredField("ForceTmpMode", &GameplayBehaviorTreeMgr::ForceTmpMode)
        .Doc("Kept for the trees' editor; a run does not read it.")
        .StoredField("EnableTaskDebugLog", &GameplayBehaviorTreeMgr::EnableTaskDebugLog)
        .Doc("Logs each load and run of a tree.")
        .Method("DoLoadBehavior", &GameplayBehaviorTreeMgr::DoLoadBehavior)
        .Doc("Starts loading the tree asset at the path under the id; an id already loaded or loading is left alone.",
             {"behaviorId", "path"})
        .Method("DoLoadBehaviorSync", &GameplayBehaviorTreeMgr::DoLoadBehaviorSync)
        .Doc("Raises the resource manager's error while the asset's bundle is still loading.", {"behaviorId", "path"})
        .Method("DestroyBehavior", &GameplayBehaviorTreeMgr::DestroyBehavior)
        .Doc("Leaves the current run alone.", {"behaviorId"})
        .Method("DestroyAllLoadedBehavior", &GameplayBehaviorTreeMgr::DestroyAllLoadedBehavior)
        .Doc("Destroys the long-term trees, cancels the loads under way, and gives every loaded asset back.")
        .Method("RunBehaviorTree", &GameplayBehaviorTreeMgr::RunBehaviorTree)
        .Doc(
            "Runs the tree loaded under the id, replacing the current run; with `syncRun` it runs to its end at once. "
            "An id not loaded is logged and runs nothing.",
            {"behaviorId", "isLongTerm", "syncRun"})
        .Method("AsyncRunBehaviorTree", &GameplayBehaviorTreeMgr::AsyncRunBehaviorTree)
        .Doc("Ends the current run at once, reporting it, and runs the tree in the next frame.",
             {"behaviorId", "isLongTerm", "syncRun"})
        .Method("PauseCurBehavior", &GameplayBehaviorTreeMgr::PauseCurBehavior)
        .Doc("Pauses the shared tree where it stands.")
        .Method("IsCurrentBTHasRunning", &GameplayBehaviorTreeMgr::IsCurrentBTHasRunning)
        .Doc("Whether the current run's tree is still running.")
        .Method("SetBehaviorTreeDoneCallback", &GameplayBehaviorTreeMgr::SetBehaviorTreeDoneCallback)
        .Doc("The function told the id of each run that ends; it may start the next run.", {"func"});
}

KILN_CLASS(ExternalBehaviorSetting);
KILN_CLASS(AsyncBehaviorTreeTask);
KILN_CLASS(GameplayBehaviorTreeMgr, Behaviour);

}  // namespace zib
