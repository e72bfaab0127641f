/*
 * Checks that file helpers leave no half-done writes and never reach outside the directories they
 * are meant for.
 */
#include "platform/base/files.h"

#include <filesystem>

#include "support/engine/engine.h"

namespace kiln {
namespace {

TEST(FilesTest, AnUncommittedFileChangesNothing) {
    const test::TempDirectory directory;
    WriteFile(directory / "a/file", "old");
    // The temporary ends with this statement, uncommitted. The single entry counted below shows
    // that no scratch file stays behind either.
    AtomicFile(directory / "a/file").Write("new");
    EXPECT_EQ(ReadFile(directory / "a/file"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory / "a"), {}), 1);
}

TEST(FilesTest, RemoveTreeStaysInsideTheApplicationsDirectories) {
    const test::TempDirectory own;
    // A sibling whose name begins with the directory's own path, which a plain comparison of
    // prefixes would let through.
    const std::string outside = own.Path() + "-outside";
    WriteFile(outside + "/kept/file", "");
    std::filesystem::create_directory_symlink(outside, own / "link");
    for (const std::string& path : {outside, own / "link/kept", own / ".." + outside.substr(outside.rfind('/'))}) {
        EXPECT_THROW(RemoveTree(path), IoError) << path;
    }
    // The tree still holds the link, which must be removed without following it.
    RemoveTree(own.Path());
    EXPECT_TRUE(FileExists(outside + "/kept/file"));
    std::filesystem::remove_all(outside);
}

TEST(FilesTest, ConfinedPaths) {
    // Dots inside a name are fine; only a whole part of "." or ".." is refused.
    EXPECT_TRUE(IsConfinedPath("a/b..c/.d"));
    for (const char* path : {"", "/a", "a/../b", "a//b", "a/", "a\\b", "."}) EXPECT_FALSE(IsConfinedPath(path)) << path;
}

}  // namespace
}  // namespace kiln
