/*
 * Keeps at most one loaded timeline per scene object in a process-wide map and plays it through a
 * listener component, which it adds to the object when needed. Playing the same path again reuses
 * the kept asset at once. Another path clears the object first and requests the asset, and the map
 * gets its entry only when that arrives.
 */
#include "effects/timeline/timeline_manager.h"

#include "core/log/debugger.h"
#include "effects/timeline/playable_director_listener.h"
#include "platform/base/immortal.h"
#include "platform/reflect/class.h"
#include "resources/resource_manager.h"

namespace zib {

using namespace kiln;

namespace {

/// Taken from the pool, where the handler of the last play left it.
using PooledText = std::basic_string<char, std::char_traits<char>, PoolAllocator<char>>;

/// The timeline that is kept for one object.
struct TimelineHandler {
    // Gives the asset back by its ticket. With an empty owner it logs an error and returns
    // nothing.
    void Destroy() const {
        if (m_OwnerId.empty()) return Debugger::LogError("TimelineManager:Destroy timeline resource error!");
        ResourceManager::Instance().DestroyOrCancelAsset(m_Ticket);
    }

    PooledText m_OwnerId;
    PooledText m_ResPath;
    AssetTicket m_Ticket;
    Ref<TimelineScriptObject> m_Asset;
};

// Keyed by handle, so the entry of a destroyed object can still be taken out.
auto& TimelinePool() {
    using Entry = std::pair<const Handle<GameObject>, TimelineHandler>;
    return ProcessState<std::unordered_map<Handle<GameObject>, TimelineHandler, std::hash<Handle<GameObject>>,
                                           std::equal_to<>, PoolAllocator<Entry>>>();
}

}  // namespace

void TimelineManager::PlayTimeline(Target go, const std::string& ownerID, const std::string& assetPath,
                                   const Action& endCallback) {
    if (!go) return Debugger::LogError("TimelineManager:PlayTimeline error, GameObject not exist!");
    if (assetPath.empty()) return Debugger::LogError("TimelineManager:PlayTimeline error, assetPath not exist!");

    const auto listener = go->GetOrAddComponent<PlayableDirectorListener>();
    // The asset is gone when its owner has given back all that it held.
    if (const TimelineHandler* kept = FindIn(TimelinePool(), go);
        kept && std::string_view(kept->m_ResPath) == assetPath && kept->m_Asset) {
        // Holds the asset through the play, since code run by `Play` may clear this object and so
        // remove the entry that `kept` points to.
        const Ref<TimelineScriptObject> asset = kept->m_Asset;
        // Drops the old callback first; otherwise `Play` would report the earlier play as ended.
        listener->Stop();
        return listener->Play(*asset, endCallback);
    }

    ClearTimeline(go);
    TimelineHandler handler{PooledText(ownerID), PooledText(assetPath)};
    // A statement of its own, because the ticket is written into `handler`, which the next
    // statement moves away.
    const auto request =
        ResourceManager::Instance().GetAsset<TimelineScriptObject>(assetPath, ownerID, &handler.m_Ticket);
    // The lambda copies the object's handle, the listener and the callback, as the load may finish
    // long after this call. Both handles are tested on arrival.
    request
        .Then([=, handler = std::move(handler)](const Ref<TimelineScriptObject>& asset) mutable {
            handler.m_Asset = asset;
            if (listener) listener->Play(*asset, endCallback);
            // Nobody will clear an object that has gone meanwhile.
            if (!go) return handler.Destroy();
            TimelinePool().try_emplace(go, std::move(handler));
        })
        .Catch(&ResourceManager::LogException);
}

void TimelineManager::StopTimeline(Target go) {
    if (!go) return Debugger::LogError("TimelineManager:ClearTimeline error, GameObject not exist!");
    // Does not add a listener: an object that has never played is left as it is.
    if (const auto listener = go->GetComponent<PlayableDirectorListener>()) {
        listener->Stop();
        // Tested again, because stopping the director can run code that removes the component.
        if (listener) listener->Destroy();
    }
}

// The entry leaves the map before its asset is given back, so a nested clear finds nothing to give
// back twice. Without an entry, only the stop takes place.
void TimelineManager::ClearTimeline(Target go) {
    StopTimeline(go);
    if (const auto kept = TimelinePool().extract(go)) kept.mapped().Destroy();
}

void TimelineManager::Describe(Class<TimelineManager>& type) {
    type.Summary(
            "Plays timelines on scene objects by their asset paths. Scripts also see these as methods of scene "
            "objects.")
        .Extension("PlayTimeline", &PlayTimeline)
        .Doc(
            "Ends the object's previous play without its callback. A timeline that is loaded already is built inside "
            "this call. One that cannot be had is logged, and `endCallback` never runs; nor does it for one that "
            "loops.",
            {"go", "ownerID", "assetPath", "endCallback"})
        .Extension("StopTimeline", &StopTimeline)
        .Doc("Without the end callback. The timeline stays loaded.", {"go"})
        .Extension("ClearTimeline", &ClearTimeline)
        .Doc("Stops, and gives the timeline back. For a destroyed object it does the latter, after an error.", {"go"});
}

KILN_CLASS(TimelineManager);

}  // namespace zib
