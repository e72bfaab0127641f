/*
 * Measures the memory that web downloads add, with a local server as the source: one large body
 * written to a file, and one endless body collected in memory. Both benchmarks note the peak of
 * resident memory before the timed loop and report how far it rose, so the counters show
 * high-water marks and not what is still held at the end. Requests are waited for by stepping the
 * engine until IsDone holds.
 */
#include "platform/web/web_request.h"
#include "support/bench/bench.h"
#include "support/http/http_server.h"

namespace kiln::test {
namespace {

constexpr int64_t kMegabyte = 1 << 20;
constexpr int64_t kPiece = 64 * 1024;

void Download(const std::string& url) {
    const auto request = WebRequest::Get(url);
    request->SetDownloadHandler(Make<DownloadHandlerFile>(BenchEngine().Directory() / "download.bin"));
    request->Send();
    if (!BenchEngine().StepUntil([&] { return request->IsDone(); }) || !request->IsOk())
        throw IoError("download failed");
}

/// The goal: at most 8 MB added.
void Download256MegabytesToAFile(benchmark::State& state) {
    BenchEngine();
    HttpServer server;
    server.Serve("/small", {.body = "x"});
    // One 64 KB piece repeated 256 * 1048576 / 65536 = 4096 times, so that no 256 MB string is
    // built here to raise the peak itself.
    server.Serve("/large", {.body = std::string(kPiece, 'x'), .repeats = 256 * kMegabyte / kPiece});
    // The one-byte download comes before the baseline, so that what a first request sets up is not
    // counted against the large body.
    Download(server.Url("/small"));
    const int64_t before = PeakResidentBytes();
    for (auto _ : state) Download(server.Url("/large"));
    state.counters["added_MB"] = static_cast<double>(PeakResidentBytes() - before) / kMegabyte;
    state.SetBytesProcessed(state.iterations() * 256 * kMegabyte);
}
BENCHMARK(Download256MegabytesToAFile)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A GET into memory against a body that never ends. The goal: at most the limit and 20 MB added, and a failure.
void GetAnEndlessBodyIntoMemory(benchmark::State& state) {
    BenchEngine();
    HttpServer server;
    server.Serve("/endless", {.body = std::string(kPiece, 'x'), .isEndless = true});
    const int64_t before = PeakResidentBytes();
    for (auto _ : state) {
        const auto request = WebRequest::Get(server.Url("/endless"))->Send();
        // Success is the error here: a request that is still running, or that ends as Ok, did not
        // stop at the limit.
        if (!BenchEngine().StepUntil([&] { return request->IsDone(); }) || request->IsOk())
            state.SkipWithError("the download did not fail at its limit");
    }
    state.counters["added_MB"] = static_cast<double>(PeakResidentBytes() - before) / kMegabyte;
    state.counters["limit_MB"] = static_cast<double>(DownloadHandlerBuffer::DefaultLimit()) / kMegabyte;
}
BENCHMARK(GetAnEndlessBodyIntoMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kiln::test
