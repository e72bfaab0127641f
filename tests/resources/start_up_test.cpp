/*
 * Checks what the client settles as it starts: which file a bundle is read from, whether the
 * manifest is usable, how the shaders load, and what the record of opened bundles sends. The tests
 * replace files on disk between loads and read the text back, and they fill slots to listen to the
 * loading bar, the sent events and the opened bundles. The fixtures for shaders and usage build on
 * the first one, which leaves it to each test to boot or pack its content.
 */
#include "core/config/build_config.h"
#include "core/slots.h"
#include "platform/assets/text_asset.h"
#include "platform/base/bytes/codec.h"
#include "platform/base/bytes/digest.h"
#include "platform/base/files.h"
#include "platform/pack/zip_writer.h"
#include "platform/reflect/class.h"
#include "resources/app_resource_loader.h"
#include "resources/bundles/resource_manager_asset_bundle.h"
#include "resources/usage/record_res_usage_manager.h"
#include "support/content/content.h"
#include "support/core/core.h"

namespace zib::test {
namespace {

using namespace kiln;
using namespace testing;
using testing::Contains;

constexpr char kNoteBundle[] = "assets/res/note.txt.assetbundle";

class StartUpTest : public CoreTest {
protected:
    // A bundle is an archive, here with a single entry under the asset's path.
    static void WriteBundle(const std::string& file, const std::string& asset, const std::string& bytes) {
        ZipWriter writer;
        writer.Add(asset, bytes);
        writer.Write(file);
    }

    /// Loads the text and gives it back.
    std::string Peek(std::string_view path) {
        // The release also follows a failed load, since the request holds a reference all the
        // same. It lets the bundle go, so the next call looks for the file again; the text is
        // copied out before that.
        const auto asset = manager.GetAssetSync<TextAsset>(path, "reader");
        std::string text = asset ? asset->Text() : "(none)";
        manager.DestroyOrCancelAsset(path, "reader");
        return text;
    }

    Content content{*this};
    ResourceManager& manager = ResourceManager::Instance();
};

// Each step adds a source that outranks the ones before, which stay in place, so a wrong order
// would show an older text.
TEST_F(StartUpTest, ABundleComesFromThePatchThenTheRouteMapThenThePackThenThePackage) {
    content.Boot({{"Assets/Res/Note.txt", "packaged"}, {"Assets/Res/Other.txt", "packaged"}});
    WriteBundle(Content::InstalledBundle(kNoteBundle), "Assets/Res/Note.txt", "extracted");
    EXPECT_EQ(Peek("Note.txt"), "extracted");
    WriteBundle(Directory() / "routed", "Assets/Res/Note.txt", "routed");
    // The map leads from a bundle's name to the file to read instead.
    ResourceManagerAssetBundle::Instance().RouteData()->SetPatchRouteMap({{kNoteBundle, Directory() / "routed"}});
    EXPECT_EQ(Peek("Note.txt"), "routed");
    WriteBundle(Directory() / "data/patch/assetbundles/" + kNoteBundle, "Assets/Res/Note.txt", "patched");
    EXPECT_EQ(Peek("Note.txt"), "patched");

    // With the extracted file gone and no other source for this bundle, the packaged one is left;
    // falling back to it logs an error.
    RemoveFile(Content::InstalledBundle("assets/res/other.txt.assetbundle"));
    EXPECT_EQ(Peek("Other.txt"), "packaged");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GetFromAAB_GooglePlay not found newFilePath: ")));
}

// The first look comes before the pack has been delivered and fails. One frame later the other
// bundle of the same pack can be read, but the one that was missed stays missed, even though Peek
// released it.
TEST_F(StartUpTest, ABundleOfADeliveredPackIsReadAtItsOffsetUnlessItWasMissedBefore) {
    content.Boot({{"Assets/Res/Early.txt", "early"},
                  {"Assets/Res/Late.txt", "late"},
                  {"bundles.json", R"({"skins/a": ["Assets/Res/Early.txt"], "skins/b": ["Assets/Res/Late.txt"]})"}});
    EXPECT_EQ(Peek("Early.txt"), "(none)");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GetFromAAB_GooglePlay not down skins")));
    Step();
    EXPECT_EQ(Peek("Late.txt"), "late");
    EXPECT_EQ(Peek("Early.txt"), "(none)");
}

TEST_F(StartUpTest, ThePatchedManifestCountsAndWithoutOneRequestsAreRejected) {
    content.Pack({{"Assets/Res/Note.txt", "note"}});
    const std::string intact = ReadFile(AssetBundleRoute::PackagedPath("assetbundles"));
    const std::string patched = AssetBundleRoute::PatchedPath("assetbundles");
    // Tries every seventh length, from an empty file on, and stops short of the whole one. The
    // packaged manifest is intact throughout, yet a damaged patched copy is reported and not
    // passed over.
    for (size_t length = 0; length < intact.size(); length += 7) {
        WriteFile(patched, intact.substr(0, length));
        manager.Initialize();
        ASSERT_THAT(TakeErrors(), ElementsAre(EndsWith("Bootstrap Fatal Error not found assetBundle: " + patched)));
    }
    // These archives open, but the manifest inside is empty, a list, of another type, or has
    // dependencies of the wrong kind.
    for (const char* json :
         {"", "[1]", R"({"type": "TextAsset"})", R"({"type": "AssetBundleManifest", "dependencies": 1})"}) {
        WriteBundle(patched, "AssetBundleManifest.asset", json);
        manager.Initialize();
        ASSERT_THAT(TakeErrors(), Contains(EndsWith("not Load manifest: assetbundlemanifest"))) << json;
    }

    bool rejected = false;
    // The last manifest above was unusable, so there is none now. The request is rejected without
    // a frame passing, and releasing it afterwards is allowed.
    manager.GetAsset<TextAsset>("Note.txt", "reader").Catch([&](const std::exception_ptr&) { rejected = true; });
    manager.DestroyOrCancelAsset("Note.txt", "reader");
    EXPECT_TRUE(rejected);
    EXPECT_EQ(Peek("Note.txt"), "(none)");
    // The rejected request, the releases and the failed Peek log one error between them.
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

class ShaderLoadTest : public StartUpTest {
protected:
    void SetUp() override {
        content.Boot();
        // The loader is in use before there is a bar, as when something loads ahead of the boot screen.
        AppResourceLoader::Instance().UpdateProgress(0.5f, 0);
        // Filled after the early progress call, so that 0.5 must not appear among the values.
        Slots::MoveBootLoadingBar.Fill([this](float progress, float) { shown.push_back(progress); });
    }

    /// Returns what the loading bar was told.
    std::vector<float> Load() {
        const RoutineHandle loading = StepRunner::Start(AppResourceLoader::Instance().LoadCoroutine());
        EXPECT_TRUE(StepUntil([&] { return !loading.IsRunning(); }));
        return shown;
    }

    std::vector<float> shown;
};

TEST_F(ShaderLoadTest, MovesTheBarAndKeepsTheShaders) {
    // The bar starts at 0, stands at 0.3 on the way and ends at 1. The shader bundle is still
    // loaded some frames later, as nothing releases it.
    EXPECT_THAT(Load(), ElementsAre(0, 0.3f, 1));
    EXPECT_THAT(FunnelSteps(), SizeIs(2));
    Step(3);
    EXPECT_THAT(Content::LoadedBundles(), ElementsAre("assets/res/shader.assetbundle"));
}

TEST_F(ShaderLoadTest, EndsEarlyWithoutTheShaders) {
    // The file exists but is no archive. The routine ends after the first move of the bar and the
    // first funnel step, without reaching 1.
    WriteFile(Content::InstalledBundle("assets/res/shader.assetbundle"), "broken");
    EXPECT_THAT(Load(), ElementsAre(0));
    EXPECT_THAT(FunnelSteps(), SizeIs(1));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to load"), HasSubstr("Load shader bundle failed!")));
}

class UsageTest : public StartUpTest {
protected:
    /// One run of the client, which opens a bundle and loses focus. Returns what it sent as it started.
    std::string RunOpening(const std::string& bundle) {
        std::string sent;
        // Has to be filled before Init, which sends the record of earlier runs. The result
        // therefore tells what previous calls recorded, not what this one opens.
        Slots::CustomEventForBI.Fill([&](const std::string& name, const std::string& json) { sent = name + json; });
        const auto recorder = RecordResUsageManager::Instance();
        recorder->Init();
        recorder->RecordResourceUsage(bundle);
        Frame::SendFocus(false);
        recorder->UnInit();
        return sent;
    }

    // The event's name is followed directly by its JSON. The bytes 01 00 with version 7 give
    // client_app_recordresusage_v2{"indexs":"AQA=","ver":"7"}.
    static std::string Event(std::string_view bytes, std::string_view version) {
        return Format(R"(client_app_recordresusage_v2{{"indexs":"{0}","ver":"{1}"}})", ToBase64(bytes), version);
    }
};

TEST_F(UsageTest, TheRecordGrowsWithinAVersionAndIsSentByTheNextRun) {
    // The last two names have one hash, so the second of them comes after the shader bundle.
    ContentFiles files{{"Assets/Res/X/a.txt", ""}, {"Assets/Res/X/b.txt", ""}};
    files["bundles.json"] = R"({"assets/d_k": ["Assets/Res/X/a.txt"], "assets/b_-": ["Assets/Res/X/b.txt"]})";
    // The test needs this collision; if the hash function changes, other names have to be found.
    ASSERT_EQ(StringHash("assets/d_k"), StringHash("assets/b_-"));
    // Two named bundles, these seven and the shaders make ten, so the record needs a second byte.
    for (int i = 0; i < 7; ++i) files[Format("Assets/Res/{0}.txt", i)] = "";
    content.Pack(files);
    CClientVersion::g_VersionInfo = "7";

    // The record has one bit per bundle, lowest bit first. "assets/b_-" is number 0 and gives 01
    // 00. "assets/d_k" is number 9, which is bit 1 of byte 1, and turns it into 01 02. An unknown
    // name changes nothing. The explicit length of 2 keeps the zero byte, at which a plain literal
    // would end.
    EXPECT_EQ(RunOpening("assets/b_-"), "");
    EXPECT_EQ(RunOpening("assets/d_k"), Event({"\x01\x00", 2}, "7"));
    EXPECT_EQ(RunOpening("unknown"), Event("\x01\x02", "7"));
    CClientVersion::g_VersionInfo = "DevelopmentBuild";
    // The first run of the new version still sends the record of version 7, then starts an empty
    // one. The next run has nothing to send, and the last sends bundle number 1, 02 00, with the
    // development build written as -1.
    EXPECT_EQ(RunOpening("unknown"), Event("\x01\x02", "7"));
    EXPECT_EQ(RunOpening("assets/res/0.txt.assetbundle"), "");
    EXPECT_EQ(RunOpening("unknown"), Event({"\x02\x00", 2}, "-1"));
}

TEST_F(UsageTest, EveryBundleThatIsOpenedIsReported) {
    content.Boot({{"Assets/Res/Note.txt", ""}});
    std::vector<std::string> opened;
    Slots::RecordResourceUsage.Fill([&](const std::string& name) { opened.push_back(name); });
    // Peek opens the bundle and lets it go. The two requests that follow share one opening, so the
    // name is reported twice and not three times.
    Peek("Note.txt");
    manager.GetAsset<TextAsset>("Note.txt", "first");
    manager.GetAsset<TextAsset>("Note.txt", "second");
    content.FinishLoads();
    EXPECT_THAT(opened, ElementsAre(kNoteBundle, kNoteBundle));
}

TEST_F(StartUpTest, ChecksumRecordsMarkDeletionAndSortIgnoringCase) {
    // The two deleted checks differ only in the fourth argument, 0 against 1. In the comparison,
    // "a" must come before "B", although by character code B (66) comes before a (97).
    Lua(R"(
        assert(CheckSumData("a", -1, 0, 0, -1, -1):IsDeleted() and not CheckSumData("a", -1, 0, 1, -1, -1):IsDeleted())
        local function named(name) return CheckSumData(name, 0, 0, 0, 0, 0) end
        assert(named("ab"):CompareTo(named("AB")) == 0 and named("a"):CompareTo(named("B")) < 0))");
}

}  // namespace
}  // namespace zib::test
