#include <csignal>

#include <sys/resource.h>

#include "core/config/build_config.h"
#include "core/config/data_paths.h"
#include "core/log/crash_reporting.h"
#include "core/log/debugger.h"
#include "core/log/log_handler.h"
#include "core/slots.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/base/thread.h"
#include "platform/device/application.h"
#include "platform/reflect/json.h"
#include "support/core/core.h"

namespace zib {
namespace {

using namespace kiln;
using testing::_;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::SizeIs;
using testing::StartsWith;

constexpr uint64_t kMiB = 1 << 20;

using Logger = test::CoreTest;

TEST_F(Logger, TheLevelHoldsForScriptsAndForTheEngineAlike) {
    Debugger::Init();
    Env();
    const std::pair<Debugger::LOG_LEVEL, std::string_view> cases[] = {
        {Debugger::INFO, "i1 w e2 x I W a3 E X"},
        {Debugger::WARN, "w e2 x W a3 E X"},
        {Debugger::ERROR, "e2 x a3 E X"},
        {Debugger::EXCEPTION, "x X"},
        {Debugger::OFF, ""},
    };
    for (const auto& [level, expected] : cases) {
        Debugger::SetLogLevel(level);
        const size_t before = Logged().size();
        Lua(R"(Debugger.LogFormat("i{0}", 1)
               Debugger.LogWarning("w")
               Debugger.LogErrorFormat(MainThreadTask.Inst, "e{1}", 1, 2)
               Debugger.LogException("x"))");
        Log::Info("I");
        Log::Warning("W");
        Lua("MessageLogHandler.Instance:LogFormat(LogType.Assert, nil, 'a{0}', 3)");
        Log::Error("E");
        Log::Exception(Error("X"));
        const std::vector<std::string> lines = Logged();
        EXPECT_EQ(Join(std::span(lines).subspan(before), " "), expected);
    }
    TakeErrors();
}

TEST_F(Logger, RemembersTheLatestTexts) {
    Lua(R"(
        for i = 1, 149 do Debugger.Log(i) end
        Debugger.LogFormat("as {0} written", "it was")
        local texts = Debugger.GetLogContext()
        assert(select(2, texts:gsub("\n", "")) == 99 and texts:find("^52\n53\n") and texts:find("149\nas {0} written\n$"))
        Debugger.Clear()
        Debugger.EnableLog = false
        assert(Debugger.curLevel == Debugger.LOG_LEVEL.WARN)
        Debugger.Log("dropped")
        Debugger.LogWarning("{braces}")
        assert(Debugger.GetLogContext() == "{braces}\n")
    )");
}

TEST_F(Logger, OnlyTheMainThreadsLinesCarryTheSeconds) {
    GameChannelConfig::ProfileMode = "1";
    Step(1, 12.5f);
    Debugger::Log("main");
    std::thread([] { Debugger::Log("other"); }).join();
    EXPECT_EQ(Debugger::GetLogContext(), "12.5 | main\nother\n");
}

class LogMirror : public test::CoreTest {
protected:
    LogMirror() {
        // The worker's reports reach the analytics on the main thread.
        Slots::LogGameBI.Fill([](const std::string& name, const Table& fields) {
            EXPECT_TRUE(IsMainThread()) << name;
            Slots::CustomEventForBI(name, ToJson(fields));
        });
    }

    void Start() {
        Slots::IsEntryObjectAwake = true;
        m_Object = Spawn(R"({"components": [{"type": "CrashSdkReporter"}, {"type": "LogHandler"}]})");
    }

    /// Logs the text that many seconds from now.
    void LogLater(float seconds, std::string_view text) {
        Step(1, seconds);
        Log::Info(text);
        FinishBackgroundWork();
    }

    /// Takes no room on the disk.
    static void GrowTo(const std::string& path, uint64_t size) {
        FileWriter(path, FileWriter::Mode::Append);
        std::filesystem::resize_file(path, size);
    }

    const std::string m_Directory = DataPaths::BasePersistentDataPath() + "/Log";
    Handle<GameObject> m_Object;
};

TEST_F(LogMirror, WritesEntriesAndForwardsFailures) {
    Start();
    std::string longText;
    for (int i = 0; i < 9000; ++i) longText += "牌";
    Log::Info(longText);
    Log::Write(LogType::Assert, "asserted");
    Log::Exception(Error("thrown\nstack traceback: here"));
    Lua("Debugger.CrashReportEnabled = false Debugger.Clear() Debugger.LogError('private')");
    FinishBackgroundWork();
    TakeErrors();

    const std::string path = LogHandler::logFilePath();
    EXPECT_EQ(path, Format("{0}/runtime_log_{1:yyyyMMddHHmm}_1.txt", m_Directory, DateTime::Local()));
    EXPECT_THAT(ReadFile(path), StartsWith(kByteOrderMark));
    EXPECT_THAT(LogHandler::Inst->ReadAllLog(),
                ElementsAre(EndsWith(":05.006  Start Log"), longText.substr(0, 8190 * 3), "asserted", "thrown",
                            "stack traceback: here", _, _, "private", "", "Flush"));
    const Value report = ParseJson(ReadFile(Application::InternalPath() + "/crash_reports.jsonl"));
    EXPECT_EQ(report["message"], "thrown\nstack traceback: here");
    EXPECT_EQ(report["version"], "44674");
}

TEST_F(LogMirror, NeverWritesOverAnEarlierFile) {
    Start();
    LogLater(0, "first run");
    const std::string first = LogHandler::logFilePath();
    DestroyImmediate(m_Object);
    LogLater(0, "unheard");
    Start();
    EXPECT_THAT(LogHandler::logFilePath(), EndsWith("_2.txt"));
    EXPECT_THAT(ReadFile(first), EndsWith("first run\n"));
}

TEST_F(LogMirror, AFullFileIsFollowedByANewOne) {
    Start();
    LogLater(0, "size checked");
    GrowTo(LogHandler::logFilePath(), 50 * kMiB);
    LogLater(14, "not checked again yet");
    EXPECT_THAT(LogHandler::logFilePath(), EndsWith("_1.txt"));
    LogLater(1, "checked");
    EXPECT_THAT(LogHandler::logFilePath(), EndsWith("_2.txt"));
    EXPECT_THAT(ReadFile(LogHandler::logFilePath()), EndsWith("  Continue Log\nchecked\n"));
}

TEST_F(LogMirror, AMissingFileIsMadeAgainButNotOften) {
    Start();
    const std::string path = LogHandler::logFilePath();
    RemoveTree(m_Directory);
    LogLater(0, "kept");
    EXPECT_THAT(ReadFile(path), EndsWith("  Continue Log\nkept\n"));

    RemoveTree(m_Directory);
    LogLater(298, "dropped");
    EXPECT_FALSE(FileExists(path));
    WriteFile(m_Directory, "a file is in the way");
    LogLater(3, "dropped too");

    std::vector<std::string> events;
    for (const Value& body : Sent("log_file_create")) {
        EXPECT_EQ(body["file_path"], path);
        events.push_back(Format("{0}:{1}", body["type"], body["fail_detail"]));
    }
    EXPECT_THAT(events, ElementsAre("2:", "2:", StartsWith("1:cannot create")));
}

TEST_F(LogMirror, AFullDiskIsReportedOnceAndPastTheMirror) {
    Start();
    GrowTo(LogHandler::logFilePath(), kMiB);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kMiB, kMiB};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) LogLater(0, "lost");
    EXPECT_THAT(Split(testing::internal::GetCapturedStderr(), "cannot write"), SizeIs(2));
}

TEST_F(LogMirror, ACrowdedDirectoryLosesSomeTextFiles) {
    GrowTo(m_Directory + "/dump.bin", 100 * kMiB);
    for (const char* name : {"/a.txt", "/b.txt", "/c.txt"}) GrowTo(m_Directory + name, 70 * kMiB);
    LogFiles(m_Directory, {}).TrimDirectory(/*isDevelopMode=*/true);
    EXPECT_THAT(ListFiles(m_Directory), SizeIs(4));
    Start();
    EXPECT_THAT(ListFiles(m_Directory), ElementsAre(MatchesRegex("[abc].txt"), "dump.bin", StartsWith("runtime_log")));
}

TEST_F(LogMirror, AnUnhandledExceptionIsRecorded) {
    Spawn(R"({"components": [{"type": "CrashReportInit"}]})");
    Step();
    const auto die = [] {
        try {
            throw Error("nobody caught this");
        } catch (...) {
            std::terminate();
        }
    };
    EXPECT_DEATH(die(), "nobody caught this");
    EXPECT_THAT(ReadFile(Application::InternalPath() + "/crash_reports.jsonl"), HasSubstr("nobody caught this"));
}

}  // namespace
}  // namespace zib
