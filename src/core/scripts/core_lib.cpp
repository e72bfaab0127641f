/*
 * Keeps one script pack open behind a mutex and serves lookups, reads, patches and saves from it.
 * Opening and closing change the shared pointer under the lock; the other operations copy that
 * pointer first and then work without the lock, so a long patch does not hold it. Patching takes
 * two calls on the same open pack, apply and then save. `kiln::Guarded` turns a failure into a
 * false or empty answer, while `ApplyPatch` lets it through to the caller.
 */
#include "core/scripts/core_lib.h"

#include "platform/base/files.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/pack/script_encoding.h"
#include "platform/pack/script_pack.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

/// Callers work on a share of the pack, so that closing never pulls it from under a patch or a read.
struct OpenPack {
    std::mutex mutex;
    std::string directory;
    std::shared_ptr<kiln::ScriptPack> pack;
};

// Null when no pack is open. The copy keeps the pack alive for the caller even if
// `core_CloseFilePack` runs in the meantime.
std::shared_ptr<kiln::ScriptPack> CurrentPack() {
    auto& open = kiln::Immortal<OpenPack>();
    const std::scoped_lock lock(open.mutex);
    return open.pack;
}

// `dataLen` is 0 both for a missing file and for an empty one; only the optional tells them apart.
std::optional<std::string> ReadWithLength(std::string_view path, int& dataLen) {
    auto bytes = CoreLib::ReadFileContentInPack(path);
    dataLen = bytes ? static_cast<int>(bytes->size()) : 0;
    return bytes;
}

}  // namespace

void CoreLib::core_Init() {
    core_CloseFilePack();
}

void CoreLib::core_SetAppPath(const std::string& /*appDataPath*/, const std::string& appPersistentPath) {
    kiln::Guarded([&] { kiln::AddOwnDirectory(appPersistentPath); });
}

void CoreLib::core_Destroy() {
    core_CloseFilePack();
}

bool CoreLib::core_OpenFilePack2Game(const std::string& packDir) {
    auto& open = kiln::Immortal<OpenPack>();
    const std::scoped_lock lock(open.mutex);
    // Opening the same directory again keeps the pack object, and with it a patch that is applied
    // but not yet saved. The comparison is of plain text, so another spelling of the same
    // directory opens the pack anew.
    if (open.pack && open.directory == packDir) return true;
    // The old pack goes first, so a failed open leaves none. `directory` then names the failed
    // one, but the test above also asks for a pack, so the next call tries again.
    open.pack.reset();
    open.directory = packDir;
    // For "/data/game/core" the root is "/data/game" and the file "core/scripts.fpk". With a slash
    // at the end, `filename()` is empty and the root becomes "/data/game/core" itself.
    const std::filesystem::path directory = packDir;
    const std::string file = CoreFilePack::GetPackFileName(CoreFilePack::PackNameList[0]);
    return kiln::Guarded(
        [&] { open.pack = std::make_shared<kiln::ScriptPack>(directory.parent_path(), directory.filename() / file); });
}

void CoreLib::core_CloseFilePack() {
    auto& open = kiln::Immortal<OpenPack>();
    const std::scoped_lock lock(open.mutex);
    open.pack.reset();
}

bool CoreLib::core_ApplyPatch(const std::string& patchFile, const std::function<void(float)>& update, uint64_t room,
                              uint64_t* taken) {
    return kiln::Guarded([&] {
        // `taken` is written only after the patch succeeded; when this throws, it keeps the
        // caller's value.
        const uint64_t bytes = ApplyPatch(patchFile, update, room);
        if (taken) *taken = bytes;
    });
}

uint64_t CoreLib::ApplyPatch(const std::string& patchFile, const std::function<void(float)>& update, uint64_t room) {
    const auto pack = CurrentPack();
    if (!pack) throw kiln::IoError("cannot apply \"{0}\": no script pack is open", patchFile);
    return pack->Apply(patchFile, update, room);
}

bool CoreLib::core_SaveFilePackPatch() {
    const auto pack = CurrentPack();
    return !pack || kiln::Guarded([&] { pack->Save(); });
}

bool CoreLib::core_ExistFileInPack(std::string_view relPath) {
    const auto pack = CurrentPack();
    return pack && pack->Contains(relPath);
}

std::optional<std::string> CoreLib::ReadFileContentInPack(std::string_view path) {
    std::optional<std::string> bytes;
    // `bytes` is assigned only once `Read` has returned, so a failed read gives the same empty
    // answer as no pack.
    if (const auto pack = CurrentPack()) kiln::Guarded([&] { bytes = pack->Read(path); });
    return bytes;
}

void CoreLib::lua_ddfile(std::span<char> buffer) {
    kiln::DecodeScript(buffer);
}

// Scripts only read: the launcher opens, patches and closes.
void CoreLib::Describe(kiln::Class<CoreLib>& type) {
    // Scripts get `ReadWithLength` under the name `ReadFileContentInPack`, because they also
    // receive the count; C++ callers of the method get the bytes alone.
    type.Summary(
            "The process's one open script pack; see `kiln::ScriptPack`. Any thread may call, also while another "
            "applies a patch. Nothing here throws: the reason for a false or empty answer is logged.")
        .Static("core_ExistFileInPack", &core_ExistFileInPack)
        .Doc("Whether the open pack holds a file at that path.", {"relPath"})
        .Static("ReadFileContentInPack", &ReadWithLength)
        .Doc(
            "The bytes of the file at that path in the open pack, as they are stored, and their count in `dataLen`; "
            "nil when there is none.",
            {"path", "dataLen"});
}
KILN_CLASS(CoreLib);

std::string CoreFilePack::GetPackFileName(std::string_view packName) {
    return kiln::Format("{0}.{1}", packName, packFileExt);
}

bool CoreFilePack::CheckPackageValid(const std::string& path) {
    return std::ranges::all_of(
        PackNameList, [&](std::string_view name) { return kiln::FileExists(path + '/' + GetPackFileName(name)); });
}

std::optional<std::string> CoreFilePack::ReadFileBytes(std::string_view path, int& dataLen) {
    // "Scripts/Lua/Main.lua" is looked up as "scripts/lua/main.lua".
    // `CoreLib::ReadFileContentInPack` passes its path on unchanged.
    return ReadWithLength(kiln::ToLower(path), dataLen);
}

void CoreFilePack::Describe(kiln::Class<CoreFilePack>& type) {
    type.Summary("The names of the pack files.")
        .Constant("packFileExt", packFileExt)
        .Doc("The extension of a pack file, \"fpk\".")
        .StaticProperty("PackNameList",
                        [] { return std::vector<std::string>(std::begin(PackNameList), std::end(PackNameList)); })
        .Doc("The names of the packs, without extension.")
        .Static("GetPackFileName", &GetPackFileName)
        .Doc("The pack's file name: its name with the extension.", {"packName"})
        .Static("CheckPackageValid", &CheckPackageValid)
        .Doc("True when every pack is a file in the directory.", {"path"})
        .Static("ReadFileBytes", &ReadFileBytes)
        .Doc("Looks the path up in lower case.", {"path", "dataLen"});
}
KILN_CLASS(CoreFilePack);

}  // namespace zib
