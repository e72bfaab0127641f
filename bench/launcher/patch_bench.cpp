/*
 * Times the application of a 64 MB patch against a plain unzip of the same archive, and tracks the
 * memory it adds and the longest time its progress stands still. Each iteration starts from an
 * empty installed pack, unzips for the baseline and then steps the engine until the patch job is
 * done. Only the job counts as the iteration's time.
 */
#include <chrono>
#include <random>

#include "core/config/data_paths.h"
#include "core/scripts/core_lib.h"
#include "launcher/patch_job.h"
#include "platform/base/files.h"
#include "platform/pack/extract.h"
#include "platform/pack/zip_writer.h"
#include "support/bench/bench.h"

namespace zib::test {
namespace {

using namespace kiln;
using namespace kiln::test;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kMegabyte = 1 << 20;
constexpr int kMegabytes = 64;

/// Entries of one megabyte that hardly compress, as bundles do.
std::string WritePatch(std::string_view prefix) {
    const TempDirectory& directory = BenchEngine().Directory();
    std::string piece(kMegabyte, 0);
    // The generator starts from its default seed, so every run writes the same bytes, with values
    // from 0 to 249.
    std::ranges::generate(piece, [random = std::minstd_rand()]() mutable { return static_cast<char>(random() % 250); });
    WriteFile(directory / "piece", piece);
    ZipWriter patch;
    for (int i = 0; i < kMegabytes; ++i) patch.AddFile(Format("{0}/{1}", prefix, i), directory / "piece");
    patch.Add("removed.txt", "");
    patch.Write(directory / "patch.zip");
    return directory / "patch.zip";
}

void InstallEmptyPack() {
    // The open pack is closed before its folders are cleared and a new one is written, and opened
    // again only at the end.
    CoreLib::core_CloseFilePack();
    RemoveTree(DataPaths::ZidarePatchFullDir());
    ZipWriter pack;
    pack.Add("main", "");
    pack.Write(DataPaths::PatchPackageFullDir() + "/scripts.fpk");
    CoreLib::core_OpenFilePack2Patch(DataPaths::PatchPackageFullDir());
}

/// The goals: at most twice the time of unzipping and syncing, at most 16 MB added, and a bar that keeps moving.
void Apply64Megabytes(benchmark::State& state, std::string_view prefix) {
    const std::string patch = WritePatch(prefix);
    // Taken after the patch is written, so the memory which that needed belongs to the base and
    // not to "added_MB".
    const int64_t residentBefore = PeakResidentBytes();
    Milliseconds unzipping{}, applying{}, longestStandstill{};
    for (auto _ : state) {
        InstallEmptyPack();
        const auto start = Clock::now();
        Extract(ZipReader(patch), DataPaths::ZidarePatchFullDir() + "/unzipped");
        const auto unzipped = Clock::now();

        const Ref<PatchJob> job = PatchJob::Start(patch);
        float shown = 0;
        // Starts before the job's first step, so a slow start counts as a standstill too.
        auto movedAt = unzipped;
        const bool isDone = BenchEngine().StepUntil([&] {
            // Measured before `movedAt` is renewed, so the wait that ends with this move is
            // counted in full: moves seen at 100 and 140 ms give 40 ms.
            longestStandstill = std::max<Milliseconds>(longestStandstill, Clock::now() - movedAt);
            if (const float now = job->Progress(); std::exchange(shown, now) != now) movedAt = Clock::now();
            return job->IsDone();
        });
        if (!isDone || job->GetOutcome() != PatchJob::Outcome::Saved) return state.SkipWithError("the patch failed");
        const Milliseconds took = Clock::now() - unzipped;
        // Manual time is given in seconds, so 1'500 ms becomes 1.5. Unzipping and the reset of the
        // pack stay out of it.
        state.SetIterationTime(took.count() / 1000);
        unzipping += unzipped - start;
        applying += took;
    }
    // A ratio of the sums over all iterations: 3'000 ms of applying to 2'000 ms of unzipping gives
    // 1.5.
    state.counters["times_unzip"] = applying / unzipping;
    state.counters["added_MB"] = static_cast<double>(PeakResidentBytes() - residentBefore) / kMegabyte;
    state.counters["standstill_ms"] = longestStandstill.count();
}
BENCHMARK_CAPTURE(Apply64Megabytes, OfBundles, "files")->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Apply64Megabytes, OfScripts, "pack")->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zib::test
