#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/async/routine.h"
#include "platform/base/callback.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// File operations for the launcher and the scripts. What fails throws `IoError`, unless it says otherwise. Directories
/// are deleted only inside the application's own.
class FileUtil {
public:
    using TextCallback = kiln::Callback<void(const std::string& text)>;
    using BytesCallback = kiln::Callback<void(const std::optional<std::string>& bytes)>;

    static void Describe(kiln::Class<FileUtil>& type);

    static void CreateDirectoryIfNotExist(const std::string& path);
    static void CreateFileDirectoryIfNoExist(const std::string& filePath);
    static void DeleteExistDirectory(const std::string& path);
    static void DeleteExistFile(const std::string& path);
    /// Throws when there is nothing at the path.
    static bool IsDirectory(const std::string& path);
    static int32_t GetFileSize(const std::string& filePath);
    /// Android backs up none of these files, so there is nothing to do.
    static void SetFileNoBackup(const std::string& /*path*/) {}
    static std::string GetFileMD5(const std::string& filePath, bool isLowerCase = true);

    /// The patterns match names, with "*" and "?"; "*.*" matches every name. `lowerPath` applies to the whole of each
    /// new path. A failure is logged and gives false, and what has been copied stays.
    static bool CopyDirectory(const std::string& SourcePath, const std::string& DestinationPath, bool lowerPath = false,
                              const std::string& dirPattern = "*", const std::string& filePattern = "*.*");
    /// Deletes the files, at any depth, that `chk` picks.
    static void DeleteFilesFromDir(const std::string& dir, const kiln::Callback<bool(const std::string& path)>& chk);
    /// Deletes the directories, and then the files, directly in `dir` that `chk` picks.
    static void DeleteTopFileOrDirectoryFromDir(const std::string& dir,
                                                const kiln::Callback<bool(const std::string& path, bool isFile)>& chk);

    // A file at `path` is handed over at once; one that cannot be read as the empty text, or as no bytes. Without such
    // a file these go on as the two below.
    static void LoadPersistOrStreamingAssetsString(const std::string& path, const TextCallback& cb);
    static void LoadPersistOrStreamingAssetsBytes(const std::string& path, const BytesCallback& cb);

    /// A small packaged file, read before this returns, for what is needed before the next frame. A missing file reads
    /// as empty.
    static std::string ReadStreamingAssetsString(const std::string& path);
    // These call back on a later frame. A missing file reads as empty.
    static void LoadStreamingAssetsString(const std::string& path, const TextCallback& action);
    static void LoadStreamingAssetsBytes(const std::string& path, const BytesCallback& action);
    static kiln::Routine LoadStreamingAssetsStringImpl(std::string path, TextCallback action);
    static kiln::Routine LoadStreamingAssetsBytesImpl(std::string path, BytesCallback action);
};

}  // namespace zib
