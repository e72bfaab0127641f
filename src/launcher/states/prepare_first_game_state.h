#pragma once

#include "launcher/states/zidare_state.h"

namespace zib {

/// Makes the writable data match the installed build: unpacks the install-time asset pack, and fills the patch
/// directory from the package. What a kill leaves half done fails the checks of the next start, and is done again.
class PrepareFirstGameState final : public ZidareState {
public:
    using ZidareState::ZidareState;

    void ResetState() override { Run(Prepare()); }

private:
    kiln::Routine Prepare();
    kiln::Routine ExtractAABResources();
    kiln::Routine Unpack(std::string packPath, bool* isUnpacked);
    kiln::Routine CheckCopyFirstAsset();
    bool IsResourceVersionCurrent() const;
    kiln::Routine CopyFirstAsset(bool* isCopied);

    bool m_HasExtracted = false;
};

}  // namespace zib
