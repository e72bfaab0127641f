/*
 * Times loading and releasing a prefab, asking for assets that are already held, and committing a
 * thousand records, once through the encrypted database and once through plain SQLite. The asset
 * benchmarks share one set of content, booted on first use, and release what they asked for before
 * they end. The two commit benchmarks draw their records from the same function, so their figures
 * can be compared.
 */
#include <sqlite3.h>

#include "platform/assets/asset_bundle.h"
#include "platform/assets/text_asset.h"
#include "platform/base/census.h"
#include "platform/store/database.h"
#include "resources/database/encrypt_db.h"
#include "support/bench/bench.h"
#include "support/content/content.h"

namespace zib {
namespace {

using namespace kiln;
using kiln::test::BenchEngine;

constexpr int kMostAssets = 10'000;
constexpr int kRecords = 1'000;
constexpr size_t kRecordSize = 100;

const test::Content& BootedContent() {
    static const test::Content content = [] {
        test::ContentFiles files{
            {"Assets/Res/Card.prefab",
             R"({"components": [{"type": "SpriteRenderer", "sprite": "@Assets/Res/Face.png"}]})"},
            {"Assets/Res/Face.png", test::Content::Picture({}, 64, 64)},
            {"bundles.json", R"({"assets/many": ["Assets/Res/Many"]})"},
        };
        for (int i = 0; i < kMostAssets; ++i) files[Format("Assets/Res/Many/{0}.txt", i)] = "text";
        const test::Content booted(BenchEngine());
        booted.Boot(files);
        return booted;
    }();
    return content;
}

/// The census keeps the handles of destroyed assets, those of other benchmarks too, until it next sweeps them out.
int64_t SweptHeapBytes() {
    Census::Live();
    return kiln::test::HeapBytes();
}

void LoadAndRelease(benchmark::State& state) {
    const test::Content& content = BootedContent();
    const auto cycle = [&] {
        const auto owner = GameObject::Create();
        ResourceManager::Instance().GetAsset<GameObject>("Card.prefab", owner).Catch(&ResourceManager::LogException);
        // Lets the request complete before the release below; otherwise a cycle could cancel the
        // load instead of measuring it.
        content.FinishLoads();
        ResourceManager::Instance().DestroyOrCancelAllAsset(owner);
        Destroy(owner);
        BenchEngine().Step();
    };
    // Warm-up: what the first cycles allocate and keep goes into the baseline, so the growth
    // counters show only what the measured cycles leave behind. Those are totals: one object left
    // per cycle would show as 1,000.
    for (int i = 0; i < 100; ++i) cycle();
    const int64_t heap = SweptHeapBytes();
    const int64_t objects = Object::Count();
    for (auto _ : state) cycle();
    state.counters["heapGrowth"] = static_cast<double>(SweptHeapBytes() - heap);
    state.counters["objectGrowth"] = static_cast<double>(Object::Count() - objects);
    state.counters["bundlesLeft"] = static_cast<double>(test::Content::LoadedBundles().size());
}
BENCHMARK(LoadAndRelease)->Iterations(1'000)->UseRealTime();

void CachedRequest(benchmark::State& state) {
    BootedContent();
    ResourceManager& manager = ResourceManager::Instance();
    std::vector<std::string> paths;
    for (int i = 0; i < state.range(0); ++i) {
        // Each asset gets an owner of its own, named by its index, whose request stands through
        // the timed loop. The releases by "asker" below therefore never give up an asset's last
        // owner.
        manager.GetAssetSync<TextAsset>(paths.emplace_back(Format("Many/{0}.txt", i)), ToText(i));
    }
    const Owner owner = "asker";
    size_t next = 0;
    for (auto _ : state) {
        const std::string& path = paths[next++ % paths.size()];
        benchmark::DoNotOptimize(manager.GetAsset<TextAsset>(path, owner));
        manager.DestroyOrCancelAsset(path, owner);
    }
    for (int i = 0; i < state.range(0); ++i) manager.DestroyOrCancelAllAsset(ToText(i));
    BenchEngine().Step();
}
BENCHMARK(CachedRequest)->Arg(100)->Arg(kMostAssets);

/// Other bytes each time, or SQLite would have no page to write.
std::vector<RecordChange> NextChanges() {
    // Starts at 1 and comes round again after 256 calls, so two calls in a row never give the same
    // bytes.
    static char mark = 0;
    const std::string data(kRecordSize, ++mark);
    std::vector<RecordChange> changes;
    // The keys are 0 to 999 every time, so commits after the first replace rows and the table
    // stays at 1,000.
    for (int i = 0; i < kRecords; ++i) changes.push_back({RecordChange::Kind::Replace, "T", {ToText(i), data}});
    return changes;
}

void Commit(benchmark::State& state) {
    const kiln::test::TempDirectory directory;
    Database database(std::make_unique<EncryptDB>(directory / ""), 1, "");
    database.DeclareTable("T", "key");
    database.Open();
    for (auto _ : state) database.Commit(NextChanges());
}
BENCHMARK(Commit)->UseRealTime();

/// What `Commit` is measured against: the same journal and the same syncs.
void CommitToPlainSqlite(benchmark::State& state) {
    const kiln::test::TempDirectory directory;
    sqlite3* database = nullptr;
    sqlite3_open((directory / "plain.db").c_str(), &database);
    const auto run = [&](const char* sql) { sqlite3_exec(database, sql, nullptr, nullptr, nullptr); };
    run("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = TRUNCATE; PRAGMA synchronous = FULL;"
        "CREATE TABLE t (key TEXT PRIMARY KEY, data BLOB) WITHOUT ROWID");
    sqlite3_stmt* replace = nullptr;
    sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO t VALUES (?, ?)", -1, &replace, nullptr);
    for (auto _ : state) {
        // One transaction for all 1,000 rows; without it each insert would commit, and sync, on
        // its own.
        run("BEGIN");
        for (const auto& [kind, table, record] : NextChanges()) {
            // SQLITE_STATIC makes no copy, so the bytes must outlive the step. They do: the loop
            // holds the vector until its last pass.
            sqlite3_bind_text(replace, 1, record.key.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_blob64(replace, 2, record.data.data(), record.data.size(), SQLITE_STATIC);
            sqlite3_step(replace);
            sqlite3_reset(replace);
        }
        run("COMMIT");
    }
    // Comes before the close, which SQLite refuses while a statement is still open.
    sqlite3_finalize(replace);
    sqlite3_close(database);
}
BENCHMARK(CommitToPlainSqlite)->UseRealTime();

}  // namespace
}  // namespace zib
