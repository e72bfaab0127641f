#include "support/pixels/pixels.h"
#include "support/program/program.h"

namespace zib::test {
namespace {

using namespace kiln::test;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

constexpr kiln::Color32 kBackground{0x14, 0x1A, 0x2E};
constexpr kiln::Color32 kSun{255, 232, 170};
constexpr kiln::Color32 kOutline{0x1B, 0x21, 0x40};
constexpr kiln::Color32 kBarFill{0xF5, 0xB0, 0x5C};
constexpr kiln::Color32 kSpark{0xFF, 0x7A, 0x45};

TEST(Sample, CountsItsClicksAcrossRunsAndShowsThem) {
    const Installation app(Installation::Sample());
    const std::string screenshot = app.Directory() / "screenshot.png";
    const auto clickThreeTimes = [&] {
        const auto [status, output] = app.Run({"--fixed-delta", "0.016", "--frames", "185", "--screenshot", screenshot,
                                               "--input", Installation::SampleFolder() + "/clicks.json"});
        EXPECT_EQ(status, 0) << output;
        EXPECT_THAT(output, Not(ContainsRegex("\\[(Error|Exception|Assert)\\]")));
        return output;
    };
    EXPECT_THAT(clickThreeTimes(), HasSubstr("Hello, Zib\nClicks: 0\nClicks: 1\nClicks: 2\nClicks: 3\n"));
    EXPECT_THAT(clickThreeTimes(), HasSubstr("Hello, Zib\nClicks: 3\nClicks: 4\nClicks: 5\nClicks: 6\n"));

    const Pixels pixels = Pixels::OfFile(screenshot);
    EXPECT_THAT(pixels.At(100, 100), IsColor(kBackground));
    EXPECT_THAT(pixels.At(750, 500), IsColor(kSun));
    EXPECT_GT(pixels.Count(kOutline), 2000);
    EXPECT_GT(pixels.Count(kSpark), 200);
    EXPECT_NEAR(pixels.BoundsOf(kBarFill).width, 560 * 0.6, 12);
}

}  // namespace
}  // namespace zib::test
