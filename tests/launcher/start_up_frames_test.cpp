#include <numeric>
#include <regex>

#include "platform/base/strings.h"
#include "support/program/program.h"

namespace zib::test {
namespace {

using namespace kiln;

/// A frame that start-up waits on purpose, whatever the work takes.
struct Wait {
    const char* what;
    int frames;
};

/// Of every start.
constexpr Wait kEveryStart[] = {
    {"the launcher's texts are in a frame before its first state", 1},
    {"without a server to ask, the app-version check still answers later", 1},
    {"the fade into the game state waits 0.1 s, at 60 frames a second", 6},
    {"the launcher's routine ends at its turn in the frame after its last state", 1},
    {"the start-up load ends a frame after the shaders are in", 1},
    {"the scripts' environment is made a frame before the loader's first call", 1},
};

/// Of a start that finds no data of this build.
constexpr Wait kFirstStart[] = {
    {"the asset pack is unpacked a frame after the state has looked at it", 1},
};

int FramesOf(std::span<const Wait> waits) {
    return std::accumulate(waits.begin(), waits.end(), 0, [](int sum, const Wait& wait) { return sum + wait.frames; });
}

std::string Named(std::span<const Wait> waits) {
    std::string names;
    for (const Wait& wait : waits)
        names += Format("\n  {0} {1}: {2}", wait.frames, wait.frames == 1 ? "frame" : "frames", wait.what);
    return names;
}

/// The frame of the loader's first call, in a run of stepped frames at 60 a second.
int FirstCall(const Installation& app) {
    const auto [status, output] = app.Run({"--frames", "40", "--fixed-delta", "0.0166666675"});
    EXPECT_EQ(status, 0) << output;
    std::smatch match;
    if (!std::regex_search(output, match, std::regex("first call at frame ([0-9]+)"))) {
        ADD_FAILURE() << output;
        return 0;
    }
    return std::stoi(match[1]);
}

TEST(StartUpFrames, AStartWithNothingToDownloadCallsTheScriptsAFrameAfterItsWaitsAtMost) {
    const Installation app({{"lua/Loader.lua", R"(
        print("first call at frame " .. Time.frameCount)
        return function() return true end
    )"}});
    std::vector<Wait> firstStart(std::begin(kEveryStart), std::end(kEveryStart));
    firstStart.insert(firstStart.end(), std::begin(kFirstStart), std::end(kFirstStart));
    // One installation, started twice: the first start puts its data in place, the second finds it. The first frame
    // is frame 1, and one more than the waits is allowed.
    for (const std::span<const Wait> waits : {std::span<const Wait>(firstStart), std::span<const Wait>(kEveryStart)}) {
        EXPECT_LE(FirstCall(app), 1 + FramesOf(waits) + 1) << "the waits:" << Named(waits);
    }
}

}  // namespace
}  // namespace zib::test
