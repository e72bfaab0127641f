/*
 * Lets any number of callers share one size query and one download for each pack. The first caller
 * takes the lock of that kind and starts a routine; callers that come while it is held only add
 * their listeners. ServeSize fetches the pack's list unless the cached one will do, and
 * ServeDownload goes through the same request when it lacks the list, then hands the needed files
 * to a DLCPackRun. Each routine gives back its lock before it invokes the signal that reports the
 * end. All of this state sits in a Pack, which is never destroyed, so routines and callbacks can
 * hold plain pointers to it.
 */
#include "launcher/content_packs/dlc_requests.h"

#include "launcher/content_packs/dlc_files.h"
#include "launcher/content_packs/dlc_pack_run.h"
#include "launcher/content_packs/dlc_settings.h"
#include "launcher/content_packs/dlc_versions.h"
#include "launcher/zidare.h"
#include "platform/base/files.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/signal.h"
#include "platform/device/system_info.h"
#include "platform/web/transfer.h"

namespace zib {
namespace {

using kiln::Log;
using kiln::Routine;
using kiln::RoutineHandle;

// Used only to tell the two kinds apart in the log; what a request does depends on the routine
// given to Start.
enum class DLC_Request_Type { Get_Size, Download };
KILN_ENUM(DLC_Request_Type, Get_Size, Download);
KILN_ENUM_SUMMARY(DLC_Request_Type, "The kinds of request about a content pack.",
                  "Get_Size: Asks how many bytes a pack still needs downloaded.",
                  "Download: Downloads and applies what a pack still needs.");

/// One kind of request for one pack: its lock, and the routine that serves it.
class DLC_Request_State {
public:
    DLC_Request_State(std::string dlcName, DLC_Request_Type type) : m_DlcName(std::move(dlcName)), m_Type(type) {}

    // More than a question: it drops a lock that has been held too long. With a limit of 60, a
    // lock taken at 100 still holds at 160 and is dropped by the first call after that. The old
    // routine is not stopped here but by the next Start.
    bool IsLocking() {
        if (m_Doing && kiln::Time::Real() > m_StartTime + DLCSettings::MAX_WAIT_TASK_TIME) {
            Log::Error("DLC_Request_State任务超时未结束，需要查下原因");
            m_Doing = false;
        }
        return m_Doing;
    }

    /// Takes the lock, which the routine gives back before it reports.
    RoutineHandle Start(const Routine& routine) {
        Log::Info("dlc=== _LockRequest 加锁: {0} {1}", m_DlcName, m_Type);
        // Set before the routine starts, because a routine that finishes at once calls Unlock from
        // within StartRoutine; set afterwards, the lock would stay shut.
        m_Doing = true;
        m_StartTime = kiln::Time::Real();
        // Ends a routine whose lock ran out, which would otherwise go on to invoke the same
        // signals as the new one.
        Stop();
        // Noted before it runs: it may report at once, to a callback that starts the next request.
        m_Routine = RoutineHandle(routine.State());
        return Zidare::Inst->StartRoutine(routine);
    }

    void Unlock() {
        Log::Info("dlc=== _LockRequest 解锁: {0} {1}", m_DlcName, m_Type);
        m_Doing = false;
    }

    // The member is emptied before the stop, so code that runs during it finds no routine here.
    // Before the first request the handle is empty, and Start still comes through here.
    void Stop() { std::exchange(m_Routine, {}).Stop(); }

private:
    const std::string m_DlcName;
    const DLC_Request_Type m_Type;
    bool m_Doing = false;
    double m_StartTime = 0;
    RoutineHandle m_Routine;
};

/// What all callers of one pack share. It lives as long as the process.
struct Pack {
    explicit Pack(const std::string& dlcName)
        : name(dlcName),
          getsizeState(dlcName, DLC_Request_Type::Get_Size),
          downloadState(dlcName, DLC_Request_Type::Download) {}

    const std::string name;
    // Two locks, not one: a download holds its own while it waits for the size request to bring
    // the list.
    DLC_Request_State getsizeState;
    DLC_Request_State downloadState;
    // Filled only by TakeList and kept afterwards, so later requests can do without the network.
    std::optional<DLCListConfig> cacheDLCJson;
    /// False while only a download waits for the size request, which then wants nothing but the list.
    bool isSizeWanted = false;

    kiln::Signal<float, DLC_GetSize_Result> getSizeCb;
    kiln::Signal<> downloadBeginCb;
    kiln::Signal<DLC_Downloading_Info> downloadingCb;
    kiln::Signal<bool, DLC_Download_Detail> downloadEndCb;
};

Pack& PackNamed(const std::string& dlcName) {
    // A std::map does not move its elements when others are added, so the Pack pointers held by
    // running routines stay valid. The second dlcName is the constructor's argument, used only
    // when the name is new.
    return kiln::Immortal<std::map<std::string, Pack>>().try_emplace(dlcName, dlcName).first->second;
}

/// What a listener throws is logged, and stops neither the request nor the other listeners.
template <class... Args>
void Listen(kiln::Signal<Args...>& signal, kiln::Callback<void(Args...)> listener, bool isJoining) {
    if (!listener) return;
    // A listener that opens a new round replaces those of the last round; one that joins is added
    // to them.
    if (!isJoining) signal.RemoveAllListeners();
    signal.AddListener([listener](Args... args) { kiln::Guarded([&] { listener(args...); }); });
}

/// Whether the list at hand reaches the version that is required.
bool CheckDLCJsonValid(const Pack& pack) {
    const int32_t required = DLCVersions::GetRequireDLCVer(pack.name);
    // With 5 required, a cached list of version 6 will do and one of version 4 is fetched again.
    // When no version is required, the cached list does not count and a fresh one is fetched.
    return required > 0 && pack.cacheDLCJson && pack.cacheDLCJson->ver >= required;
}

/// Leaves `text` empty after a failure.
Routine Project_DownloadCfgFile(std::string url, std::string backUpUrl, std::string* text) {
    // The callbacks refer to the parameters of this routine, which live in its frame until the
    // awaited download is over. A received but empty text counts as a failure, the same as none. A
    // timeout does not touch the text, so the caller must pass in an empty string.
    const auto onText = [&](bool, const std::optional<std::string>& received) {
        *text = received.value_or("");
        if (text->empty())
            return Log::Info("dlc===Project_DownloadCfgFile fail!!! \n {0} \n {1}", kiln::UrlForLog(url),
                             kiln::UrlForLog(backUpUrl));
        Log::Info("dlc===Project_DownloadCfgFile succeed. {0} \n {1} \n {2}", *text, kiln::UrlForLog(url),
                  kiln::UrlForLog(backUpUrl));
    };
    const auto onTimeout = [&] {
        Log::Info("dlc===Project_DownloadCfgFile Timeout!!! \n {0} \n {1}", kiln::UrlForLog(url),
                  kiln::UrlForLog(backUpUrl));
    };
    Zidare& zidare = *Zidare::Inst;
    co_await zidare.DownloadTextFileCoroutineInner(url, backUpUrl, onText, zidare.DownloadFileTimeout, onTimeout);
}

DLC_DownLoadJson_Result TakeList(Pack& pack, const std::string& text) {
    if (text.empty()) {
        Log::Info("dlc===_DownloadDLCJsonFile download failed!!! {0}", pack.name);
        return DLC_DownLoadJson_Result::DownloadFail;
    }
    try {
        // Parse throws before the assignment takes place, so an unreadable text leaves the earlier
        // list in the cache.
        pack.cacheDLCJson = DLCListConfig::Parse(text);
    } catch (const std::exception& error) {
        Log::Error("dlc===_DownloadDLCJsonFile decode error!!! {0}\n{1}", pack.name, error);
        return DLC_DownLoadJson_Result::Error;
    }
    Log::Info("dlc===_DownloadDLCJsonFile succeed!!! {0}", pack.name);
    return DLC_DownLoadJson_Result::Succeed;
}

Routine DownloadDLCJsonFile(Pack* pack, DLC_DownLoadJson_Result* result) {
    constexpr const char* kList = "dlc_patch.json";
    Log::Info("dlc===_DownloadDLCJsonFile start download...{0}", pack->name);
    // The name becomes part of both addresses and, later, of the pack's folder. The cache is
    // filled only beyond this test, so a refused name does not get as far as a DLCPackRun.
    if (!kiln::IsPlainName(pack->name)) {
        Log::Error("dlc===\"{0}\" cannot be the name of a pack", pack->name);
        *result = DLC_DownLoadJson_Result::Error;
    } else if (kiln::SystemInfo::Reachability() == kiln::NetworkReachability::NotReachable) {
        Log::Info("dlc===_DownloadDLCJsonFile no network!!! {0}", pack->name);
        *result = DLC_DownLoadJson_Result::NetworkNotReachable;
    } else {
        std::string text;
        co_await Project_DownloadCfgFile(DLCFiles::GetDLCPlatformUrl(pack->name, kList),
                                         DLCFiles::GetBackupDLCPlatformUrl(pack->name, kList), &text);
        *result = TakeList(*pack, text);
    }
}

// The cached list must be present; ServeSize calls this only after finding or fetching it. A float
// keeps about seven digits, so large sums are rounded: 16777217 bytes come out as 16777216.
float SizeOfPath(const Pack& pack) {
    float bytes = 0;
    for (const DLCListItem& item : DLCVersions::GetNeedPatchList(pack.name, *pack.cacheDLCJson)) {
        bytes += static_cast<float>(item.size);
    }
    Log::Info("dlc===GetDownloadSize {0} succeed. {1}", pack.name, bytes);
    return bytes;
}

Routine ServeSize(Pack* pack) {
    // Starts as Succeed so that a usable cached list skips the download and counts as fetched.
    auto fetched = DLC_DownLoadJson_Result::Succeed;
    if (!CheckDLCJsonValid(*pack)) {
        co_await DownloadDLCJsonFile(pack, &fetched);
        const bool isFetched = fetched == DLC_DownLoadJson_Result::Succeed;
        Log::Info(isFetched ? "dlc===GetDownloadSize {0} succeed." : "dlc===GetDownloadSize {0} failed: {1}.",
                  pack->name, fetched);
    }
    // Works only while both enums list the same outcomes in the same order.
    const auto result = static_cast<DLC_GetSize_Result>(fetched);
    // isSizeWanted is read after the download, so a caller who asked for the size while the list
    // was on its way gets it too.
    const float bytes = result == DLC_GetSize_Result::Succeed && pack->isSizeWanted ? SizeOfPath(*pack) : 0;
    // Unlocked first, so a listener that asks again opens a new round instead of joining the one
    // that is just ending.
    pack->getsizeState.Unlock();
    pack->getSizeCb.Invoke(bytes, result);
}

RoutineHandle RequestSize(Pack& pack, DLCSizeCallback cb, bool noCalSize) {
    const bool isJoining = pack.getsizeState.IsLocking();
    // Listen returns early for an empty callback and removes nothing then, so the last round's
    // listeners are cleared here.
    if (!isJoining) pack.getSizeCb.RemoveAllListeners();
    Listen(pack.getSizeCb, std::move(cb), isJoining);
    // Once wanted, the size stays wanted for the round. A download opens it with false, a size
    // caller who joins makes it true, and a further download leaves it true. A new round forgets
    // the old value. This has to be settled before Start, since the routine may run to its end
    // there.
    pack.isSizeWanted = !noCalSize || (isJoining && pack.isSizeWanted);
    if (!isJoining) return pack.getsizeState.Start(ServeSize(&pack));
    Log::Info("dlc===GetDownloadSize {0}===重复下载", pack.name);
    return {};
}

/// Nothing when the list has arrived.
std::optional<DLC_Download_Detail> FailureOfList(const std::string& dlcName, DLC_GetSize_Result result) {
    switch (result) {
        case DLC_GetSize_Result::Succeed: Log::Info("dlc===下载Json成功 {0}", dlcName); return std::nullopt;
        case DLC_GetSize_Result::NetworkNotReachable:
            Log::Info("dlc===下载Json没有网络 {0}", dlcName);
            return DLC_Download_Detail::NetworkNotReachable;
        case DLC_GetSize_Result::DownloadFail:
            Log::Info("dlc===配置文件下载失败 {0}", dlcName);
            return DLC_Download_Detail::DownloadFail;
        default: Log::Error("dlc===下载Json出现异常 {0}", dlcName); return DLC_Download_Detail::Error;
    }
}

// The cached list must be present. On a normal return the outcome is set, whether or not there
// were files to fetch.
Routine DownloadDLCFiles(Pack* pack, std::optional<DLC_Download_Detail>* outcome) {
    std::vector<DLCListItem> files = DLCVersions::GetNeedPatchList(pack->name, *pack->cacheDLCJson);
    if (files.empty()) {
        Log::Info("dlc===当前版本已经是最新");
        *outcome = DLC_Download_Detail::Newest;
        co_return;
    }
    Log::Info("dlc===真正下载");
    // The run lives in this routine's frame, so it outlasts the inner routine that is awaited
    // below.
    DLCPackRun run(pack->name, std::move(files));
    // The callbacks pass through the pack's signals, so they are set even if no caller listens, as
    // DLCPackRun requires, and reach callers who join while it runs.
    run.downloadBegin = [pack] { pack->downloadBeginCb.Invoke(); };
    run.downloading = [pack](DLC_Downloading_Info info) { pack->downloadingCb.Invoke(info); };
    co_await run.Run();
    *outcome = run.Outcome();
}

Routine ServeDownload(Pack* pack) {
    std::optional<DLC_Download_Detail> outcome;
    if (!CheckDLCJsonValid(*pack)) {
        // The size request keeps its listener, also after this routine has been stopped.
        const auto answer = std::make_shared<std::optional<DLC_GetSize_Result>>();
        const auto onList = [answer](float, DLC_GetSize_Result result) { *answer = result; };
        // Joins a size request that is already running or starts one. It may answer before this
        // call returns, in which case the wait below is over at once.
        RequestSize(*pack, onList, true);
        co_await kiln::Until([&] { return answer->has_value(); });
        // The first star goes through the shared pointer, the second through the optional, which
        // the wait has made sure is filled.
        outcome = FailureOfList(pack->name, **answer);
    }
    if (!outcome) co_await DownloadDLCFiles(pack, &outcome);
    pack->downloadState.Unlock();
    // Newest counts as success as well: nothing was fetched because nothing was needed.
    pack->downloadEndCb.Invoke(outcome == DLC_Download_Detail::Succeed || outcome == DLC_Download_Detail::Newest,
                               *outcome);
}

}  // namespace

RoutineHandle DLCRequests::GetDownloadSize(const std::string& dlcName, DLCSizeCallback cb) {
    if (!DLCVersions::dlcSwitch()) {
        Log::Error("dlc===[DLCCore.GetDownloadSize] 未开启DLC！！！");
        return {};
    }
    Log::Info("dlc===*************************调用获取下载大小的接口： {0}**********************************", dlcName);
    if (DLCVersions::CheckValid(dlcName) == DLC_CheckValid_Result::Valid) {
        Log::Info("dlc===GetDownloadSize {0}===已经是最新版本了", dlcName);
        // The callback runs inside this call, before it returns, so the caller must be ready for
        // the answer by then. No Pack is made for this case.
        if (cb) cb(0, DLC_GetSize_Result::Succeed);
        return {};
    }
    return RequestSize(PackNamed(dlcName), std::move(cb), false);
}

// Returns a handle only to the caller whose request starts the routine. One that joins, or whose
// pack is already valid, gets an empty handle and learns the end from downloadEnd alone.
RoutineHandle DLCRequests::Download(const std::string& dlcName, kiln::Action downloadBegin,
                                    DLCProgressCallback downloading, DLCEndCallback downloadEnd) {
    if (!DLCVersions::dlcSwitch()) {
        Log::Error("dlc===[DLCCore.Download] 未开启DLC！！！");
        return {};
    }
    Log::Info("dlc===*************************调用下载接口： {0}**********************************", dlcName);
    if (DLCVersions::CheckValid(dlcName) == DLC_CheckValid_Result::Valid) {
        Log::Info("dlc===Download {0}===已经是最新版本了", dlcName);
        if (downloadEnd) downloadEnd(true, DLC_Download_Detail::Newest);
        return {};
    }
    Pack& pack = PackNamed(dlcName);
    // Asked once and used for all three listeners and the start, because the question itself can
    // drop an overdue lock and a second answer might differ.
    const bool isJoining = pack.downloadState.IsLocking();
    Listen(pack.downloadBeginCb, std::move(downloadBegin), isJoining);
    Listen(pack.downloadingCb, std::move(downloading), isJoining);
    Listen(pack.downloadEndCb, std::move(downloadEnd), isJoining);
    if (!isJoining) return pack.downloadState.Start(ServeDownload(&pack));
    Log::Info("dlc===Download {0}===重复下载", dlcName);
    return {};
}

void DLCRequests::StopDoingTask_getSize(const std::string& dlcName) {
    PackNamed(dlcName).getsizeState.Stop();
}

// Acts on the pack's download for everyone who joined it, not for one caller. A name not seen
// before gets a new Pack, which has no routine to stop.
void DLCRequests::StopDoingTask_download(const std::string& dlcName) {
    PackNamed(dlcName).downloadState.Stop();
}

}  // namespace zib
