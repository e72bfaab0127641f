#include "pack/checks/api_reference.h"

#include "platform/base/files.h"
#include "support/program/program.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

/// The differences between two folders, by file name.
std::vector<std::string> Differences(const std::string& wanted, const std::string& found) {
    std::vector<std::string> differences;
    for (const std::string& file : ListFiles(wanted)) {
        if (TryReadFile(JoinPath(found, file)) != ReadFile(JoinPath(wanted, file))) differences.push_back(file);
    }
    for (const std::string& file : ListFiles(found)) {
        if (!FileExists(JoinPath(wanted, file))) differences.push_back(file + ", which nothing describes any more");
    }
    return differences;
}

// What CI reads to keep the committed reference from falling behind the classes.
TEST(ApiReference, TheCommittedReferenceIsCurrent) {
    const kiln::test::TempDirectory directory;
    Process process = Process::OfPacker({"api", directory / "api"});
    ASSERT_EQ(process.Wait(), 0) << process.Output();
    EXPECT_THAT(Differences(directory / "api", ZIB_API_REFERENCE), IsEmpty())
        << "docs/api is not what the classes describe: run ./dev api, and commit what it changes";
}

TEST(ApiReference, ShowsOverloadsKindsInheritanceAndMembers) {
    const std::map<std::string, std::string> files = pack::ApiReference();
    EXPECT_THAT(files.at("TickMgr.md"),
                AllOf(HasSubstr("- `TickMgr.RegisterTick(function, integer, EnumTickType)` → integer\n"),
                      HasSubstr("- `TickMgr.RegisterTick(function, EnumTickType)` → integer\n")));
    EXPECT_THAT(files.at("AppMain.md"), AllOf(HasSubstr("Derives from [Behaviour](Behaviour.md).\n"),
                                              HasSubstr("| `m_PauseGame` | boolean |  |\n"),
                                              HasSubstr("| `AppMain.Instance` | [AppMain](AppMain.md) | read-only")));
    EXPECT_THAT(files.at("EnumTickType.md"), HasSubstr("| `Once` |"));
    EXPECT_THAT(files.at("lua/AppMain.lua"),
                AllOf(testing::StartsWith("---@meta\n"), HasSubstr("---@class AppMain : Behaviour\n")));
    EXPECT_THAT(files.at("lua/EnumTickType.lua"), HasSubstr("---@enum EnumTickType\n"));
    EXPECT_THAT(files.at("lua/TickMgr.lua"),
                HasSubstr("---@overload fun(arg1: function, arg2: integer, arg3: EnumTickType): integer\n"));
}

}  // namespace
}  // namespace zib::test
