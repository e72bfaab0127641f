#pragma once

#include <string>

#include "core/singleton.h"

namespace zib {

/// Where client player events are handed in. This build writes none of them. Main thread only.
class EventPostManager final : public Singleton<EventPostManager> {
public:
    static void Describe(kiln::Class<EventPostManager>& type);

    static EventPostManager& Inst() { return Instance(); }

    /// One id for the life of the process.
    static const std::string& GetMemoryTimeUUID();
    /// An empty body to fill and to hand in.
    kiln::Table GetCacheDict();
    /// Logs an error unless the body is the latest from `GetCacheDict`.
    void RequestWriteClientPlayerEventForCSharp(const std::string& eventName, const kiln::Table& bodyDic) const;
    void RequestWriteClientPlayerEventForLua(const std::string& /*eventName*/, const kiln::Table& /*bodyInfo*/) const {}

    static inline bool DISABLE_LOG = false;
    static inline bool ENABLE_ZEPH_BI = true;

private:
    kiln::Table _cacheBodyDict = kiln::Table::NewMap();
};

}  // namespace zib
