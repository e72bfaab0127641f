#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "launcher/asset_packs/dlc_wrap.h"

namespace zib {

/// Keeps track of the iOS store's on-demand resources. This platform has none, so both maps stay empty.
class IOSOnDemandHelper final : public Singleton<IOSOnDemandHelper> {
public:
    /// For a routine to wait on. Whatever it is asked, it throws.
    class Request final : public kiln::Operation {
    public:
        bool IsDone() const override { NotSupportDLCWrap::ThrowNotImplemented(); }
        float Progress() const override { NotSupportDLCWrap::ThrowNotImplemented(); }
        std::string Error() const { NotSupportDLCWrap::ThrowNotImplemented(); }
    };

    // By the name of a pack.
    kiln::TextMap<intptr_t> nativeHandles;
    kiln::TextMap<std::vector<IDLCWrap::AnswerCallback>> waitingCallbacks;
};

}  // namespace zib
