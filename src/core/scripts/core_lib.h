#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/reflect/fwd.h"

namespace zib {

/// The process's one open script pack; see `kiln::ScriptPack`. Any thread may call, also while another applies a patch.
/// Nothing here throws: the reason for a false or empty answer is logged.
class CoreLib {
public:
    static void Describe(kiln::Class<CoreLib>& type);

    static void core_Init();
    /// Lets patches work below `appPersistentPath`.
    static void core_SetAppPath(const std::string& appDataPath, const std::string& appPersistentPath);
    static void core_Destroy();

    // A pack that is open can be both read and patched, whichever way it was opened, and opening it again succeeds.
    // A patch's loose files go below the parent of `packDir`.
    static bool core_OpenFilePack2Game(const std::string& packDir);
    static bool core_OpenFilePack2Patch(const std::string& packDir) { return core_OpenFilePack2Game(packDir); }
    static void core_CloseFilePack();

    /// `update` hears the progress, from 0 to 1, on the calling thread. Nothing takes effect before the save. A patch
    /// that takes more than `room` bytes of the disk unpacked fails; `taken` hears how many one that succeeds takes.
    static bool core_ApplyPatch(const std::string& patchFile, const std::function<void(float)>& update = {},
                                uint64_t room = UINT64_MAX, uint64_t* taken = nullptr);
    /// `core_ApplyPatch` for a caller that is to say why it failed: returns what it takes. Throws.
    static uint64_t ApplyPatch(const std::string& patchFile, const std::function<void(float)>& update, uint64_t room);
    /// True also when there is nothing to save.
    static bool core_SaveFilePackPatch();

    static bool core_ExistFileInPack(std::string_view relPath);
    /// The bytes as they are stored.
    static std::optional<std::string> ReadFileContentInPack(std::string_view path);
    /// Turns a stored script into Lua text, in place.
    static void lua_ddfile(std::span<char> buffer);
};

/// The names of the pack files.
class CoreFilePack {
public:
    static void Describe(kiln::Class<CoreFilePack>& type);

    static constexpr std::string_view packFileExt = "fpk";
    static constexpr std::string_view PackNameList[] = {"scripts"};

    static std::string GetPackFileName(std::string_view packName);
    /// True when every pack is a file in the directory.
    static bool CheckPackageValid(const std::string& path);
    /// Looks the path up in lower case.
    static std::optional<std::string> ReadFileBytes(std::string_view path, int& dataLen);
};

}  // namespace zib
