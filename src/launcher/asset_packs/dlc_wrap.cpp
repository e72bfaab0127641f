/*
 * Fetches and locates asset packs through the Android store, and stands in for it on platforms
 * where packs work differently or not at all. A Google Play download is a coroutine that removes
 * the pack, retrieves it while reporting progress each frame, and on success files the finished
 * request under the pack's name. GetDownloadFilePath looks only in that map, so a pack has a path
 * only after a successful Download on the same object, whatever IsDownloaded answers. The App
 * Store class overrides the size and the path, and inherits methods that throw for the rest.
 */
#include "launcher/asset_packs/dlc_wrap.h"

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/ordered_map.h"

namespace zib {
namespace {

using kiln::AssetPackError;
using kiln::AssetPackRequest;
using kiln::AssetPacks;
using kiln::Log;
using kiln::Ref;
using kiln::Routine;

// The name and the callback are taken by value, because the coroutine goes on after its caller's
// arguments are gone.
Routine GetDownloadSizeInternal(std::string assetPackName, IDLCWrap::SizeCallback action) {
    const Ref<AssetPackRequest> query = AssetPacks::GetDownloadSize(assetPackName);
    co_await query;
    if (action) {
        action(query->Error() == AssetPackError::NoError ? query->Size() : 0);
    } else {
        Log::Error("GooglePlayDLCWrap::GetDownloadSizeInternal action == null");
    }
}

}  // namespace

void GooglePlayDLCWrap::Download(const std::string& assetPackName, kiln::Action downloadBegin,
                                 ProgressCallback downloading, EndCallback downloadEnd) {
    // The routine gets a Ref to this object because it writes to m_PlayAssetPackReqDict at its
    // end, which may be many frames after this call has returned.
    kiln::StepRunner::Start(DownloadInternal(this, assetPackName, std::move(downloadBegin), std::move(downloading),
                                             std::move(downloadEnd)));
}

Routine GooglePlayDLCWrap::DownloadInternal(Ref<GooglePlayDLCWrap> self, std::string assetPackName,
                                            kiln::Action downloadBegin, ProgressCallback downloading,
                                            EndCallback downloadEnd) {
    Ref<AssetPackRequest> removal = AssetPacks::Remove(assetPackName);
    co_await removal;
    // A removal that fails ends the download here, so downloadEnd can arrive without a
    // downloadBegin before it.
    if (removal->Error() != AssetPackError::NoError) {
        Log::Error("GooglePlayDLCWrap::Download RemoveAssetPack Error: {0}", removal->Error());
        if (downloadEnd) downloadEnd(false, kiln::ToText(removal->Error()));
        co_return;
    }
    removal = AssetPacks::Remove(assetPackName);
    co_await removal;
    if (removal->Error() != AssetPackError::NoError) Log::Error("remove error: {0}", removal->Error());

    if (downloadBegin) downloadBegin();
    const Ref<AssetPackRequest> request = AssetPacks::Retrieve(assetPackName);
    // A null request skips the loop and becomes InvalidRequest below. Progress is read after the
    // frame's wait, so a request that is done at once reports none.
    while (request && !request->IsDone()) {
        co_await kiln::NextFrame();
        if (downloading) downloading(request->Progress());
    }
    const AssetPackError error = request ? request->Error() : AssetPackError::InvalidRequest;
    if (error != AssetPackError::NoError) {
        Log::Error("GooglePlayDLCWrap::DownloadInternal assetPackName: {0}, error: {1}", assetPackName, error);
        if (downloadEnd) downloadEnd(false, kiln::ToText(error));
        co_return;
    }
    // Stored before downloadEnd is called, so that the callback can already ask
    // GetDownloadFilePath for a bundle. A later download of the same pack replaces the entry.
    self->m_PlayAssetPackReqDict[assetPackName] = request;
    if (downloadEnd) downloadEnd(true, "");
}

// The answer comes before this method returns, unlike that of GetDownloadSize, which waits for a
// query.
void GooglePlayDLCWrap::IsDownloaded(const std::string& assetPackName, AnswerCallback action) {
    if (!action) return Log::Error("GooglePlayDLCWrap::IsDownloaded assetPackName: {0}, action: ", assetPackName);
    action(AssetPacks::IsDownloaded(assetPackName));
}

void GooglePlayDLCWrap::GetDownloadSize(const std::string& assetPackName, SizeCallback action) {
    kiln::StepRunner::Start(GetDownloadSizeInternal(assetPackName, std::move(action)));
}

std::optional<std::string> GooglePlayDLCWrap::GetDownloadFilePath(const std::string& assetPackName,
                                                                  const std::string& assetBundleName,
                                                                  uint64_t& offset) {
    // Cleared first, so that both failures below leave the caller with 0 and not with a value from
    // an earlier call.
    offset = 0;
    const auto* const request = kiln::FindIn(m_PlayAssetPackReqDict, assetPackName);
    if (!request) {
        Log::Error("GetFilePath not found PlayAssetPackRequest: {0} {1}", assetPackName, assetBundleName);
        return std::nullopt;
    }
    const auto location = (*request)->GetAssetLocation(assetBundleName);
    if (!location) {
        Log::Error("GetFilePath not found assetName: {0} {1}", assetPackName, assetBundleName);
        return std::nullopt;
    }
    offset = location->offset;
    return location->path;
}

// Being [[noreturn]], this lets a method with a result, such as GetDownloadFilePath, end without a
// return statement.
void NotSupportDLCWrap::ThrowNotImplemented() {
    throw kiln::Error("asset packs are not implemented on this platform");
}

void NotSupportDLCWrap::Download(const std::string&, kiln::Action, ProgressCallback, EndCallback) {
    ThrowNotImplemented();
}

void NotSupportDLCWrap::IsDownloaded(const std::string&, AnswerCallback) {
    ThrowNotImplemented();
}

void NotSupportDLCWrap::GetDownloadSize(const std::string&, SizeCallback) {
    ThrowNotImplemented();
}

std::optional<std::string> NotSupportDLCWrap::GetDownloadFilePath(const std::string&, const std::string&, uint64_t&) {
    ThrowNotImplemented();
}

void AppStoreDLCWrap::GetDownloadSize(const std::string&, SizeCallback action) {
    if (!action) return Log::Error("action == null");
    action(0);
}

std::optional<std::string> AppStoreDLCWrap::GetDownloadFilePath(const std::string&, const std::string& assetBundleName,
                                                                uint64_t& offset) {
    offset = 0;
    return "res://assetbundles/" + assetBundleName;
}

}  // namespace zib
