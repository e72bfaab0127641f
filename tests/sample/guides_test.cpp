#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "support/program/program.h"

namespace zib::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// What a guide's example is made of: the files that its fenced blocks name after their language, laid over the
/// sample's, and the lines that its block of kind "output" says the client prints, in that order.
struct Example {
    Installation::Files files = Installation::Sample();
    std::string output;
};

Example ExampleOf(const std::string& guide) {
    Example example;
    const std::string text = kiln::ReadFile(guide);
    size_t at = 0;
    while ((at = text.find("\n```", at)) != std::string::npos) {
        const size_t infoEnd = text.find('\n', at + 1);
        const std::string infoLine = text.substr(at + 4, infoEnd - at - 4);
        const std::vector<std::string_view> info = kiln::Split(infoLine, " ");
        const size_t close = text.find("\n```", infoEnd);
        const std::string body = text.substr(infoEnd + 1, close - infoEnd);
        at = close + 4;
        if (info.size() < 2) continue;
        if (info[1] == "output") {
            example.output = body;
        } else {
            example.files[std::string(info[1])] = body;
        }
    }
    return example;
}

struct GuideCase {
    const char* file;
    bool logsAnError;  ///< Its example shows what happens on a failure.
};

class Guide : public testing::TestWithParam<GuideCase> {};

// A guide teaches only what works: its example packs, runs, and prints what the guide says, without an error unless
// the example is about one.
TEST_P(Guide, ItsExampleRunsAndPrintsWhatItSays) {
    const Example example = ExampleOf(std::string(ZIB_DOCS) + "/" + GetParam().file);
    ASSERT_FALSE(example.output.empty()) << GetParam().file << " has no block of its example's output";
    const Installation app(example.files);
    const auto [status, output] = app.Run({"--fixed-delta", "0.016", "--frames", "400"});
    EXPECT_EQ(status, 0) << output;
    if (!GetParam().logsAnError) EXPECT_THAT(output, Not(ContainsRegex("\\[(Error|Exception|Assert)\\]"))) << output;
    EXPECT_THAT(output, HasSubstr(example.output)) << output;
}

INSTANTIATE_TEST_SUITE_P(Docs, Guide,
                         testing::Values(GuideCase{"card-table.md", false}, GuideCase{"timelines.md", false},
                                         GuideCase{"develop-build.md", true}, GuideCase{"bots.md", false}),
                         [](const auto& info) {
                             std::string name(info.param.file);
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace zib::test
