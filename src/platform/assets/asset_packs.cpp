/*
 * Fetches, measures and removes asset pack archives, each as a request that the main thread polls.
 * A static of `AssetPacks` checks the name and works out the paths, then hands the slow part to a
 * loading thread, unless the answer is known at once. The work ends in an `Outcome`, which
 * `IsDone` moves into the request. Downloads and removals share one mutex, as both change files on
 * the device.
 */
#include "platform/assets/asset_packs.h"

#include <mutex>

#include "platform/base/files.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/ordered_map.h"
#include "platform/device/application.h"
#include "platform/device/settings.h"

namespace kiln {
namespace {

/// The directory that stands for the app store.
const Setting<std::string> kStore("assetPacks.store", "",
                                  "the directory that stands for the app store, from which asset packs are fetched; "
                                  "empty for the package's `packs/`");

using Outcome = AssetPackRequest::Outcome;

// Copying in blocks bounds the memory in use and lets the progress move: 2.5 MiB takes three
// blocks, which begin at 0, 0.4 and 0.8.
constexpr uint64_t kBlockSize = 1024 * 1024;

/// Two requests for one pack must not write its file together.
struct DeviceFiles {
    std::mutex mutex;
};

std::string PackagedPath(std::string_view pack) {
    return Format("{0}/packs/{1}.zip", Application::DataPath(), pack);
}

std::string StorePath(std::string_view pack) {
    const std::string store = kStore.Get();
    return store.empty() ? PackagedPath(pack) : Format("{0}/{1}.zip", store, pack);
}

std::string DevicePath(std::string_view pack) {
    // The install-time pack is read where the package has it, so it is never copied to the
    // device's directory.
    if (pack == AssetPacks::kInstallTimePack) return PackagedPath(pack);
    return Format("{0}/assetpacks/{1}.zip", Application::InternalPath(), pack);
}

// Turns an exception into an outcome. Otherwise `Job::Take` would throw it again out of `IsDone`,
// at whoever polls the request.
Outcome Attempt(const std::function<Outcome()>& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        Log::Warning("{0}", error);
        return {AssetPackError::InternalError};
    }
}

// Scans the archive once, so that `GetAssetLocation` can answer from memory.
Outcome Open(const std::string& path) {
    return {.path = path, .layout = ZipLayout::Scan(path)};
}

Outcome Download(const std::string& from, const std::string& to, std::atomic<float>& progress) {
    // Held for the whole copy, and one for all packs, so a second download or a removal waits on
    // its loading thread until this one ends.
    const std::scoped_lock lock(Immortal<DeviceFiles>().mutex);
    if (!FileExists(from)) return {AssetPackError::PackUnavailable};
    const uint64_t size = ZipLayout::Scan(from).length;
    AtomicFile file(to);
    for (uint64_t done = 0; done < size; done += kBlockSize) {
        progress = static_cast<float>(done) / static_cast<float>(size);
        file.Write(ReadFilePart(from, done, std::min(kBlockSize, size - done)));
    }
    // `IsDownloaded` asks only whether the file exists, so the commit has to come after the last
    // block.
    file.Commit();
    return Open(to);
}

Ref<AssetPackRequest> Refusal() {
    return Make<AssetPackRequest>(Outcome{AssetPackError::InvalidRequest});
}

}  // namespace

std::string AssetLocation::ToString() const {
    return Format("{0} at {1}", path, offset);
}

// The work shares ownership of the progress counter, because it may still be running after the
// request has been dropped.
AssetPackRequest::AssetPackRequest(Work work)
    : m_Job([work = std::move(work), progress = m_Progress] { return Attempt([&] { return work(*progress); }); }) {}

bool AssetPackRequest::IsDone() const {
    // `Take` empties the job, so the outcome is moved once and later calls find no job. Until a
    // call gets here, `Error` reads the default `NoError`, even if the work has already failed.
    if (m_Job && m_Job.IsReady()) m_Outcome = m_Job.Take();
    return !m_Job;
}

std::optional<AssetLocation> AssetPackRequest::GetAssetLocation(std::string_view name) const {
    // The layout knows files by their full entry name: "level1" is looked up as
    // "assets/assetpack/level1".
    const uint64_t* const offset = FindIn(m_Outcome.layout.stored, Format("{0}{1}", AssetPacks::kEntryPrefix, name));
    if (!offset) return std::nullopt;
    return AssetLocation{m_Outcome.path, *offset};
}

bool AssetPacks::IsDownloaded(const std::string& pack) {
    // The name is checked before a path is built from it, so one that is not plain never reaches
    // the file system.
    return IsPlainName(pack) && FileExists(DevicePath(pack));
}

Ref<AssetPackRequest> AssetPacks::Retrieve(const std::string& pack) {
    // Opened on the calling thread. An archive that cannot be scanned gives a finished request
    // with `InternalError`, not null.
    if (IsDownloaded(pack)) return Make<AssetPackRequest>(Attempt([&] { return Open(DevicePath(pack)); }));
    // An install-time pack gets here only when the package lacks it, and there is no other place
    // to fetch it from.
    if (!IsPlainName(pack) || pack == kInstallTimePack) return nullptr;
    return Make<AssetPackRequest>([from = StorePath(pack), to = DevicePath(pack)](std::atomic<float>& progress) {
        return Download(from, to, progress);
    });
}

Ref<AssetPackRequest> AssetPacks::Remove(const std::string& pack) {
    if (!IsPlainName(pack) || pack == kInstallTimePack) return Refusal();
    return Make<AssetPackRequest>([path = DevicePath(pack)](std::atomic<float>&) {
        // The same mutex as in `Download`, so a pack is not removed in the middle of its copy.
        const std::scoped_lock lock(Immortal<DeviceFiles>().mutex);
        RemoveFile(path);
        return Outcome();
    });
}

Ref<AssetPackRequest> AssetPacks::GetDownloadSize(const std::string& pack) {
    // Unlike `Remove`, this accepts the install-time pack. The size is that of the store's
    // archive, whether or not the device has a copy.
    if (!IsPlainName(pack)) return Refusal();
    return Make<AssetPackRequest>([path = StorePath(pack)](std::atomic<float>&) -> Outcome {
        if (!FileExists(path)) return {AssetPackError::PackUnavailable};
        return {.size = static_cast<int64_t>(FileSize(path))};
    });
}

KILN_ENUM(AssetPackError, NoError, PackUnavailable, InvalidRequest, InternalError);
KILN_ENUM_SUMMARY(AssetPackError, "Why an asset pack could not be had.",
                  "NoError: The request succeeded, or is still under way.",
                  "PackUnavailable: The store has no pack of that name to download or measure.",
                  "InvalidRequest: The pack's name is not a plain file name, or the request would remove the pack that "
                  "came with the app.",
                  "InternalError: Reading or writing the pack's file failed; the log says why.");

}  // namespace kiln
