#include "core/files/file_util.h"

#include <filesystem>

#include "core/files/file_copy_task.h"
#include "platform/base/files.h"
#include "platform/device/application.h"
#include "platform/device/settings.h"
#include "support/core/core.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FileUtilTest : public CoreTest {
protected:
    FileUtilTest() {
        std::filesystem::current_path(Directory().Path());
        for (const char* file : {"src/Deep/src/A.txt", "src/Deep/b.png", "src/README"}) WriteFile(file, file);
    }
};

TEST_F(FileUtilTest, CopyDirectoryReplacesOnlyThePrefixAndFilters) {
    CreateDirectories("src/Empty");
    Lua("assert(FileUtil.CopyDirectory('src', 'all'))");
    EXPECT_THAT(ListFiles("all"), ElementsAre("Deep/b.png", "Deep/src/A.txt", "README"));
    EXPECT_EQ(ReadFile("all/README"), "src/README");
    EXPECT_TRUE(DirectoryExists("all/Empty"));

    Lua("assert(FileUtil.CopyDirectory('src/', 'Some', true, 'D??p', '*.txt'))");
    EXPECT_THAT(ListFiles("some"), ElementsAre("deep/src/a.txt"));
    EXPECT_FALSE(DirectoryExists("some/empty"));

    std::filesystem::create_symlink("nowhere", "src/link");
    Lua("assert(not FileUtil.CopyDirectory('src', 'all') and not FileUtil.CopyDirectory('missing', 'all'))");
    EXPECT_THAT(TakeErrors(), ElementsAre("[CopyDirectory] file not exists: src/link", HasSubstr("stack traceback")));
}

TEST_F(FileUtilTest, DeletesWhatTheScriptPicks) {
    Lua("FileUtil.DeleteFilesFromDir('src', function(path) return path:match('%.txt$') ~= nil end)");
    EXPECT_THAT(ListFiles("src"), ElementsAre("Deep/b.png", "README"));
    EXPECT_EQ(Lua(R"(
        local asked = ''
        FileUtil.DeleteTopFileOrDirectoryFromDir('src', function(path, isFile)
            asked = asked .. path .. '=' .. tostring(isFile) .. ' '
            return not isFile
        end)
        return asked)"),
              "src/Deep=false src/README=true ");
    EXPECT_THAT(ListFiles("src"), ElementsAre("README"));
    Lua("FileUtil.DeleteExistFile('src') FileUtil.DeleteExistDirectory('src/README')");
    EXPECT_THAT(ListFiles("src"), ElementsAre("README"));
}

TEST_F(FileUtilTest, TellsSizesAndDigests) {
    WriteFile("empty", "");
    Lua(R"(
        assert(FileUtil.GetFileMD5('empty') == 'd41d8cd98f00b204e9800998ecf8427e')
        assert(FileUtil.GetFileMD5('empty', false) == 'D41D8CD98F00B204E9800998ECF8427E')
        assert(FileUtil.GetFileSize('src/README') == 10 and FileUtil.IsDirectory('src'))
        assert(not pcall(FileUtil.GetFileSize, 'missing') and not pcall(FileUtil.IsDirectory, 'missing')))");
}

TEST_F(FileUtilTest, AWritableFileComesAtOnceAndAPackagedOneLater) {
    WriteFile(Application::StreamingAssetsPath() + "/packaged", "\xEF\xBB\xBFtext");
    Lua(R"(
        got = {}
        local function keep(value) got[#got + 1] = value end
        FileUtil.LoadPersistOrStreamingAssetsString('packaged', keep)
        FileUtil.LoadPersistOrStreamingAssetsBytes('packaged', keep)
        FileUtil.LoadPersistOrStreamingAssetsString('missing', keep)
        FileUtil.LoadPersistOrStreamingAssetsString('src/README', keep)
        assert(#got == 1))");
    Step();
    EXPECT_EQ(Lua("return table.concat(got, '|')"), "src/README|text|\xEF\xBB\xBFtext|");
}

class FileCopyTaskTest : public CoreTest, public testing::WithParamInterface<const char*> {
protected:
    FileCopyTaskTest() {
        Settings::Set("platform", GetParam());
        for (const char* name : {"a", "b"}) WriteFile(Application::StreamingAssetsPath() + "/" + name, name);
    }

    float Copy(std::string_view arguments) {
        Lua(Format("task = FileCopyTask() task:DoCopy({0})", arguments));
        EXPECT_TRUE(StepUntil([&] { return Lua("return task.prgs < 0 or task.prgs >= 1").IsTruthy(); }));
        return Lua("return task.prgs").As<float>();
    }

    const std::string copies = Application::PersistentDataPath() + "/new";
};

TEST_P(FileCopyTaskTest, CopiesAsManyPairsAsThereAre) {
    EXPECT_EQ(Copy("{}, {}"), 1);
    EXPECT_EQ(Copy("{'a', 'b', 'c'}, {'new/1', 'new/2'}"), 1);
    EXPECT_EQ(ReadFile(copies + "/1") + ReadFile(copies + "/2"), "ab");
    EXPECT_THAT(TakeErrors(), ElementsAre("copy file  srcFiles cnt not equal destFiles cnt"));
}

TEST_P(FileCopyTaskTest, AFailedReadFailsTheCopyAndWritesNothing) {
    EXPECT_LT(Copy("{'missing', 'a'}, {'new/1', 'new/2'}"), 0);
    EXPECT_THAT(ListFiles(copies), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing")));
}

INSTANTIATE_TEST_SUITE_P(Platforms, FileCopyTaskTest, testing::Values("Android", "IPhone"));

}  // namespace
}  // namespace zib::test
