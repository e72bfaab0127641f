#pragma once

#include "launcher/content_packs/dlc_files.h"
#include "launcher/content_packs/dlc_requests.h"
#include "launcher/content_packs/dlc_versions.h"

namespace zib {

/// Content packs, optional bundles that are fetched after installation, as scripts see them without the queues of
/// `DLCMgr`.
class DLCCore : public DLCFiles, public DLCVersions, public DLCRequests {
public:
    static void Describe(kiln::Class<DLCCore>& type);

    /// Starts a timer that fires once, and returns its id.
    static int32_t RegisterTick(int32_t delaySeconds, kiln::Action delayCall);
    static void UnRegisterTick(int32_t tickId);
};

}  // namespace zib
