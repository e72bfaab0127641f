/*
 * Runs asset pack operations from Lua against a zip placed under the data path, and checks what
 * their callbacks hear. The fixture's one helper starts an operation and steps the launcher until
 * the callback has left a value in the Lua global `heard`. A separate test calls the wrapper for
 * platforms without packs directly, with no launcher around it.
 */
#include <functional>

#include "launcher/asset_packs/dlc_wrap.h"
#include "platform/base/files.h"
#include "platform/device/application.h"
#include "support/launcher/launcher.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;

class AssetPackDelivery : public LauncherTest {
protected:
    /// The first result of the operation's last callback, with the second after it.
    std::string Await(std::string_view call) {
        // Clearing `heard` first keeps an answer to an earlier call from ending the wait at once.
        // The two arguments are joined without a separator, so false with PackUnavailable reads
        // "falsePackUnavailable".
        Lua(Format("heard = nil function done(a, b) heard = tostring(a) .. (b or '') end DLCManager.Instance:{0}",
                   call));
        EXPECT_TRUE(StepUntil([&] { return !Lua("return heard").IsNil(); }));
        return Lua("return heard").ToString();
    }
};

TEST_F(AssetPackDelivery, ADownloadedPackGivesThePlaceOfItsBundles) {
    const std::string pack = Archive({{"assets/assetpack/music/theme", "the bundle"}});
    WriteFile(Application::DataPath() + "/packs/music.zip", pack);
    EXPECT_EQ(Await("IsDownloaded('music', done)"), "false");
    EXPECT_EQ(Await("GetDownloadSize('music', done)"), ToText(pack.size()));
    EXPECT_EQ(Await("Download('music', function() begun = true end, nil, done)"), "true");
    EXPECT_EQ(Await("IsDownloaded('music', done)"), "true");

    // `begun` is set by the first callback of the Download above, so the assert fails if that
    // callback did not run.
    Lua("assert(begun) path, offset = DLCManager.Instance:GetDownloadFilePath('music', 'music/theme')");
    EXPECT_EQ(ReadFilePart(Lua("return path").ToString(), Lua("return offset").As<uint64_t>(), 10), "the bundle");
    Lua("assert(DLCManager.Instance:GetDownloadFilePath('music', 'music/other') == nil)");
    EXPECT_THAT(TakeErrors(), ElementsAre("GetFilePath not found assetName: music music/other"));
}

TEST_F(AssetPackDelivery, FailuresAreReported) {
    EXPECT_EQ(Await("GetDownloadSize('absent', done)"), "0");
    EXPECT_EQ(Await("Download('absent', nil, nil, done)"), "falsePackUnavailable");
    // Lua's `error` is passed for both earlier callbacks; a call to either would add a message to
    // the two expected below.
    EXPECT_EQ(Await("Download('assetbundles', error, error, done)"), "falseInvalidRequest") << "it cannot be removed";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DownloadInternal"), HasSubstr("RemoveAssetPack")));
}

// A platform without asset packs refuses each operation, and says why.
TEST(AssetPackProviders, WithoutPacksEveryOperationIsRefused) {
    NotSupportDLCWrap none;
    uint64_t offset = 0;
    const std::function<void()> operations[] = {
        [&] { none.Download("music", {}, {}, {}); },
        [&] { none.IsDownloaded("music", {}); },
        [&] { none.GetDownloadSize("music", {}); },
        [&] { none.GetDownloadFilePath("music", "music/theme", offset); },
    };
    for (const auto& operation : operations) {
        EXPECT_THAT([&] { operation(); },
                    testing::ThrowsMessage<Error>(HasSubstr("asset packs are not implemented on this platform")));
    }
}

}  // namespace
}  // namespace zib::test
