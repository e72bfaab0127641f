#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/assets/asset_packs.h"
#include "platform/base/callback.h"
#include "platform/base/strings.h"

namespace zib {

/// A provider of the asset packs that an app store delivers.
class IDLCWrap : public kiln::Object {
public:
    using ProgressCallback = kiln::Callback<void(float progress)>;
    /// The error is empty on success.
    using EndCallback = kiln::Callback<void(bool success, const std::string& error)>;
    using AnswerCallback = kiln::Callback<void(bool isDownloaded)>;
    using SizeCallback = kiln::Callback<void(int64_t bytes)>;

    virtual void Download(const std::string& assetPackName, kiln::Action downloadBegin, ProgressCallback downloading,
                          EndCallback downloadEnd) = 0;
    virtual void IsDownloaded(const std::string& assetPackName, AnswerCallback action) = 0;
    virtual void GetDownloadSize(const std::string& assetPackName, SizeCallback action) = 0;
    /// The file that holds the bundle, and where in it the bundle starts.
    virtual std::optional<std::string> GetDownloadFilePath(const std::string& assetPackName,
                                                           const std::string& assetBundleName, uint64_t& offset) = 0;
};

/// The Android store's. A download always fetches the pack anew, a size that cannot be had is 0, and only the packs
/// downloaded in this run have paths.
class GooglePlayDLCWrap final : public IDLCWrap {
public:
    void Download(const std::string& assetPackName, kiln::Action downloadBegin, ProgressCallback downloading,
                  EndCallback downloadEnd) override;
    void IsDownloaded(const std::string& assetPackName, AnswerCallback action) override;
    void GetDownloadSize(const std::string& assetPackName, SizeCallback action) override;
    std::optional<std::string> GetDownloadFilePath(const std::string& assetPackName, const std::string& assetBundleName,
                                                   uint64_t& offset) override;

private:
    static kiln::Routine DownloadInternal(kiln::Ref<GooglePlayDLCWrap> self, std::string assetPackName,
                                          kiln::Action downloadBegin, ProgressCallback downloading,
                                          EndCallback downloadEnd);

    kiln::TextMap<kiln::Ref<kiln::AssetPackRequest>> m_PlayAssetPackReqDict;
};

/// For a platform without asset packs: everything throws.
class NotSupportDLCWrap : public IDLCWrap {
public:
    [[noreturn]] static void ThrowNotImplemented();

    void Download(const std::string&, kiln::Action, ProgressCallback, EndCallback) override;
    void IsDownloaded(const std::string&, AnswerCallback) override;
    void GetDownloadSize(const std::string&, SizeCallback) override;
    std::optional<std::string> GetDownloadFilePath(const std::string&, const std::string&, uint64_t&) override;
};

/// The iOS store's, whose bundles are named as resources of the app. It cannot download.
class AppStoreDLCWrap final : public NotSupportDLCWrap {
public:
    void GetDownloadSize(const std::string& assetPackName, SizeCallback action) override;
    std::optional<std::string> GetDownloadFilePath(const std::string& assetPackName, const std::string& assetBundleName,
                                                   uint64_t& offset) override;
};

}  // namespace zib
