/*
 * Drives the download of content packs, through DLCMgr and DLCCore, against a main and a backup
 * test server. The fixture serves a pack as a patch list with two files, and its Lua helpers turn
 * callbacks into lines of text in `heard`, which Heard waits for and empties. Tests change a
 * reply, a setting or a limit, ask for a pack, then compare the outcome with the version reached,
 * the requests made and the files left on disk. The last two cover a package that needs no
 * downloads, and the task queue by itself.
 */
#include "launcher/content_packs/dlc_core.h"
#include "launcher/content_packs/dlc_task.h"
#include "launcher/download_size.h"
#include "platform/base/bytes/digest.h"
#include "platform/base/files.h"
#include "platform/device/settings.h"
#include "platform/reflect/json.h"
#include "support/launcher/launcher.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using enum DLC_CheckValid_Result;

class ContentPacks : public LauncherTest {
protected:
    void SetUp() override {
        WriteFile(Packaged("dlc_ver.json"), R"({"forest": 3})");
        Start();
        for (const char* const pack : {"forest", "desert", "sea"}) ServePack(pack);
        Lua(R"(heard, progress = {}, {}
               local function NameOf(enum, value)
                   for name, each in pairs(enum) do if each == value then return name end end
               end
               function Size(api, pack)
                   api.GetDownloadSize(pack, function(bytes, result)
                       heard[#heard + 1] = ('%s %d %s'):format(pack, bytes, NameOf(DLC_GetSize_Result, result))
                   end)
               end
               function Get(api, pack)
                   api.Download(pack, nil, function(info) progress[#progress + 1] = info end, function(ok, detail)
                       heard[#heard + 1] = ('%s %s %s'):format(pack, ok, NameOf(DLC_Download_Detail, detail))
                   end)
               end)");
    }

    static std::string Url(std::string_view pack, std::string_view file) {
        return Format("/android/dlc_packages/{0}/{1}", pack, file);
    }

    // The bundle is 500 copies of the version's digit, such as '2' for version 2, so its content
    // tells which version was applied last. Tests count on versions 2 and 3 giving files of equal
    // size.
    std::string FileOf(std::string_view pack, int version) const {
        return Patch({{Format("files/assetbundles/dlc/{0}/bundle", pack), std::string(500, '0' + version)}});
    }

    /// Versions 2 and 3. `third` stands in for the file of version 3, and `name` for its name.
    void ServePack(const std::string& pack, std::optional<std::string> third = {}, const std::string& name = "3.zip") {
        // Size and digest come from the bytes served here, so a `third` that is no archive still
        // matches its list entry and fails only when applied. To make a file disagree with its
        // entry, serve it again afterwards and leave the list alone.
        const auto item = [&](int version, const std::string& file, const std::string& bytes) {
            server.Serve(Url(pack, "patches/" + file), {.body = bytes});
            return Format(R"({{"v": {0}, "ls": ["{1}"], "size": [{2}], "md5": "{3}"}})", version, file, bytes.size(),
                          Md5Hex(bytes));
        };
        server.Serve(Url(pack, "dlc_patch.json"),
                     {.body = Format(R"({{"ver": 3, "patch_list": [{0}, {1}]}})", item(2, "2.zip", FileOf(pack, 2)),
                                     item(3, name, third.value_or(FileOf(pack, 3))))});
    }

    /// Waits for that many outcomes, and takes them.
    std::vector<std::string> Heard(int count) {
        EXPECT_TRUE(StepUntil([&] { return Lua("return #heard").As<int>() >= count; }));
        return Lua("local all = heard heard = {} return all").As<std::vector<std::string>>();
    }

    std::string Get(const std::string& pack) {
        Lua(Format("Get(DLCMgr, '{0}')", pack));
        return Heard(1).at(0);
    }
};

TEST_F(ContentPacks, APackGoesFromAbsentToValidToStale) {
    const size_t size = FileOf("forest", 2).size();
    EXPECT_EQ(DLCCore::CheckValid("forest"), NoExist);
    Lua("Size(DLCMgr, 'forest')");
    EXPECT_THAT(Heard(1), ElementsAre(Format("forest {0} Succeed", 2 * size)));

    EXPECT_EQ(Get("forest"), "forest true Succeed");
    EXPECT_THAT(server.Requests(Url("forest", "dlc_patch.json")), SizeIs(1));
    EXPECT_EQ(ReadFile(Installed("patch/assetbundles/dlc/forest/bundle")), std::string(500, '3'));
    EXPECT_EQ(ReadFile(Installed("patch/local_dlc_ver.txt")),
              R"({"dlcMap":{"forest":{"require_v":3,"v":3,"min_svn_ver":0}}})");
    EXPECT_FALSE(DirectoryExists(Installed("DLCTemp/forest")));
    // The last report comes with all bytes in but the second file not yet counted, hence
    // succeedCount 1 beside done == total. A pack that is up to date is answered before Download
    // returns, which lets the same chunk read heard[1] at once.
    Lua(R"(for i = 2, #progress do assert(progress[i].succeedDownloadSize >= progress[i - 1].succeedDownloadSize) end
           local last = progress[#progress]
           local total, done, oneTotal, oneDone = last:GetAllDownloadSize()
           assert(last.totalCount == 2 and last.succeedCount == 1)
           assert(done == total and oneDone == oneTotal and total == 2 * oneTotal)
           Get(DLCMgr, 'forest')
           assert(heard[1] == 'forest true Newest'))");

    // Forest holds 3. Requiring 4 makes it too old without touching the held version; requiring 2,
    // less than it holds, is an error.
    Lua("DLCCore.UpdateLocalDLCVerByPatch({forest = 4}) assert(DLCCore.localDLCVer.dlcMap.forest.v == 3)");
    EXPECT_EQ(DLCCore::CheckValid("forest"), TooOld);
    Lua("DLCCore.UpdateLocalDLCVerByPatch({forest = 2})");
    EXPECT_EQ(DLCCore::CheckValid("forest"), DLC_CheckValid_Result::Error);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    // The check that reported the error also made the pack count as absent, so the same question
    // now gets another answer.
    EXPECT_EQ(DLCCore::CheckValid("forest"), NoExist);

    Lua("DLCMgr.ClearAllDLC() assert(DLCCore.localDLCVer == nil)");
    EXPECT_THAT(ListFiles(Installed("patch")), ElementsAre("package/scripts.fpk", "patch_ver.txt"));
}

// Sea is not installed and so counts as version 1; the list leads to 4. Steps build on one
// another, while a whole file replaces the steps up to its version. An item starts with file, size
// and version, and its fifth field is the resource version it needs.
TEST_F(ContentPacks, ThePathTakesTheFewestBytesThatThisClientMayTake) {
    const auto path = [](std::vector<DLCListItem> steps, std::vector<DLCListItem> wholes) {
        std::string files;
        for (const auto& item : DLCCore::GetNeedPatchList("sea", {4, steps, wholes})) files += item.file;
        return files;
    };
    const DLCListItem a{"a", 10, 2}, b{"b", 10, 3}, c{"c", 10, 4};
    EXPECT_EQ(path({c, b, {"x", 1, 1}, a, {"y", 1, 5}}, {}), "abc");
    // B and c would cost 1 + 10 = 11 bytes against 20, yet B is not taken, for no step leads to
    // its version 3.
    EXPECT_EQ(path({a, c}, {{"B", 1, 3}}), "ac");
    // B's 20 bytes equal a and b together, and the tie goes to the whole file; C's 31 exceed the
    // 30 of B plus c. At 21 bytes, below, B loses to the steps.
    EXPECT_EQ(path({a, b, c}, {{"B", 20, 3}, {"C", 31, 4}}), "Bc");
    EXPECT_EQ(path({a, b, c}, {{"B", 21, 3}}), "abc");
    // b needs 45506, one more than this client's 45505, so the path ends before it. C is not taken
    // either, though it costs one byte and names no such need.
    EXPECT_EQ(path({a, {"b", 10, 3, "", 45506}, c}, {{"C", 1, 4}}), "a");
}

TEST_F(ContentPacks, EachFailureHasItsOutcomeAndKeepsWhatWasApplied) {
    struct Case {
        std::string pack;
        std::function<void(const std::string& pack)> arrange;
        std::string outcome;
        // Version held after the failure: 1 when nothing was applied, 2 when the second version
        // went in before the third failed.
        int reached = 1;
    };
    const auto list = [&](const char* body) {
        return [this, body](auto& pack) { server.Serve(Url(pack, "dlc_patch.json"), {.body = body}); };
    };
    const auto third = [&](kiln::test::HttpReply reply) {
        return [this, reply](auto& pack) { server.Serve(Url(pack, "patches/3.zip"), reply); };
    };
    // Settings made by a case stay for those after it, so h and i come last. With i before h, h
    // would run with little disk and no network, the very state in which i now reports
    // NetworkNotReachable.
    const Case cases[] = {
        {"a", list(""), "DownloadFail"},
        {"b", list(R"({"ver": 3})"), "Error"},
        {"c", list(R"({"ver": 2, "patch_list": [{"v": 2, "ls": [], "size": []}]})"), "Error"},
        {"d", third({.body = "an error page", .status = 404}), "DownloadFail", 2},
        {"e", third({.body = std::string(2000, '?')}), "MD5Fail", 2},
        {"f", [&](auto& pack) { ServePack(pack, "no archive"); }, "ApplyFail", 2},
        {"g", [&](auto& pack) { ServePack(pack, {}, "../../ver.txt"); }, "Error", 2},
        {"..", [](auto&) {}, "Error"},
        {"h", [](auto&) { Settings::Set("device.freeDiskMegabytes", 199); }, "DiskFreeNotEnough"},
        {"i", [](auto&) { Settings::Set("device.reachability", "NotReachable"); }, "NetworkNotReachable"},
    };
    for (const Case& each : cases) {
        ServePack(each.pack);
        each.arrange(each.pack);
        EXPECT_EQ(Get(each.pack), each.pack + " false " + each.outcome);
        EXPECT_EQ(DLCCore::GetCurVer(each.pack), each.reached) << each.pack;
    }
    EXPECT_THAT(backup.Requests(Url("d", "patches/3.zip")), SizeIs(3));
    EXPECT_FALSE(DirectoryExists(Installed("DLCTemp/e")));
    EXPECT_EQ(ReadFile(Installed("ver.txt")), "44674");
    TakeErrors();
}

TEST_F(ContentPacks, ABrokenOrStalledTransferGoesOnAtTheBackupServer) {
    // The order matters: forest goes on at the backup server after the 300 bytes it has, then
    // resuming is switched off at the end of the pass, so sea's request carries no range and
    // fetches the file from its start.
    for (const auto& [pack, range] : {std::pair{"forest", "bytes=300-"}, {"sea", ""}}) {
        SCOPED_TRACE(pack);
        const std::string second = Url(pack, "patches/2.zip");
        const std::string third = Url(pack, "patches/3.zip");
        server.Serve(second, {.body = FileOf(pack, 2), .breaksAfter = 300});
        backup.Serve(second, {.body = FileOf(pack, 2)});
        server.Serve(third, {.hangs = true});
        backup.Serve(third, {.body = FileOf(pack, 3)});
        Lua(Format("Get(DLCMgr, '{0}')", pack));
        Stall(server, third, 1);
        EXPECT_THAT(Heard(1), ElementsAre(Format("{0} true Succeed", pack)));
        EXPECT_EQ(backup.Requests(second).at(0).Header("range"), range);
        EXPECT_EQ(DLCCore::CheckValid(pack), Valid);
        Lua("DLCMgr.UseBreakPointTransfer(false)");
    }
}

TEST_F(ContentPacks, RequestsForOnePackJoinAndEachHearsItsOwnAnswer) {
    // The size is heard first although it was asked for second, because it needs the list alone.
    // Both downloads share one transfer of 2.zip, though they came through different interfaces.
    Lua("Get(DLCMgr, 'forest') Size(DLCMgr, 'forest') Get(DLCCore, 'forest')");
    EXPECT_THAT(Heard(3), ElementsAre(Format("forest {0} Succeed", 2 * FileOf("forest", 2).size()),
                                      "forest true Succeed", "forest true Succeed"));
    EXPECT_THAT(server.Requests(Url("forest", "dlc_patch.json")), SizeIs(1));
    EXPECT_THAT(server.Requests(Url("forest", "patches/2.zip")), SizeIs(1));

    Lua("Size(DLCCore, 'sea') Get(DLCCore, 'sea')");
    EXPECT_THAT(Heard(2), ElementsAre(Format("sea {0} Succeed", 2 * FileOf("sea", 2).size()), "sea true Succeed"));
}

TEST_F(ContentPacks, AFileShortOfItsListedSizeByLessThan100BytesIsJudgedByItsDigest) {
    for (const auto& [pack, missing, outcome] :
         {std::tuple{"desert", 99, "true Succeed"}, {"sea", 100, "false DownloadFail"}}) {
        // The digest is right in both cases, so the listed size alone decides: 99 bytes too many
        // pass, 100 count as a failed download.
        const std::string bytes = FileOf(pack, 2);
        server.Serve(Url(pack, "patches/2.zip"), {.body = bytes});
        server.Serve(
            Url(pack, "dlc_patch.json"),
            {.body = Format(R"({{"ver": 2, "patch_list": [{{"v": 2, "ls": ["2.zip"], "size": [{0}], "md5": "{1}"}}]}})",
                            bytes.size() + missing, Md5Hex(bytes))});
        EXPECT_EQ(Get(pack), Format("{0} {1}", pack, outcome));
    }
}

TEST_F(ContentPacks, TheScriptsFloorOfFreeDiskAlsoBoundsHowFarAFileMayGrow) {
    // At the default floor even 199 megabytes end in DiskFreeNotEnough, so with one megabyte free
    // the download would not begin. The listed size is small, which leaves this one megabyte as
    // the bound that the two arriving megabytes break.
    Lua("DLCMgr.PATCH_MIN_FREEDISK = 1");
    Settings::Set("device.freeDiskMegabytes", 1);
    // It hangs past the room, where only the overrun can end it.
    zidare->DownloadFileTimeout = 1e6f;
    server.Serve(Url("desert", "patches/2.zip"),
                 {.body = std::string(3 * kMegabyte, '?'), .stallsAfter = 2 * kMegabyte});
    EXPECT_EQ(Get("desert"), "desert false DownloadFail");
    EXPECT_EQ(DLCCore::GetCurVer("desert"), 1);
    EXPECT_FALSE(FileExists(Installed("DLCTemp/desert/2.zip")));
}

TEST_F(ContentPacks, AnAbandonedTaskMakesRoomAndStopsOnlyItsOwnDownload) {
    zidare->DownloadFileTimeout = 1e6f;
    for (const char* const pack : {"forest", "desert"}) {
        server.Serve(Url(pack, "patches/2.zip"), {.body = FileOf(pack, 2), .hangs = true});
    }
    // The first request goes straight to DLCCore and is not given up with the others. Those of
    // DLCMgr for forest and desert take the room there is, and sea has to wait.
    Lua(R"(Get(DLCCore, 'forest')
           DLCMgr.MAX_WAIT_TASK_TIME = 100
           Get(DLCMgr, 'forest') Get(DLCMgr, 'desert') Get(DLCMgr, 'sea'))");
    ASSERT_TRUE(StepUntil([&] { return !server.Requests(Url("desert", "patches/2.zip")).empty(); }));
    EXPECT_THAT(server.Requests(Url("sea", "dlc_patch.json")), IsEmpty());

    // 101 exceeds the limit of 100: both hanging tasks report Error, which lets sea start.
    // Forest's transfer goes on because the DLCCore request still wants it, while desert's has no
    // one left and stays at version 1.
    Step(1, 101);
    EXPECT_THAT(Heard(3), UnorderedElementsAre("forest false Error", "desert false Error", "sea true Succeed"));
    server.Resume();
    EXPECT_THAT(Heard(1), Contains("forest true Succeed"));
    EXPECT_EQ(DLCCore::GetCurVer("desert"), 1);
    TakeErrors();
    EXPECT_EQ(Get("desert"), "desert true Succeed") << "its lock has expired";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DLC_Request_State")));
}

TEST_F(ContentPacks, CallbacksMayThrowOrStartTheNextDownload) {
    server.Serve(Url("forest", "patches/3.zip"), {.status = 500});
    SetGlobal("Mend", Action([&] { ServePack("forest"); }));
    // With one task at a time, sea waits behind forest. Forest's first download fails on the 500,
    // and its last callback mends the server and asks for the same pack again before it throws.
    // That request must not join the one just ending, whose answer is a failure, and it is heard
    // before sea.
    Lua(R"(DLCMgr.MAX_TASK_NUM = 1
           DLCMgr.Download('forest', function() error('begin') end, nil, function()
               Mend()
               DLCMgr.Download('forest', function() end, nil, function(ok) heard[#heard + 1] = tostring(ok) end)
               error('end')
           end)
           Get(DLCMgr, 'sea'))");
    EXPECT_THAT(Heard(2), ElementsAre("true", "sea true Succeed"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("begin"), HasSubstr("end")));
}

using WholePackage = LauncherTest;

TEST_F(WholePackage, EveryPackIsValidAndNothingIsFetched) {
    WriteFile(Packaged("dlc_ver.json"), "WholePackage");
    WriteFile(Installed("patch/assetbundles/dlc/forest/bundle"), "an earlier build's");
    Start();
    Lua(R"(assert(not DLCMgr.IsDLCPackage() and DLCMgr.CheckValid('any') == DLC_CheckValid_Result.Valid)
           DLCMgr.Download('any', error, error, error))");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[DLCMgr.Download]")));
    EXPECT_THAT(ListFiles(Installed("patch")), ElementsAre("package/scripts.fpk", "patch_ver.txt"));
}

}  // namespace
}  // namespace zib::test

namespace zib::test {
namespace {

TEST_F(ContentPacks, AQueueThatIsGoneHearsNothingFromItsTasks) {
    using Queue = DLCTask<float, DLC_GetSize_Result>;
    const auto stalls = [](const Queue::Data&) { return kiln::RoutineHandle(); };
    Lua("DLCMgr.MAX_WAIT_TASK_TIME = 100");
    std::vector<DLC_GetSize_Result> heard;
    for (const bool isKept : {true, false}) {
        // The routine gives an empty handle and no answer, so a task ends only by passing its wait
        // limit. A listener then hears the last two constructor arguments, hence Succeed in
        // `heard`, but only in the pass that keeps its queue.
        auto queue = kiln::Make<Queue>(DLC_Task_Type::DLC_GetSize, +stalls, 0.0f, DLC_GetSize_Result::Succeed);
        queue->Enqueue("forest", [&](float, DLC_GetSize_Result result) { heard.push_back(result); });
        if (!isKept) queue = nullptr;
        Step(1, 101);
    }
    EXPECT_THAT(heard, ElementsAre(DLC_GetSize_Result::Succeed));
    TakeErrors();
}

}  // namespace
}  // namespace zib::test
