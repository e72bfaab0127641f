/*
 * Makes, deletes, measures and copies files and directories, and reads packaged files through web
 * requests, all in static methods that keep no state between calls. The methods that work on a
 * whole directory take a sorted Listing first and then go through it, filtering by name pattern or
 * by the caller's function. The Load methods come in pairs for text and bytes: the persistent
 * variants try the path on disk and otherwise fall through to the streaming variants, which end in
 * one shared coroutine. Describe offers most of this to scripts.
 */
#include "core/files/file_util.h"

#include <algorithm>
#include <filesystem>

#include <fnmatch.h>

#include "core/log/debugger.h"
#include "core/scripts/lua_host_manager.h"
#include "core/tasks/routine_starter.h"
#include "platform/base/bytes/digest.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/device/application.h"
#include "platform/reflect/class.h"
#include "platform/web/web_request.h"

namespace zib {
namespace {

using namespace kiln;
namespace fs = std::filesystem;

/// A directory's content, sorted. It is taken whole before anything is copied or deleted.
struct Listing {
    // The iterator type sets the depth: fs::directory_iterator lists one level,
    // fs::recursive_directory_iterator the whole tree.
    template <class Iterator>
    static Listing Of(const std::string& directory) {
        Listing listing;
        std::error_code error;
        // Both the constructor and increment report failure through the error code instead of
        // throwing, and the loop ends on the first error.
        for (Iterator at(directory, error), end; !error && at != end; at.increment(error)) {
            (DirectoryExists(at->path()) ? listing.directories : listing.files).push_back(at->path());
        }
        // Without this test a listing cut short would pass for a full one, and the caller would
        // copy or delete only part of the tree without notice.
        if (error) throw IoError("cannot list \"{0}\": {1}", directory, error.message());
        // Sorting puts a parent ahead of what it holds, "a" before "a/b", so CopyDirectory makes
        // directories from the top down.
        std::ranges::sort(listing.directories);
        std::ranges::sort(listing.files);
        return listing;
    }

    std::vector<std::string> directories;
    // Everything that is not a directory lands here.
    std::vector<std::string> files;
};

// Tests only the last component of the path, so a pattern cannot pick files by the directory they
// are in.
bool NameMatches(const std::string& path, const std::string& pattern) {
    // Handled apart because fnmatch would demand a dot: a name such as "README" would fail "*.*".
    if (pattern == "*.*") return true;
    // Only "*" and "?" stay special. Each "[" becomes the set "[[]", which matches just that
    // bracket, so the pattern "a[1].txt" turns into "a[[]1].txt" and matches the name "a[1].txt".
    // FNM_NOESCAPE makes a backslash an ordinary character. fnmatch returns 0 for a match.
    return fnmatch(ReplaceAll(pattern, "[", "[[]").c_str(), fs::path(path).filename().c_str(), FNM_NOESCAPE) == 0;
}

// The line is logged after the removal, so a removal that throws leaves no record of a deletion.
void DeleteAndLog(const std::string& file) {
    RemoveFile(file);
    Debugger::LogFormat("delete file:{0}", file);
}

}  // namespace

void FileUtil::CreateDirectoryIfNotExist(const std::string& path) {
    CreateDirectories(path);
}

// Takes the path of a file, not of a directory: for "a/b/c.txt" it is "a/b" that gets made, and
// the file itself is not created.
void FileUtil::CreateFileDirectoryIfNoExist(const std::string& filePath) {
    CreateDirectories(DirectoryOf(filePath));
}

// Does nothing when the path is missing or names a file.
void FileUtil::DeleteExistDirectory(const std::string& path) {
    if (DirectoryExists(path)) RemoveTree(path);
}

void FileUtil::DeleteExistFile(const std::string& path) {
    if (FileExists(path)) RemoveFile(path);
}

// Keeps a missing path apart from a file: the first throws, the second gives false.
bool FileUtil::IsDirectory(const std::string& path) {
    std::error_code ignored;
    // With an error code, fs::exists returns false instead of throwing, so a path that cannot be
    // examined also ends in this IoError.
    if (!fs::exists(path, ignored)) throw IoError("there is nothing at \"{0}\"", path);
    return DirectoryExists(path);
}

int32_t FileUtil::GetFileSize(const std::string& filePath) {
    return static_cast<int32_t>(FileSize(filePath));
}

std::string FileUtil::GetFileMD5(const std::string& filePath, bool isLowerCase) {
    return FileMd5Hex(filePath, isLowerCase ? LetterCase::Lower : LetterCase::Upper);
}

// Makes the chosen directories first and then copies the chosen files. The two patterns work
// independently: dirPattern decides which directories are made here, while a file is judged by its
// own name even when its directory did not match.
bool FileUtil::CopyDirectory(const std::string& SourcePath, const std::string& DestinationPath, bool lowerPath,
                             const std::string& dirPattern, const std::string& filePattern) {
    // Moves a path from the source tree to the same place under the destination: with source "/s"
    // and destination "/D", "/s/A/B.txt" becomes "/D/A/B.txt", or "/d/a/b.txt" with lowerPath.
    const auto destinationOf = [&](const std::string& path) {
        const std::string destination = JoinPath(DestinationPath, fs::path(path).lexically_relative(SourcePath));
        return lowerPath ? ToLower(destination) : destination;
    };
    try {
        CreateDirectories(DestinationPath);
        const Listing listing = Listing::Of<fs::recursive_directory_iterator>(SourcePath);
        for (const std::string& directory : listing.directories) {
            if (NameMatches(directory, dirPattern)) CreateDirectories(destinationOf(directory));
        }
        for (const std::string& file : listing.files) {
            if (!NameMatches(file, filePattern)) continue;
            // The listing was taken earlier, so a file may have gone since; the copy then stops
            // here and leaves the remaining files alone.
            if (!FileExists(file)) {
                Debugger::LogError("[CopyDirectory] file not exists: " + file);
                return false;
            }
            CopyFile(file, destinationOf(file));
        }
        return true;
    } catch (const std::exception& failure) {
        // The Lua stack is added because a script may have made the call, and it would otherwise
        // see only false.
        Log::Error("{0}{1}", failure, LuaHostManager::CaptureLuaStack());
        return false;
    }
}

// Directories stay, even those left empty. An exception from chk or from a removal ends the walk,
// with the earlier files already deleted.
void FileUtil::DeleteFilesFromDir(const std::string& dir, const Callback<bool(const std::string&)>& chk) {
    for (const std::string& file : Listing::Of<fs::recursive_directory_iterator>(dir).files) {
        if (chk(file)) DeleteAndLog(file);
    }
}

void FileUtil::DeleteTopFileOrDirectoryFromDir(const std::string& dir,
                                               const Callback<bool(const std::string&, bool)>& chk) {
    const Listing listing = Listing::Of<fs::directory_iterator>(dir);
    for (const std::string& directory : listing.directories) {
        // The second argument tells chk what it is judging: false for a directory, true for a
        // file.
        if (!chk(directory, false)) continue;
        RemoveTree(directory);
        Debugger::LogFormat("delete dir:{0}", directory);
    }
    for (const std::string& file : listing.files) {
        if (chk(file, true)) DeleteAndLog(file);
    }
}

// The same path serves twice: first as it stands, then joined to the streaming assets. With a file
// on disk the callback runs inside this call, so the caller must be ready for it before calling.
void FileUtil::LoadPersistOrStreamingAssetsString(const std::string& path, const TextCallback& cb) {
    if (!FileExists(path)) return LoadStreamingAssetsString(path, cb);
    cb(DecodeText(TryReadFile(path).value_or("")));
}

void FileUtil::LoadPersistOrStreamingAssetsBytes(const std::string& path, const BytesCallback& cb) {
    if (!FileExists(path)) return LoadStreamingAssetsBytes(path, cb);
    cb(TryReadFile(path));
}

void FileUtil::LoadStreamingAssetsString(const std::string& path, const TextCallback& action) {
    RoutineStarter::Instance()->StartRoutine(LoadStreamingAssetsStringImpl(path, action));
}

void FileUtil::LoadStreamingAssetsBytes(const std::string& path, const BytesCallback& action) {
    RoutineStarter::Instance()->StartRoutine(LoadStreamingAssetsBytesImpl(path, action));
}

// Blocks the calling thread until the request is done, unlike the Load methods, which wait in a
// coroutine.
std::string FileUtil::ReadStreamingAssetsString(const std::string& path) {
    const Ref<WebRequest> request = WebRequest::Get(JoinPath(Application::StreamingAssetsPath(), path));
    request->Send();
    request->WaitUntilDone();
    return DecodeText(request->Data());
}

// No coroutine itself: it wraps the action and returns the routine of
// LoadStreamingAssetsBytesImpl. The lambda holds its own copy of the action, since it runs after
// this function has returned. It dereferences the bytes untested, so it does not suit
// LoadPersistOrStreamingAssetsBytes, which may pass none.
Routine FileUtil::LoadStreamingAssetsStringImpl(std::string path, TextCallback action) {
    return LoadStreamingAssetsBytesImpl(
        std::move(path), [action](const std::optional<std::string>& bytes) { action(DecodeText(*bytes)); });
}

// The parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once it suspends and the caller has gone on.
Routine FileUtil::LoadStreamingAssetsBytesImpl(std::string path, BytesCallback action) {
    const Ref<WebRequest> request = WebRequest::Get(JoinPath(Application::StreamingAssetsPath(), path));
    co_await request->Send();
    action(request->Data());
}

// The default arguments given here repeat those in the class declaration, so a change to one needs
// the same change in the other. ReadStreamingAssetsString and the two Impl coroutines are not
// offered to scripts.
void FileUtil::Describe(Class<FileUtil>& type) {
    type.Summary(
            "File operations for the launcher and the scripts. What fails throws `IoError`, unless it says otherwise. "
            "Directories are deleted only inside the application's own.")
        .Static("CreateDirectoryIfNotExist", &CreateDirectoryIfNotExist)
        .Doc("Makes the directory, and those above it, unless it is there.", {"path"})
        .Static("CreateFileDirectoryIfNoExist", &CreateFileDirectoryIfNoExist)
        .Doc("Makes the directory that would hold the file, unless it is there.", {"filePath"})
        .Static("DeleteExistDirectory", &DeleteExistDirectory)
        .Doc("Deletes the directory with all it holds, if it is there.", {"path"})
        .Static("DeleteExistFile", &DeleteExistFile)
        .Doc("Deletes the file, if it is there.", {"path"})
        .Static("IsDirectory", &IsDirectory)
        .Doc("Throws when there is nothing at the path.", {"path"})
        .Static("GetFileSize", &GetFileSize)
        .Doc("The file's size in bytes.", {"filePath"})
        .Static("SetFileNoBackup", &SetFileNoBackup)
        .Doc("Android backs up none of these files, so there is nothing to do.", {"path"})
        .Static("GetFileMD5", &GetFileMD5, {true})
        .Doc("The file's MD5 digest, as 32 hexadecimal digits in lower case unless `isLowerCase` is false.",
             {"filePath", "isLowerCase"})
        .Static("CopyDirectory", &CopyDirectory, {false, "*", "*.*"})
        .Doc(
            "The patterns match names, with \"*\" and \"?\"; \"*.*\" matches every name. `lowerPath` applies to the "
            "whole of each new path. A failure is logged and gives false, and what has been copied stays.",
            {"SourcePath", "DestinationPath", "lowerPath", "dirPattern", "filePattern"})
        .Static("DeleteFilesFromDir", &DeleteFilesFromDir)
        .Doc("Deletes the files, at any depth, that `chk` picks.", {"dir", "chk"})
        .Static("DeleteTopFileOrDirectoryFromDir", &DeleteTopFileOrDirectoryFromDir)
        .Doc("Deletes the directories, and then the files, directly in `dir` that `chk` picks.", {"dir", "chk"})
        .Static("LoadPersistOrStreamingAssetsString", &LoadPersistOrStreamingAssetsString)
        .Doc(
            "Hands `cb` the text of the file at the path at once, or else, on a later frame, that of the package's "
            "file.",
            {"path", "cb"})
        .Static("LoadPersistOrStreamingAssetsBytes", &LoadPersistOrStreamingAssetsBytes)
        .Doc(
            "Hands `cb` the bytes of the file at the path at once, or else, on a later frame, those of the package's "
            "file.",
            {"path", "cb"})
        .Static("LoadStreamingAssetsString", &LoadStreamingAssetsString)
        .Doc(
            "Hands `action` the text of the package's file at that path, on a later frame; the empty text when it is "
            "missing.",
            {"path", "action"})
        .Static("LoadStreamingAssetsBytes", &LoadStreamingAssetsBytes)
        .Doc("Hands `action` the bytes of the package's file at that path, on a later frame; empty when it is missing.",
             {"path", "action"});
}
KILN_CLASS(FileUtil);

}  // namespace zib
