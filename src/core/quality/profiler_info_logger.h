#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"

namespace zib {

enum class LogoutMethod { eLog = 1, eFile = 2 };

/// Writes out the reports of the scripts' profiler.
class ProfilerInfoLogger final : public Singleton<ProfilerInfoLogger> {
public:
    static void Describe(kiln::Class<ProfilerInfoLogger>& type);

    /// The file lies below the persistent data path and is replaced. Throws when it cannot be written.
    static void LogoutInfo(std::string_view content, LogoutMethod method, const std::string& fileName);
};

}  // namespace zib
