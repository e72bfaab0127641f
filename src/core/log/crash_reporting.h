#pragma once

#include "platform/scene/component.h"

namespace zib {

/// Starts the crash reporter, and has it record any exception that nobody handles.
class CrashReportInit final : public kiln::Behaviour {
    void OnStart() override;
};

/// Stamps the client's version on the crash reports.
class CrashSdkReporter final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<CrashSdkReporter>& type);

    /// Null when the scene has none.
    static kiln::Handle<CrashSdkReporter> Instance();

private:
    void OnWake() override;
};

}  // namespace zib
