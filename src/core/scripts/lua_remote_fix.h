#pragma once

#include <string>

#include "core/singleton.h"
#include "platform/web/web_request.h"

namespace zib {

/// What the scripts need in order to fetch fixes by themselves. Nothing here downloads anything.
class LuaRemoteFix final : public Singleton<LuaRemoteFix> {
public:
    static void Describe(kiln::Class<LuaRemoteFix>& type);

    /// A template with three placeholders, on the server of the setting "remoteFix.origin".
    static std::string RemoteFixUrl();
    /// Ends with a slash.
    static std::string RemoteHotFixDir();
    static std::string buildTargetHotUpdateStr();

    /// Makes the directory.
    static kiln::Routine StartRemoteFix();
    /// True for a request that ended with the code 200; any other is logged.
    static bool IsWWWSucc(const kiln::WebRequest& request);
};

}  // namespace zib
