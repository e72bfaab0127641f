/*
 * Forwards asset pack queries and downloads to an IDLCWrap provider. Each operation first asks
 * HasProvider, which logs the operation's name when there is none, and then moves the caller's
 * callbacks into the provider. One shared manager is reached through Instance, and Describe
 * exposes it to the scripts together with the operations.
 */
#include "launcher/asset_packs/dlc_manager.h"

#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"

namespace zib {

// Returns a reference to the stored Ref, not a copy, so assigning to the result replaces the
// shared manager. Code that copied the Ref earlier keeps the old manager.
kiln::Ref<DLCManager>& DLCManager::Instance() {
    struct Holder {
        kiln::Ref<DLCManager> instance = kiln::Make<DLCManager>();
    };
    return kiln::Immortal<Holder>().instance;
}

// A new manager already has a provider, so this fails only after Initialize was given a null one.
bool DLCManager::HasProvider(std::string_view operation) const {
    if (!m_DlcWrap) kiln::Log::Error("ODRManager::{0} _odr == null", operation);
    return static_cast<bool>(m_DlcWrap);
}

void DLCManager::IsDownloaded(const std::string& assetPackName, IDLCWrap::AnswerCallback action) {
    if (HasProvider("IsDownloaded")) m_DlcWrap->IsDownloaded(assetPackName, std::move(action));
}

void DLCManager::Download(const std::string& assetPackName, kiln::Action downloadBegin,
                          IDLCWrap::ProgressCallback downloading, IDLCWrap::EndCallback downloadEnd) {
    // On this early return none of the three callbacks runs, downloadEnd included, so a caller
    // must not count on it to learn of the failure.
    if (!HasProvider("Download")) return;
    m_DlcWrap->Download(assetPackName, std::move(downloadBegin), std::move(downloading), std::move(downloadEnd));
}

void DLCManager::GetDownloadSize(const std::string& assetPackName, IDLCWrap::SizeCallback action) {
    if (HasProvider("GetDownloadSize")) m_DlcWrap->GetDownloadSize(assetPackName, std::move(action));
}

std::optional<std::string> DLCManager::GetDownloadFilePath(const std::string& assetPackName,
                                                           const std::string& assetBundleName, uint64_t& offset) {
    // Cleared first, so that the caller has a defined offset even when there is no provider and
    // the result is nullopt.
    offset = 0;
    if (!HasProvider("GetDownloadFilePath")) return std::nullopt;
    return m_DlcWrap->GetDownloadFilePath(assetPackName, assetBundleName, offset);
}

void DLCManager::Describe(kiln::Class<DLCManager>& type) {
    // The lambda returns the Ref by value, so scripts receive a copy of it. Both properties read
    // through it; replacing the manager goes through the setter of _instance, which assigns to the
    // reference that Instance() returns.
    const auto get = [] { return Instance(); };
    type.Summary(
            "The scripts' way to the asset packs of the app store, as against the game's own content packs of "
            "`DLCMgr`. It passes every call to its provider; without one it logs an error and calls nothing back.")
        .Constructor<>()
        .Doc("Makes a manager whose provider is the Android store's.")
        .StaticProperty("Instance", get)
        .Doc("The manager that the scripts use; made on first use.")
        .StaticProperty("_instance", get, [](kiln::Ref<DLCManager> instance) { Instance() = std::move(instance); })
        .Doc("The manager that the scripts use; a script may set another.")
        .Method("IsDownloaded", &DLCManager::IsDownloaded)
        .Doc("Calls `action(isDownloaded)` with whether the store's asset pack is on the device.",
             {"assetPackName", "action"})
        .Method("Download", &DLCManager::Download)
        .Doc(
            "Downloads the store's asset pack: `downloadBegin()`, `downloading(progress)` from 0 to 1, then "
            "`downloadEnd(success, error)`.",
            {"assetPackName", "downloadBegin", "downloading", "downloadEnd"})
        .Method("GetDownloadSize", &DLCManager::GetDownloadSize)
        .Doc("Calls `action(bytes)` with the asset pack's size; 0 when it cannot be had.", {"assetPackName", "action"})
        .Method("GetDownloadFilePath", &DLCManager::GetDownloadFilePath)
        .Doc(
            "The file that holds the bundle in the downloaded asset pack, and in `offset` where the bundle starts; nil "
            "when it has none.",
            {"assetPackName", "assetBundleName", "offset"});
}
KILN_CLASS(DLCManager);

}  // namespace zib
