// The goal: masking a 1,000-character chat line takes under 0.2 ms, and the same whether the lists hold 1,000,
// 10,000 or 100,000 words.

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/log/debugger.h"
#include "platform/base/strings.h"
#include "platform/java/java_object.h"
#include "sdk/filter/trie_filter.h"
#include "support/bench/bench.h"

namespace zib::sdk {
namespace {

using namespace kiln;
using namespace kiln::test;

constexpr int kLineLength = 1000;

/// Words of two to four characters: mostly ideographs, as chat lists are, some Latin letters.
std::u16string Word(std::mt19937& random) {
    std::u16string word(2 + random() % 3, u' ');
    for (char16_t& c : word) {
        c = random() % 4 == 0 ? static_cast<char16_t>(u'a' + random() % 26)
                              : static_cast<char16_t>(u'\u4E00' + random() % 3000);
    }
    return word;
}

std::string Joined(const std::vector<std::u16string>& words, size_t from, size_t to) {
    std::u16string joined;
    for (size_t at = from; at < to; ++at) joined += words[at] + TrieFilter::_splitChar;
    return ToUtf8(joined);
}

/// The filter with this many words, by turns half black, three tenths grey and a fifth white. The first words are the
/// same whatever the count, and the line, the same for every count, holds some of them among words of ideographs that
/// no list holds, spaces, marks and full-width letters.
struct Setting {
    explicit Setting(size_t wordCount) {
        std::mt19937 random(11);
        std::vector<std::u16string> black;
        std::vector<std::u16string> grey;
        std::vector<std::u16string> white;
        for (size_t at = 0; at < wordCount; ++at) {
            std::vector<std::u16string>& list = at % 10 < 5 ? black : at % 10 < 8 ? grey : white;
            list.push_back(Word(random));
        }
        filter.ProcessWords(1, 2, Joined(black, 0, black.size()), {});
        filter.ProcessWords(2, 2, Joined(grey, 0, grey.size()), {});
        filter.ProcessWords(3, 2, Joined(white, 0, white.size()), {});
        std::mt19937 lineRandom(5);
        std::u16string text;
        while (text.size() < kLineLength) {
            const int kind = static_cast<int>(lineRandom() % 10);
            if (kind == 0) {
                text += black[lineRandom() % 50];
            } else if (kind == 1) {
                text += u" " + grey[lineRandom() % 30] + u" ";
            } else if (kind == 2) {
                text += u"，ｏｋ_ ";
            } else {
                text += Unlisted(lineRandom, 2 + lineRandom() % 3);
            }
        }
        text.resize(kLineLength);
        line = ToUtf8(text);
        clean = ToUtf8(Unlisted(lineRandom, kLineLength));
    }

    /// Ideographs that no word is made of.
    static std::u16string Unlisted(std::mt19937& random, size_t length) {
        std::u16string text(length, u' ');
        for (char16_t& c : text) c = static_cast<char16_t>(u'\u9000' + random() % 1000);
        return text;
    }

    TrieFilter filter;
    std::string line;
    std::string clean;
};

Setting& SettingOf(size_t wordCount) {
    static std::map<size_t, std::unique_ptr<Setting>> settings;
    std::unique_ptr<Setting>& setting = settings[wordCount];
    if (!setting) setting = std::make_unique<Setting>(wordCount);
    return *setting;
}

/// Each masking that finds a word also reports it to the SDK, through Java; the stand-in's record of those calls is
/// emptied now and then, outside the timing. The client's log shows warnings and errors only, as a released game's
/// does; otherwise writing the report's line to the console would be most of what is measured.
void MaskAChatLine(benchmark::State& state) {
    BenchEngine();
    const Debugger::LOG_LEVEL level = Debugger::GetLogLevel();
    Debugger::SetLogLevel(Debugger::WARN);
    Setting& setting = SettingOf(state.range(0));
    const JavaClass standIn("kiln.sdk.StandIn");
    int64_t masked = 0;
    int64_t lines = 0;
    for (auto _ : state) {
        const std::string result = setting.filter.ReplaceWord(setting.line);
        masked += std::ranges::count(result, '*');
        if (++lines % 1000 == 0) {
            state.PauseTiming();
            standIn.CallStatic("reset");
            state.ResumeTiming();
        }
    }
    Debugger::SetLogLevel(level);
    state.counters["masked_per_line"] = static_cast<double>(masked) / static_cast<double>(lines);
    state.SetItemsProcessed(state.iterations() * kLineLength);
}
BENCHMARK(MaskAChatLine)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

/// A line in which nothing is listed: the scan alone, without a report.
void MaskACleanLine(benchmark::State& state) {
    BenchEngine();
    Setting& setting = SettingOf(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(setting.filter.ReplaceWord(setting.clean));
    state.SetItemsProcessed(state.iterations() * kLineLength);
}
BENCHMARK(MaskACleanLine)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zib::sdk
