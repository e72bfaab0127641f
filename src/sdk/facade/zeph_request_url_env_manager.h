#pragma once

#include <cstdint>

#include "platform/reflect/fwd.h"

namespace zib::sdk {

/// Chooses which of the SDK's servers its requests go to. The choice holds for the rest of the process.
class ZephRequestUrlEnvManager {
public:
    enum class ApiEnv { TEST, PREVIEW, RELEASE };

    static void Describe(kiln::Class<ZephRequestUrlEnvManager>& type);

    /// Made on first use. Main thread.
    static ZephRequestUrlEnvManager& Instance();

    /// Also turns the SDK's debug mode on, and tells the tester with a toast.
    void SetRequestUrlEnv(ApiEnv env);
};

}  // namespace zib::sdk
