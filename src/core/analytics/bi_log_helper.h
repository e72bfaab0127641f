#pragma once

#include <string>

#include "platform/base/clock.h"
#include "platform/reflect/value.h"

// Named analytics events. Their content is a map, or null for none; it is copied, never changed. Main thread only.

namespace zib {

/// The names of the standard events.
struct BITypeDefine {
    static void Describe(kiln::Class<BITypeDefine>& type);

    static constexpr char OBB_DOWNLOAD[] = "obbdownload";
    static constexpr char INIT_GAME[] = "initgame";
    static constexpr char ZIDARE_LOG[] = "zidarelog";
    static constexpr char ENTER_GAME[] = "entergame";
    static constexpr char DOWNLOAD_FILE[] = "downloadfile";
};

class BILogHelper {
public:
    static void Describe(kiln::Class<BILogHelper>& type);

    /// Sends the content with the fields that every event has. Content that holds one of those already is not sent;
    /// that, like any other failure, is logged.
    static void LogGameBI(const std::string& eventStr, const kiln::Table& content = {});
};

/// Times one step, from its making to `Commit`, which sends it.
class BILoadingItem final : public kiln::Object {
public:
    static constexpr int kNoType = -1;

    static void Describe(kiln::Class<BILoadingItem>& type);

    explicit BILoadingItem(std::string eventStr) : EventStr(std::move(eventStr)) {}

    /// Adds "cost_time" and "status"; also "reason" unless it is empty, and "type" unless it is negative.
    void Commit(bool isSucc, const std::string& reason = {}, int type = kNoType, const kiln::Table& content = {}) const;
    /// Adds "cost_time" alone.
    void Commit(const kiln::Table& content) const;

    std::string EventStr;
    float OldTime = static_cast<float>(kiln::Time::Real());

private:
    kiln::Table WithCostTime(const kiln::Table& content) const;
};

}  // namespace zib
