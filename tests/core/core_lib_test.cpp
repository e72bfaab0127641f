#include "core/scripts/core_lib.h"

#include "core/config/data_paths.h"
#include "platform/base/files.h"
#include "support/core/core.h"
#include "support/pack/archive.h"

namespace zib::test {
namespace {

using namespace kiln;
using kiln::test::WriteArchive;
using testing::SizeIs;

class CoreLibTest : public CoreTest {
protected:
    CoreLibTest() {
        WriteArchive(m_PackDir + "/scripts.fpk", {{"a.lua", "old"}}, Compression::Deflate);
        WriteArchive(m_Patch, {{"pack/a.lua", "new"}, {"files/assetbundles/b", "loose"}, {"removed.txt", ""}},
                     Compression::Deflate);
    }

    const std::string m_PackDir = DataPaths::PatchPackageFullDir();
    const std::string m_Patch = Directory() / "patch.zip";
};

TEST_F(CoreLibTest, APatchTakesEffectInTheOpenPackWhenItIsSaved) {
    ASSERT_TRUE(CoreLib::core_OpenFilePack2Game(m_PackDir));
    ASSERT_TRUE(CoreLib::core_ApplyPatch(m_Patch));
    EXPECT_EQ(CoreLib::ReadFileContentInPack("a.lua"), "old");

    ASSERT_TRUE(CoreLib::core_OpenFilePack2Patch(m_PackDir)) << "opening again keeps what is staged";
    ASSERT_TRUE(CoreLib::core_SaveFilePackPatch());
    Lua("local bytes, length = CoreFilePack.ReadFileBytes('A.Lua') assert(bytes == 'new' and length == 3)");
    Lua("local bytes, length = CoreFilePack.ReadFileBytes('b.lua') assert(bytes == nil and length == 0)");
    Lua("assert(CoreLib.core_ExistFileInPack('a.lua') and CoreLib.ReadFileContentInPack('a.lua') == 'new')");
    EXPECT_EQ(ReadFile(DataPaths::ZidarePatchFullDir() + "/assetbundles/b"), "loose");
}

TEST_F(CoreLibTest, WithoutAnOpenPackOnlyApplyingFails) {
    WriteFile(m_PackDir + "/scripts.fpk", "damaged");
    EXPECT_FALSE(CoreLib::core_OpenFilePack2Game(m_PackDir));
    EXPECT_FALSE(CoreLib::core_ApplyPatch(m_Patch));
    EXPECT_THAT(TakeErrors(), SizeIs(2));

    EXPECT_TRUE(CoreLib::core_SaveFilePackPatch());
    EXPECT_FALSE(CoreLib::core_ExistFileInPack("a.lua"));
    CoreLib::core_CloseFilePack();
}

}  // namespace
}  // namespace zib::test
