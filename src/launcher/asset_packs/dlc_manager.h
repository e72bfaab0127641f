#pragma once

#include "launcher/asset_packs/dlc_wrap.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// The scripts' way to the asset packs of the app store, as against the game's own content packs of `DLCMgr`. It passes
/// every call to its provider; without one it logs an error and calls nothing back.
class DLCManager final : public kiln::Object {
public:
    static void Describe(kiln::Class<DLCManager>& type);

    /// Scripts may replace it.
    static kiln::Ref<DLCManager>& Instance();

    void Initialize(kiln::Ref<IDLCWrap> dlcWrap) { m_DlcWrap = std::move(dlcWrap); }

    void IsDownloaded(const std::string& assetPackName, IDLCWrap::AnswerCallback action);
    void Download(const std::string& assetPackName, kiln::Action downloadBegin, IDLCWrap::ProgressCallback downloading,
                  IDLCWrap::EndCallback downloadEnd);
    void GetDownloadSize(const std::string& assetPackName, IDLCWrap::SizeCallback action);
    std::optional<std::string> GetDownloadFilePath(const std::string& assetPackName, const std::string& assetBundleName,
                                                   uint64_t& offset);

private:
    bool HasProvider(std::string_view operation) const;

    kiln::Ref<IDLCWrap> m_DlcWrap = kiln::Make<GooglePlayDLCWrap>();
};

}  // namespace zib
