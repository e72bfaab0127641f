/*
 * Runs the program as a process of its own and judges it from outside, by exit status, printed
 * output, log files and pixels of a screenshot. A test builds an Installation from a loader script
 * and other files, then either calls Run, which waits for the end, or Start, which leaves the
 * process running so that the test can signal it or talk to it over a socket. Runs of one
 * Installation share its data directory, so a second run can prove what the first one saved. One
 * test near the end drives a Core directly instead.
 */
#include "support/program/program.h"

#include <csignal>

#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "support/core/core.h"
#include "support/net/game_server.h"
#include "support/pixels/pixels.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

/// A game whose loader runs `setUp`, and is done at once.
Installation::Files Game(std::string_view setUp) {
    return {{"lua/Loader.lua", Format("local app = AppMain.Instance\n{0}\nreturn function() return true end", setUp)}};
}

// Joins the log files of all runs of the installation so far, so a text found here may stem from
// an earlier run unless it carries something that tells the runs apart.
std::string LogFilesOf(const Installation& app) {
    std::string text;
    for (const std::string& name : ListFiles(app.Data() + "/Log")) text += ReadFile(app.Data() + "/Log/" + name);
    return text;
}

/// Signals the run once it prints "spinning", and answers what it printed by the end of a quit in order.
std::string OutputOfASignalWhileSpinning(const Installation& app, int number) {
    Process process = app.Start();
    // Waiting for the word makes sure that the signal meets a script that is already running and
    // not the start-up.
    EXPECT_TRUE(process.WaitForOutput("spinning")) << process.Output();
    process.Signal(number);
    EXPECT_EQ(process.Wait(), 0) << process.Output();
    return process.Output();
}

TEST(Program, StartsFromThePackWithinSixtyFrames) {
    // The loader's function is called again until it answers true. On call 0 it returns no value
    // at all, which counts as not finished yet, whereas an explicit nil is refused, as a later
    // test shows. In the print, pcall is cut to its first result because more arguments follow,
    // hence the single "false".
    const Installation app({{"lua/UI.Main.lua", "return 'module'"}, {"lua/Loader.lua", R"(
        print(require "UI.Main", pcall(require, "Absent"), Application.targetFrameRate, GameUtil.APILevel)
        local first = Time.frameCount
        return function()
            local call = Time.frameCount - first
            print("call " .. call)
            if call > 0 then return call == 2 end
        end
    )"}});
    CreateDirectories(app.Data() + "/LOG_ENABLE");
    const std::string screenshot = app.Directory() / "shot.png";
    const auto [status, output] = app.Run({"--frames", "60", "--screenshot", screenshot});

    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, AllOf(HasSubstr("module\tfalse\t60\t34\n"), ContainsRegex("call 0.*call 1.*call 2"),
                              Not(HasSubstr("call 3")), Not(HasSubstr("[Error]")), Not(HasSubstr("[Exception]"))));
    // These entries stand on different lines. The `.*` runs across line ends, so the pattern
    // checks the order of the start-up steps and lets other entries stand between them.
    EXPECT_THAT(LogFilesOf(app), ContainsRegex("trunk,daily,44674.*=SurfaceZidare.*=RecordResUsageManager.Init"
                                               ".*=ResourceManager.Initialize.*=LoadLuaBegin"));
    EXPECT_THAT(ReadFile(screenshot), StartsWith("\x89PNG"));
}

TEST(Program, TheStartUpFunnelReachesThePlatformSdk) {
    // The loader waits until the SDK's worker has handed the first funnel step to the SDK.
    const Installation app({{"lua/Loader.lua", R"(
        local seen = 0
        return function()
            local count = AndroidUtility.GetStatic("kiln.sdk.StandIn", "count", "logGameBI")
            if count == seen then return false end
            seen = count
            local name = AndroidUtility.GetStatic("kiln.sdk.StandIn", "argument", "logGameBI", 0)
            print("sent " .. name .. " " .. AndroidUtility.GetStatic("kiln.sdk.StandIn", "argument", "logGameBI", 1))
            return name == "deviceload"
        end
    )"}});
    // If the step never came, the loader would go on answering false until the 120 frames were
    // used up, and the status would not be 0.
    const auto [status, output] = app.Run({"--frames", "120"});
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, ContainsRegex(R"(sent deviceload \{.*\})"));
}

TEST(Program, FailsWhenTheLoaderDoesNotFinish) {
    // The last two loaders end the program before start-up is done, by a quit and by destroying
    // the entry object. They raise no error, so their message is empty, which matches any output,
    // and only the closing line and the status are checked.
    const std::pair<const char*, const char*> cases[] = {
        {"error('at the top')", "at the top"},
        {"return 5", "not a function"},
        {"return function() error('in a call') end", "in a call"},
        {"return function() return nil end", "not a boolean"},
        {"return function() Application.Quit() return false end", ""},
        {"Object.Destroy(AppMain.Instance) return function() return false end", ""},
    };
    for (const auto& [loader, message] : cases) {
        const auto [status, output] = Installation({{"lua/Loader.lua", loader}}).Run({"--fixed-delta", "0.05"});
        EXPECT_EQ(status, 1) << loader;
        EXPECT_THAT(output, AllOf(HasSubstr(message), HasSubstr("zib: start-up did not finish"))) << loader;
    }
}

TEST(Program, AnErrorThatStopsStartUpEndsTheRunAndSaysWhatHappened) {
    Installation::Files misspelt = Installation::Sample();
    // The reference changes the sample's prefab inside the map. The path has to exist in the
    // sample, because operator[] would otherwise add an empty file and leave nothing to misspell.
    std::string& welcome = misspelt["Assets/Res/UI/Welcome.prefab"];
    welcome = ReplaceAll(welcome, "\"fontSize\"", "\"fontSzie\"");
    const std::pair<Installation::Files, const char*> cases[] = {
        {{{"lua/Loader.lua", "local x = 1\nerror('at the top')"}}, "Loader:2: at the top"},
        {misspelt, R"(Assets/Res/UI/Welcome.prefab: node "Welcome/Title": UIText: UIText has no field "fontSzie" )"
                   R"((did you mean "fontSize"?))"},
        // Lua's message, without its call stack, and only as far as where it looked first.
        {{{"lua/Loader.lua", "require 'Gmae'"}},
         "Loader:1: module 'Gmae' not found:\n\tno field package.preload['Gmae']\n\tno loader has 'Gmae'"},
    };
    for (const auto& [files, message] : cases) {
        // Without --frames: the run ends by itself, and there is no count to give.
        const auto [status, output] = Installation(files).Run({});
        EXPECT_EQ(status, 1) << output;
        // The leading line break and EndsWith together demand that this is the last thing printed
        // and that it starts a line of its own.
        EXPECT_THAT(output, testing::EndsWith(Format("\nzib: start-up did not finish: {0}\n", message)));
    }
}

TEST(Program, AStartUpThatStandsStillAfterAnErrorSaysWhatHoldsItUp) {
    constexpr Color32 kBox{0x24, 0x2D, 0x40};
    Installation::Files misspelt = Installation::Sample();
    std::string& welcome = misspelt["lua/Welcome.lua"];
    welcome = ReplaceAll(welcome, "UI/Welcome.prefab", "UI/Welcmoe.prefab");
    const Installation app(misspelt);
    const std::string screenshot = app.Directory() / "shot.png";
    const auto [status, output] = app.Run({"--frames", "100", "--fixed-delta", "0.05", "--screenshot", screenshot});
    EXPECT_EQ(status, 1);
    // Where the script asked for the window, rather than the bundle that the failure names.
    EXPECT_THAT(output, ContainsRegex("\nzib: start-up did not finish in 100 frames: Windows:[0-9]+: "
                                      "\"Assets/Res/UI/Welcmoe.prefab\" could not be loaded\n$"));
    // The screen is checked as well as the output: the last frame has to show the box's colour at
    // this point.
    EXPECT_THAT(kiln::test::Pixels::OfFile(screenshot).At(360, 500), kiln::test::IsColor(kBox));
}

TEST(Program, AMissingEnumerationMemberIsNilAndWarnedOfOnceInDevelopAndStrictRuns) {
    const auto install = [](std::string_view version) {
        Installation::Files files =
            Game("print(Ease.OutBonce, Ease.OutBonce, Ease.OutBounce ~= nil) Application.Quit()");
        // Doubled braces stand for single ones in the format, so the file reads {"build.version":
        // "44674"} for that version.
        files["streaming/settings.json"] = Format(R"({{"build.version": "{0}"}})", version);
        return Installation(files);
    };
    const std::string warning = "Loader:2: Ease has no member \"OutBonce\" (did you mean \"OutBounce\"";
    const Installation develop = install("DevelopmentBuild");
    const Installation publish = install("44674");
    CreateDirectories(publish.Data() + "/LOG_ENABLE");
    // The published build also has the LOG_ENABLE folder, and still gives no warning without
    // --strict, so the folder alone does not bring the warning out. The script asks for the
    // misspelt member twice, and all three runs have to answer nil both times.
    for (const auto& [app, options, warns] : {std::tuple(&develop, std::vector<std::string>{}, true),
                                              std::tuple(&publish, std::vector<std::string>{"--strict"}, true),
                                              std::tuple(&publish, std::vector<std::string>{}, false)}) {
        const std::string output = app->Run(options).output;
        EXPECT_THAT(output, HasSubstr("nil\tnil\ttrue\n"));
        const size_t first = output.find(warning);
        EXPECT_EQ(first != std::string::npos, warns) << output;
        // Looks for a second copy beyond the first. The guard matters: without a warning `first`
        // is npos, and first + 1 would wrap to 0 and search from the start.
        if (warns) EXPECT_EQ(output.find(warning, first + 1), std::string::npos) << "warned twice";
    }
}

TEST(Program, AFailedConnectToTheGameServerSaysWhereAndWhy) {
    const Installation app(Game(R"(
        SocketMgr.Inst:AsyncConnect("127.0.0.1", 1, function(layer)
            print("connected", layer)
            Application.Quit()
        end)
    )"));
    // The callback runs on failure too, with nil for the layer. A script can therefore count on
    // being called once the attempt is over, and this one needs it to reach its quit.
    EXPECT_THAT(app.Run({}).output, AllOf(HasSubstr("[Notice] Cannot connect to the game server at 127.0.0.1 port 1: "),
                                          HasSubstr("connected\tnil\n")));
}

TEST(Program, StrictRunsFailOnAnyLoggedError) {
    // Both ways for an error to reach the log are covered: one raised inside a timer's handler,
    // and one that a script logs itself. Each case logs exactly one, hence the "1 error" below.
    const std::pair<const char*, const char*> cases[] = {
        {"TickMgr.RegisterTick(function() error('in a handler') end, 10, EnumTickType.Once)", "in a handler"},
        {"Debugger.LogError('noted')", "noted"},
    };
    for (const auto& [setUp, message] : cases) {
        const Installation app(Game(setUp));
        // The same set-up passes without --strict, which shows that the error by itself neither
        // stops the program nor changes its status.
        const auto lenient = app.Run();
        EXPECT_EQ(lenient.status, 0) << lenient.output;
        const auto strict = app.Run({"--frames", "60", "--strict"});
        EXPECT_EQ(strict.status, 1);
        EXPECT_THAT(strict.output,
                    AllOf(HasSubstr(message), testing::EndsWith("\nzib: 1 error or exception was logged, "
                                                                "and --strict fails the run\n")));
    }
}

TEST(Program, DevelopBuildsShowScriptErrorsAfterStartUpUntilDismissed) {
    constexpr Color32 kPanel{0x8C, 0x1D, 0x2C};
    const auto install = [](std::string_view version) {
        return Installation({{"lua/Loader.lua", R"(
            Zidare.DoFadeZidareUI()
            TickMgr.RegisterTick(function() error("in a handler") end, 100, EnumTickType.Once)
            return function() return true end)"},
                             {"streaming/settings.json", Format(R"({{"build.version": "{0}"}})", version)}});
    };
    const Installation develop = install("DevelopmentBuild");
    // The press at frame 40 and the release at frame 42 come after the panel has appeared, as the
    // run that stops at frame 30 shows. By frame 60 the click has to have closed it.
    const std::string input = develop.Directory() / "close.json";
    WriteFile(input, R"([{"frame": 40, "type": "MouseDown", "position": [1240, 680]},
                         {"frame": 42, "type": "MouseUp", "position": [1240, 680]}])");
    // The options are taken by value because the lambda adds to them. It also demands status 0 of
    // every run, since a script error after start-up does not fail a run that is not strict.
    const auto panelAfter = [&](const Installation& app, std::vector<std::string> options) {
        const std::string screenshot = app.Directory() / "shot.png";
        options.insert(options.end(), {"--fixed-delta", "0.033", "--screenshot", screenshot});
        EXPECT_EQ(app.Run(options).status, 0);
        // Below the panel's text, beside its button.
        return testing::Value(kiln::test::Pixels::OfFile(screenshot).At(900, 660), kiln::test::IsColor(kPanel));
    };
    EXPECT_TRUE(panelAfter(develop, {"--frames", "30"}));
    EXPECT_FALSE(panelAfter(develop, {"--frames", "60", "--input", input}));
    EXPECT_FALSE(panelAfter(install("44674"), {"--frames", "30"}));
}

TEST(Program, SaysWhenItRunsWhatAnEarlierStartUnpacked) {
    const Installation app(Game("print('ran') Application.Quit()"));
    // The whole output is compared, so a first start may print nothing but the script's own line.
    // The second run finds the same data directory and puts exactly one notice before it.
    EXPECT_EQ(app.Run().output, "ran\n");
    EXPECT_THAT(app.Run().output, MatchesRegex("\\[Notice\\] Runs what an earlier start of build 45505 put into "
                                               "[^\n]*/patch and [^\n]*/internal/assets; [^\n]*\nran\n"));
}

TEST(Program, BothProgramsKnowTheirVersion) {
    // Neither program is given a package, so --version has to be answered before one is asked for.
    Process client({"--version"});
    Process packer = Process::OfPacker({"--version"});
    EXPECT_EQ(client.Wait(), 0);
    EXPECT_EQ(packer.Wait(), 0);
    EXPECT_THAT(client.Output(), MatchesRegex("zib [0-9.]+\n"));
    EXPECT_THAT(packer.Output(), MatchesRegex("zib-pack [0-9.]+\n"));
}

TEST(Program, RefusesABadCommandLineInOneLine) {
    const Installation app(Game(""));
    // An unknown option is named even when the package is absent too. February 30 has the form of
    // a date but is not in the calendar, and a --clock that is valid is still refused when no
    // --fixed-delta goes with it.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--package", app.Directory() / "absent"}, "absent\" is not a package"},
        {{}, "--package"},
        {{"--loud"}, "--loud"},
        {{"--package", app.Package(), "--loud"}, "--loud"},
        {{"--package", app.Package(), "--frames", "-3"}, "--frames"},
        {{"--package", app.Package(), "--fixed-delta", "nan"}, "--fixed-delta"},
        {{"--package", app.Package(), "--input", "absent.json"}, "absent.json"},
        {{"--package", app.Package(), "--screenshot", "shot.jpg"}, "shot.jpg does not end in .png"},
        {{"--package", app.Package(), "--fixed-delta", "0.1", "--clock", "2026-02-30T00:00:00Z"},
         "--clock: 2026-02-30T00:00:00Z is not a time"},
        {{"--package", app.Package(), "--clock", "2026-01-01T00:00:00Z"}, "--clock requires --fixed-delta"},
    };
    // The pair is copied because the loop appends to the arguments. --data and --headless are
    // added to every case, so that no refusal can come from leaving them out.
    for (auto [arguments, message] : cases) {
        arguments.insert(arguments.end(), {"--data", app.Data(), "--headless"});
        Process process(arguments);
        EXPECT_GT(process.Wait(), 0) << message;
        // MatchesRegex has to match the entire output, so this also rules out a second line.
        EXPECT_THAT(process.Output(), AllOf(MatchesRegex("zib: [^\n]*\n"), HasSubstr(message)));
    }
}

// A stepped run shows the same dates and count-downs on any machine.
TEST(Program, AFixedDeltaStepsRealTimeAndUtcFromTheMomentThatTheRunNames) {
    const Installation app(Game(R"(
        TickMgr.RegisterUpdateTick(function()
            if Time.frameCount % 50 ~= 0 then return end
            print(Time.frameCount, string.format("%.3f", Time.realTime), DateTime.UtcNow:ToString("HH:mm:ss.fff"),
                os.time())
        end, EnumTickType.Loop))"));
    const auto [status, output] =
        app.Run({"--fixed-delta", "0.02", "--frames", "100", "--clock", "2026-01-01T08:00:00+08:00"});
    EXPECT_EQ(status, 0) << output;
    // 50 frames of 0.02 s make 1.000 s, and 100 make 2.000 s. The clock's 08:00 at +08:00 is
    // midnight UTC, which is 1767225600 in Unix time, so os.time() gives that plus 1 and plus 2.
    EXPECT_THAT(output, HasSubstr("50\t1.000\t00:00:01.000\t1767225601\n100\t2.000\t00:00:02.000\t1767225602\n"));
}

TEST(Program, WithoutADisplayItSaysSoAndRunsOffScreen) {
    // The child inherits the environment. SDL tries the drivers in the order listed: x11 fails
    // without DISPLAY, and the offscreen driver takes over.
    setenv("SDL_VIDEODRIVER", "x11,offscreen", true);
    unsetenv("DISPLAY");
    const Installation app(Game(""));
    const std::string screenshot = app.Directory() / "shot.png";
    // The arguments are spelt out and leave --headless off, so that the run looks for a display at
    // all.
    Process process({"--package", app.Package(), "--data", app.Data(), "--frames", "60", "--screenshot", screenshot});
    EXPECT_EQ(process.Wait(), 0);
    EXPECT_THAT(process.Output(), HasSubstr("There is no display"));
    EXPECT_THAT(ReadFile(screenshot), StartsWith("\x89PNG"));
}

TEST(Program, ASignalQuitsInOrderAndNothingQueuedIsLost) {
    // The quit callback queues 500 log lines and then raises an error, and neither may stop the
    // steps after it. The table is a global, so it stays reachable until the Lua state closes, and
    // its finaliser's "Lua closed" proves that the closing was reached.
    const Installation app(Game(R"(
        TickMgr.RegisterUpdateTick(function()
            print("running after " .. Preferences.GetInt("quits", 0) .. " quits")
        end, EnumTickType.Once)
        app.m_LuaOnApplicationQuit = function()
            Preferences.SetInt("quits", Preferences.GetInt("quits", 0) + 1)
            for i = 1, 500 do Debugger.LogError("farewell " .. Preferences.GetInt("quits") .. "." .. i) end
            error("a failing callback")
        end
        keptToTheEnd = setmetatable({}, {__gc = function() print("Lua closed") end})
    )"));
    int quits = 0;
    for (const int number : {SIGINT, SIGTERM}) {
        Process process = app.Start();
        ASSERT_TRUE(process.WaitForOutput(Format("running after {0} quits", quits))) << process.Output();
        process.Signal(number);
        EXPECT_EQ(process.Wait(), 0);
        EXPECT_THAT(process.Output(), HasSubstr("Lua closed"));
        EXPECT_THAT(LogFilesOf(app), HasSubstr(Format("farewell {0}.500", ++quits)));
    }
}

TEST(Program, ASignalInterruptsABusyScriptAndStillQuitsInOrder) {
    const Installation app(Game(R"(
        local function spin() while true do end end
        TickMgr.RegisterUpdateTick(function()
            print("spinning")
            -- A script that catches the interruption gets it again at once.
            while true do pcall(spin) end
        end, EnumTickType.Once)
        -- Busy too, and interrupted in its turn; the finalisers at closing still run.
        app.m_LuaOnApplicationQuit = function()
            print("quit callback")
            spin()
        end
        keptToTheEnd = setmetatable({}, {__gc = function() print("Lua closed") end})
    )"));
    // Neither loop ends by itself, so "Lua closed" can only be printed once both the tick and the
    // quit callback have been cut off.
    for (const int number : {SIGINT, SIGTERM}) {
        EXPECT_THAT(
            OutputOfASignalWhileSpinning(app, number),
            AllOf(HasSubstr("this script was still busy"), HasSubstr("quit callback"), HasSubstr("Lua closed")));
    }
}

// Lua copies a hook only into the threads made after it is set: these coroutines are made before the signal.
TEST(Program, ASignalInterruptsACoroutineThatWasMadeBeforeIt) {
    // The busy loop sits two coroutines deep. coroutine.wrap passes the interruption on as an
    // error into `outer`, and resume turns it into false and a message, which the tick prints.
    // `atQuit` is made just as early but first resumed in the quit callback, so it has to be
    // interrupted separately.
    const Installation app(Game(R"(
        local function spin() while true do end end
        local inner = coroutine.wrap(spin)
        local outer = coroutine.create(function() print("spinning") inner() end)
        local atQuit = coroutine.create(spin)
        TickMgr.RegisterUpdateTick(function()
            print("tick:", coroutine.resume(outer))
        end, EnumTickType.Once)
        app.m_LuaOnApplicationQuit = function()
            print("quit:", coroutine.resume(atQuit))
        end
        keptToTheEnd = setmetatable({}, {__gc = function() print("Lua closed") end})
    )"));
    for (const int number : {SIGINT, SIGTERM}) {
        // The optional groups let whole lines of other output stand between the three, whose order
        // is fixed.
        EXPECT_THAT(OutputOfASignalWhileSpinning(app, number),
                    ContainsRegex("tick:\tfalse\t[^\n]*this script was still busy\n"
                                  "(.*\n)?quit:\tfalse\t[^\n]*this script was still busy\n"
                                  "(.*\n)?Lua closed"));
    }
}

TEST(Program, EveryTransactionQueuedAtQuitIsCommitted) {
    const Installation app(Game(R"(
        local db = LocalDB.Inst
        assert(db:CreateDB(1) and db:EnsureTable("Cards", "key") and db:OpenDB())
        db:QueryCount("from Cards", function(count)
            print(count .. " records")
            Application.Quit()
        end)
        app.m_LuaOnApplicationQuit = function()
            -- An insert that ran twice would fail, and hold up the ones behind it.
            for key = 1, 3 do db:DoTransaction(function(t) t:Insert("Cards", DBKDItem(key, "data")) end) end
        end
    )"));
    // The first run counts an empty table, and its quit callback queues three inserts. Only if all
    // of them are committed before the process ends does the second run count 3.
    EXPECT_THAT(app.Run().output, HasSubstr("0 records"));
    EXPECT_THAT(app.Run().output, HasSubstr("3 records"));
}

TEST(Program, AStepOfTheQuitThatFailsSparesTheOthers) {
    // A folder that is not empty takes the place of the preferences file, so the save at quit has
    // to fail. Any file already there is removed first, as it would keep the folder from being
    // made.
    const Installation app(Game(R"(
        local preferences = Application.persistentDataPath .. "/preferences"
        os.remove(preferences)
        Utilities.SafeCreateDirectory(preferences .. "/a folder is in the way/")
        Preferences.SetInt("unsaved", 1)
        Debugger.EnableLog = true
        app.m_LuaOnApplicationQuit = function() Debugger.Log("farewell") end
        Application.Quit()
    )"));
    EXPECT_EQ(app.Run().status, 0);
    // The failed save is logged, and the quit callback's line still follows it.
    EXPECT_THAT(LogFilesOf(app), ContainsRegex("cannot [^\n]*/preferences.*farewell"));
}

TEST(Program, TheAbruptQuitStillSavesWhatIsDue) {
    // GameUtil.Quit neither returns to the script nor runs the quit callback, so "went on" and
    // "callback" must not appear. The preferences and the queued log lines are written all the
    // same.
    const Installation app(Game(R"(
        app.m_LuaOnApplicationQuit = function() print("callback") end
        app.m_luaOnLateUpdate = function()
            print("saved=" .. Preferences.GetString("key", "nothing"))
            Preferences.SetString("key", "value")
            for i = 1, 500 do Debugger.LogError("line " .. i) end
            GameUtil.Quit()
            print("went on")
        end
    )"));
    EXPECT_EQ(app.Run().status, 0);
    EXPECT_THAT(LogFilesOf(app), HasSubstr("line 500"));
    EXPECT_THAT(app.Run().output, AllOf(HasSubstr("saved=value"), Not(ContainsRegex("callback|went on"))));
}

TEST(EntryObject, ScalesAndPausesTheTimersButNotTheLateUpdate) {
    // Each late update sets the scale for the next frame and appends "nothing", which that frame's
    // timer overwrites if it runs. The entry left as "nothing" is thus the paused frame, while the
    // late update itself went on. A tick before the first late update writes to index 0, which
    // table.concat leaves out.
    const Installation app(Game(R"(
        local frames = {}
        local steps = {{scale = 1}, {scale = 2}, {scale = 0}, {scale = -1}, {scale = 1, pause = true}, {scale = 1}}
        TickMgr.RegisterUpdateTick(function(delta) frames[#frames] = delta end, EnumTickType.Loop)
        app.m_luaOnLateUpdate = function()
            local step = table.remove(steps, 1)
            if not step then
                print("timers saw " .. table.concat(frames, " "))
                return Application.Quit()
            end
            app.m_GameTimerSacle, app.m_PauseGame = step.scale, step.pause
            frames[#frames + 1] = "nothing"
        end
    )"));
    // The timers get whole milliseconds, cut down: 32.9 gives 32, doubled 65.8 gives 65. A scale
    // of 0 gives 0, and a scale of -1 gives 0 as well, so time never runs backwards.
    EXPECT_THAT(app.Run({"--fixed-delta", "0.0329"}).output, HasSubstr("timers saw 32 65 0 0 nothing 32\n"));
}

TEST(EntryObject, HandsTheApplicationsEventsToTheScripts) {
    const Installation app({{"lua/Loader.lua", R"(
        local app, heard = AppMain.Instance, ""
        local function note(what) heard = heard .. what .. "@" .. Time.frameCount .. " " end
        app.m_luaOnEscape = function() note("escape") end
        app.m_LuaOnApplicationFocus = function(on) note("focus:" .. tostring(on)) end
        app.m_LuaOnApplicationPause = function(on) note("pause:" .. tostring(on)) app.m_PauseGame = on end
        app.m_LuaOnApplicationQuit = function() print("heard " .. heard) end
        return function() return Time.frameCount == 110 end
    )"}});
    const std::string input = app.Directory() / "input.json";
    // Start-up lasts until frame 110. The Escape at 100 falls into it and is not handed on, but
    // the loss of focus at 102 is. The key held from 111 to 113 counts once, and the Escape at 115
    // is not heard because the script paused the game at 114.
    WriteFile(input, R"([
        {"frame": 100, "type": "KeyDown", "key": "Escape"}, {"frame": 101, "type": "KeyUp", "key": "Escape"},
        {"frame": 102, "type": "Focus", "on": false},
        {"frame": 111, "type": "KeyDown", "key": "Escape"}, {"frame": 113, "type": "KeyUp", "key": "Escape"},
        {"frame": 114, "type": "Pause", "on": true}, {"frame": 115, "type": "KeyDown", "key": "Escape"},
        {"frame": 120, "type": "Close"}])");
    const auto [status, output] = app.Run({"--fixed-delta", "0.05", "--input", input});
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, HasSubstr("heard focus:false@102 escape@111 pause:true@114 \n"));
}

TEST(EntryObject, DispatchesTheNetworkAndClosesItAtQuit) {
    const GameServer server;
    // The layer is kept by the quit callback to ask it once more. It answers false there, so the
    // connection has to be closed before the scripts hear of the quit.
    const Installation app(Game(Format(R"(
        SocketMgr.Inst:AsyncConnect("127.0.0.1", {0}, function(layer)
            layer:SetProtocolHandler(function(messages)
                print("received " .. SocketMgr.Inst:ConvListProto2LuaTable(messages)[1].MsgID)
                Application.Quit()
            end)
            app.m_LuaOnApplicationQuit = function() print("still valid", layer:Valid()) end
        end)
    )",
                                       server.Port())));
    Process process = app.Start();
    const ServerConnection connection = server.Accept();
    connection.Write(WireFrame(42, 1, "deal"));
    EXPECT_EQ(process.Wait(), 0);
    EXPECT_THAT(process.Output(), HasSubstr("received 42\nstill valid\tfalse\n"));
}

TEST(EntryObject, ABrokenEngineConfigEndsOnlyTheWake) {
    const Installation app(Game("print('rate', Application.targetFrameRate)"));
    // The file is overwritten after the installation is built and before it runs. The loader still
    // runs, and the rate of -1 shows that the part of the wake that sets it was not reached.
    WriteFile(app.Package() + "/resources/EngineConfig.asset", "{");
    EXPECT_THAT(app.Run({"--fixed-delta", "0.05", "--frames", "60"}).output,
                AllOf(HasSubstr("Load Engine Config Failed!"), HasSubstr("rate\t-1")));
}

TEST(EntryObject, SparesWeakDevices) {
    // Each row holds frame rate, vSyncCount, width and height. Cut down to whole pixels, 0.72 of
    // 1080 x 2340 is 777 x 1684 (from 777.6 and 1684.8), and 0.8 of it is 864 x 1872. Medium keeps
    // the full size.
    const std::pair<const char*, const char*> cases[] = {
        {"Lowest", "30\t0\t777\t1684"}, {"Low", "30\t0\t864\t1872"}, {"Medium", "60\t1\t1080\t2340"}};
    for (const auto& [level, expected] : cases) {
        // The script replaces the global function that gives the quality level, and reads the
        // settings only in the quit callback, when they have been applied.
        Installation::Files files = Game(Format(R"(
            GetAndroidQualityLevel = function() return QualityLevel.{0} end
            app.m_LuaOnApplicationQuit = function()
                print(Application.targetFrameRate, QualitySettings.vSyncCount, Screen.width, Screen.height)
            end
        )",
                                                level));
        files["streaming/settings.json"] = R"({"screen.width": 1080, "screen.height": 2340})";
        EXPECT_THAT(Installation(files).Run({"--fixed-delta", "0.05", "--frames", "60"}).output, HasSubstr(expected));
    }
}

TEST(EntryObject, EnteringTheGameIsReportedOnce) {
    Core core;
    core.Lua(R"(
        local object = GameObject("Entry")
        object:SetActive(false)
        local app = object:AddComponent(AppMain)
        app:OnEnterGame()
        app.m_EnterGameLogItem = BILoadingItem(BITypeDefine.ENTER_GAME)
        app:OnEnterGame()
        app:OnEnterGame()
    )");
    // Three calls make one report: the call before m_EnterGameLogItem is set must not fail, and a
    // repeat must not report again. The size is an ASSERT because the next line reads the first
    // entry.
    ASSERT_THAT(core.Sent("entergame"), testing::SizeIs(1));
    EXPECT_EQ(core.Sent("entergame")[0]["status"], 1);
}

TEST(EntryObject, ScriptsReplaceItsMethods) {
    // An unknown method name raises an error, and nil brings the usual method back, even from
    // inside the replacement. The timers depend on the usual OnUpdate, so the one-off tick waits
    // until the third update has removed the override and prints "timers after 3".
    const Installation app(Game(R"(
        assert(not pcall(AppMain.Override, "Misspelt", print))
        AppMain.Override("get_Instance", function() return nil end)
        assert(AppMain.Instance == nil)
        AppMain.Override("get_Instance", nil)

        local updates = 0
        AppMain.Override("OnUpdate", function(self)
            assert(self == AppMain.Instance)
            updates = updates + 1
            if updates == 3 then AppMain.Override("OnUpdate", nil) end
        end)
        TickMgr.RegisterUpdateTick(function() print("timers after " .. updates) end, EnumTickType.Once)
        app.m_LuaOnApplicationQuit = function() print("usual quit") end
        AppMain.Override("OnQuit", function() Debugger.LogError("replaced quit") end)
    )"));
    const auto [status, output] = app.Run({"--fixed-delta", "0.05", "--frames", "60"});
    EXPECT_EQ(status, 0);
    // A replaced OnQuit also takes the place of the call to the script's quit callback, yet what
    // it logs still reaches the log file.
    EXPECT_THAT(output, AllOf(HasSubstr("timers after 3"), Not(HasSubstr("usual quit"))));
    EXPECT_THAT(LogFilesOf(app), HasSubstr("replaced quit"));
}

}  // namespace
}  // namespace zib::test
