#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/background.h"
#include "platform/base/async/routine.h"
#include "platform/pack/zip_layout.h"

namespace kiln {

enum class AssetPackError { NoError, PackUnavailable, InvalidRequest, InternalError };

/// Where a file of a pack can be read in place.
struct AssetLocation {
    std::string ToString() const;

    std::string path;
    uint64_t offset = 0;
};

/// A call to the delivery service. The results hold once it is done.
class AssetPackRequest final : public Operation {
public:
    struct Outcome {
        AssetPackError error = AssetPackError::NoError;
        int64_t size = 0;
        std::string path = {};
        ZipLayout layout = {};
    };
    using Work = std::function<Outcome(std::atomic<float>& progress)>;

    /// Done from the start.
    explicit AssetPackRequest(Outcome outcome) : m_Outcome(std::move(outcome)) {}
    explicit AssetPackRequest(Work work);

    bool IsDone() const override;
    float Progress() const override { return IsDone() ? 1 : m_Progress->load(); }
    AssetPackError Error() const { return m_Outcome.error; }
    /// Of `GetDownloadSize`, in bytes.
    int64_t Size() const { return m_Outcome.size; }
    /// Of `Retrieve`. Nothing when the pack has not arrived or does not hold that file.
    std::optional<AssetLocation> GetAssetLocation(std::string_view name) const;

private:
    std::shared_ptr<std::atomic<float>> m_Progress = std::make_shared<std::atomic<float>>(0);
    mutable Job<Outcome> m_Job;
    mutable Outcome m_Outcome;
};

/// The app store's delivery of asset packs. The store is a directory of archives "NAME.zip": the setting
/// "assetPacks.store", or else the package's "packs". Main thread only.
class AssetPacks {
public:
    /// The pack that comes with the package. It is there at once, and cannot be removed.
    static constexpr std::string_view kInstallTimePack = "assetbundles";
    /// What stands before a file's name in a pack's archive.
    static constexpr std::string_view kEntryPrefix = "assets/assetpack/";

    static bool IsDownloaded(const std::string& pack);
    /// Fetches the pack to the device; done at once when it is there. Null for a name that no pack can have, and for
    /// the install-time pack of a package without one.
    static Ref<AssetPackRequest> Retrieve(const std::string& pack);
    static Ref<AssetPackRequest> Remove(const std::string& pack);
    static Ref<AssetPackRequest> GetDownloadSize(const std::string& pack);
};

}  // namespace kiln
