/*
 * Builds the paths and URLs of content packs, and carries the packs' content and version record
 * between the patch directory and a backup. Both places use the same layout below their root, so
 * one set of helpers serves both directions. A move is tried first, and a copy takes over if it
 * throws. No paths are kept: each call works them out anew.
 */
#include "launcher/content_packs/dlc_files.h"

#include "core/files/file_util.h"
#include "launcher/zidare.h"
#include "launcher/zidare_util.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace zib {
namespace {

using kiln::Log;

// Below the patch directory, and likewise below the backup.
constexpr const char* kContent = "/assetbundles/dlc";
// Starts with a slash because it is appended directly to a directory, as kContent is.
constexpr const char* kRecord = "/local_dlc_ver.txt";

// For the pack "map1" and the file "a.bin" this gives "dlc_packages/map1/a.bin", to which Zidare
// adds the server's part.
std::string ContentPathOf(const std::string& dlcName, const std::string& dlcFilePath) {
    return kiln::Format("{0}/{1}/{2}", "dlc_packages", dlcName, dlcFilePath);
}

// The old target is cleared only when there is content to take its place. If a run was cut short
// after the content had moved, the next one finds none at the source, leaves the target alone and
// moves just the record.
void MovePacks(const std::string& from, const std::string& to) {
    if (kiln::DirectoryExists(from + kContent)) {
        kiln::RemoveTree(to + kContent);
        kiln::RenamePath(from + kContent, to + kContent);
    }
    if (kiln::FileExists(from + kRecord)) kiln::RenamePath(from + kRecord, to + kRecord);
}

// Takes only what is still at the source, so it can finish a move that failed between the content
// and the record. The source stays in place.
void CopyPacks(const std::string& from, const std::string& to) {
    if (kiln::DirectoryExists(from + kContent) && !FileUtil::CopyDirectory(from + kContent, to + kContent)) {
        // CopyDirectory reports failure by its result; the exception keeps RecoverBackUpDLC from
        // going on to delete the backup.
        throw kiln::IoError("cannot copy \"{0}\"", from + kContent);
    }
    if (kiln::FileExists(from + kRecord)) kiln::CopyFile(from + kRecord, to + kRecord);
}

void MoveOrCopyPacks(const std::string& from, const std::string& to, std::string_view warning) {
    try {
        MovePacks(from, to);
    } catch (const std::exception& error) {
        Log::Warning(warning, error);
        CopyPacks(from, to);
    }
}

void Delete(const std::string& path) {
    if (!kiln::FileExists(path) && !kiln::DirectoryExists(path)) return;
    Log::Info("dlc===delete: {0}", path);
    kiln::RemoveTree(path);
}

}  // namespace

std::string DLCFiles::zidareDLCFullDir() {
    return ZidareUtil::ZidarePatchFullDir();
}

std::string DLCFiles::zidareDLCTempFullDir() {
    return ZidareUtil::BasePersistentDataPath() + "/DLCTemp";
}

std::string DLCFiles::zidareDLCBackUpFullDir() {
    return ZidareUtil::BasePersistentDataPath() + "/DLCBackup";
}

std::string DLCFiles::RecordPath() {
    return zidareDLCFullDir() + kRecord;
}

std::string DLCFiles::GetDLCPlatformUrl(const std::string& dlcName, const std::string& dlcFilePath) {
    return Zidare::Inst->GetRemotePlatformUrl(ContentPathOf(dlcName, dlcFilePath));
}

std::string DLCFiles::GetBackupDLCPlatformUrl(const std::string& dlcName, const std::string& dlcFilePath) {
    return Zidare::Inst->GetBackupRemotePlatformUrl(ContentPathOf(dlcName, dlcFilePath));
}

void DLCFiles::BackUpDLC() {
    kiln::CreateDirectories(zidareDLCBackUpFullDir());
    MoveOrCopyPacks(zidareDLCFullDir(), zidareDLCBackUpFullDir(), "dlc===BackUpDLC move fail：{0}, try copy...");
}

void DLCFiles::RecoverBackUpDLC() {
    MoveOrCopyPacks(zidareDLCBackUpFullDir(), zidareDLCFullDir(), "dlc===RecoverBackUp move fail：{0}, try copy...");
    // Reached only when the move or the copy went through; otherwise the exception leaves the
    // backup for another try.
    kiln::RemoveTree(zidareDLCBackUpFullDir());
}

void DLCFiles::DeleteAll() {
    // The record goes first: left behind by a kill, it would vouch for content that is gone.
    Delete(RecordPath());
    // Only the packs' folder goes, because the hot patches' files share the patch directory.
    Delete(zidareDLCFullDir() + kContent);
    Delete(zidareDLCBackUpFullDir() + kContent);
    Delete(zidareDLCTempFullDir());
}

}  // namespace zib
