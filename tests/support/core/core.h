#pragma once

#include <string>
#include <vector>

#include "platform/reflect/value.h"
#include "support/engine/engine.h"

namespace zib::test {

/// The engine with what the entry object and the boot scene give the rest of the client: the engine configuration, a
/// `MainThreadTask`, a `RoutineStarter`, timers that follow the frames, and a platform SDK that records. `Env` is
/// `LuaHostManager`'s environment. The log is left at `INFO`, without prefixes.
class Core : public kiln::test::Engine {
public:
    struct AnalyticsEvent {
        std::string name;
        kiln::Value body;
    };

    Core();
    ~Core() override;

    kiln::LuaEnv& Env() override;

    /// The bodies of the analytics events of that name, oldest first.
    std::vector<kiln::Value> Sent(std::string_view name) const;
    /// The names of the start-up funnel's steps so far.
    std::vector<std::string> FunnelSteps() const;
    /// Waits for the worker to run out of work, then steps a frame so that what it posted runs too.
    void FinishBackgroundWork();

    std::vector<AnalyticsEvent> analytics;
    std::vector<std::string> openedUrls;
    std::vector<std::string> uploadedFiles;
};

using CoreTest = kiln::test::Fixture<Core>;

}  // namespace zib::test
