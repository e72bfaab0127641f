/*
 * Hands out an empty event body and checks that the same body comes back, without writing the
 * event anywhere. It also keeps one ID for the process.
 */
#include "core/events/event_post_manager.h"

#include "core/util/utilities.h"
#include "platform/base/log.h"

namespace zib {

using namespace kiln;

// The ID is made on the first call, and the reference stays valid until the process exits.
const std::string& EventPostManager::GetMemoryTimeUUID() {
    static const std::string _memoryTimeUUID = Utilities::GetSafeUUID();
    return _memoryTimeUUID;
}

// Each call replaces the remembered table, so of two bodies taken in a row only the second passes
// the check below.
Table EventPostManager::GetCacheDict() {
    return _cacheBodyDict = Table::NewMap();
}

void EventPostManager::RequestWriteClientPlayerEventForCSharp(const std::string& eventName,
                                                              const Table& bodyDic) const {
    // Compares which table it is, not what it holds: a copy with equal contents is still reported.
    if (bodyDic.Target() != _cacheBodyDict.Target())
        Log::Error("RequestWriteClientPlayerEventForCSharp use not cached dict eventName: {0}", eventName);
}

void EventPostManager::Describe(Class<EventPostManager>& type) {
    type.Summary("Where client player events are handed in. This build writes none of them. Main thread only.")
        .StaticProperty("Inst", [] { return Ref<EventPostManager>(Inst()); })
        .Doc("The one instance, made on first use.")
        .StaticField("DISABLE_LOG", &DISABLE_LOG)
        .Doc("Kept for the scripts; nothing here reads it.")
        .StaticField("ENABLE_ZEPH_BI", &ENABLE_ZEPH_BI)
        .Doc("Kept for the scripts; nothing here reads it.")
        .Method("RequestWriteClientPlayerEventForLua", &EventPostManager::RequestWriteClientPlayerEventForLua)
        .Doc("Takes a player event from the scripts and, in this build, drops it.", {"eventName", "bodyInfo"});
    DescribeBothWays<&GetMemoryTimeUUID>(type, "GetMemoryTimeUUID", {}, "One id for the life of the process.");
}

KILN_CLASS(EventPostManager);

}  // namespace zib
