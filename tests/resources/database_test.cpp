#include <csignal>
#include <latch>
#include <random>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/tasks/async_thread_task.h"
#include "platform/base/files.h"
#include "platform/device/settings.h"
#include "resources/database/encrypt_db.h"
#include "resources/database/quav.h"
#include "support/core/core.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Kind = RecordChange::Kind;

class QuavTest : public CoreTest {
protected:
    static constexpr size_t kPageSize = 4096;

    void SetUp() override {
        SetGlobal("root", root);
        Lua(R"(
            heard = {}
            function note(...) heard[#heard + 1] = table.concat({...}, " ") end
            function put(step, key, data)
                return db:DoTransaction(function(t) t[step](t, "Cards", DBKDItem(key, data or "")) end,
                                        function(handle, code) note("committed", handle, code) end)
            end
            function list(query)
                db:Query(query, function(items)
                    local texts = {}
                    for i = 1, #items do texts[i] = items[i].key .. "=" .. items[i].data end
                    note(table.concat(texts, ","))
                end)
            end
            db = GameObject("Database"):AddComponent(Quav)
            db.QuavDBExceptionCD = function(handle, code, message) note("failed", handle, code, tostring(#message > 0)) end
            db:SetDBRoot(root)
            assert(LocalDB.Inst == db and db:CreateDB(1) and db:EnsureTable("Cards", "key") and db:OpenDB()))");
    }

    /// Runs the script and all the work that follows from it. Returns what the callbacks noted.
    std::vector<std::string> Run(std::string_view source) {
        constexpr int kMostRoundTrips = 12;
        Lua(source);
        for (int i = 0; i < kMostRoundTrips; ++i) FinishBackgroundWork();
        return Lua("local all = heard; heard = {}; return all").As<std::vector<std::string>>();
    }

    const std::string root = Directory() / "data/db/";
};

TEST_F(QuavTest, TransactionsTakeEffectInOrderAndOutliveTheDatabaseBeingClosed) {
    EXPECT_THAT(Run(R"(
        db.QuavDBTranscationCB = function(handle) note("any", handle) end
        db:EnsureTable("Other", "id")
        db:DoTransaction(function(t)
            t:Insert("Other", DBKDItem("kept", "elsewhere"))
            t:Insert("Cards", DBKDItem("gone", "soon"), 8)
            t:Delete("Cards")
            t:Insert("Cards", DBKDItem("b", "first"))
            t:Replace("Cards", DBKDItem("a", "visible text"))
            t:Update("Cards", DBKDItem("absent", "ignored"))
        end)
        assert(put("Update", "b", "second") == 2 and db:GetTransactionsCount() == 2)
        db:WaitTransactionComplete(function() note("done") end))"),
                ElementsAre("any 1", "any 2", "committed 2 0", "done"));
    EXPECT_THAT(ReadFile(root + "db1.db"), AllOf(Not(HasSubstr("visible")), Not(HasSubstr("SQLite"))));

    EXPECT_THAT(Run(R"(db:CloseDB(); assert(db:OpenDB()); list("from Cards"); list("from Other id == kept"))"),
                ElementsAre("a=visible text,b=second", "kept=elsewhere"));
}

TEST_F(QuavTest, QueriesPickByKeyAndNeverBecomeSql) {
    Run(R"(put("Insert", "a", "1"); put("Insert", "b", "2"); put("Insert", "c'; --", "3"); put("Insert", "z\0", "\0\255"))");
    EXPECT_THAT(Run(R"(
        list("from Cards where key < 'b'")
        list('FROM Cards key<=b')
        list([[from Cards where key == "c'; --"]])
        db:QueryCount("from Cards where key != a", note)
        db:QueryKey("Cards", "nobody", function(item) note(tostring(item)) end)
        db:QueryKey("Cards", "b", function(item) note(item.data) end)
        db:QueryKeyArray("Cards", {"b", "nobody", "a", "b"}, function(items) note(#items, items[1].key) end)
        db:QueryKeyArrayLua("Cards", {"z\0"}, function(found) note(tostring(found["z\0"] == "\0\255")) end)
        db:LuaQuery("from Cards where key > zz", function(found) note(tostring(next(found))) end))"),
                ElementsAre("a=1", "a=1,b=2", "c'; --=3", "3", "nil", "2", "2 a", "true", "nil"));

    EXPECT_THAT(Run(R"(
        for _, query in ipairs{"from records", "from Cards; drop table records", "from Cards where data == 1",
                               "from Cards where key == 'a' or 1 = 1", "from Cards where key == 'a", ""} do list(query) end
        db:QueryKeyArray("Cards where key > a", {"b"}, note)
        assert(not db:EnsureTable("two words", "key") and not db:CreateDB(1, "../outside")))"),
                IsEmpty());
    EXPECT_THAT(TakeErrors(), SizeIs(9));
}

TEST_F(QuavTest, AFailingHeadBlocksTheQueueUntilItSucceeds) {
    EXPECT_THAT(Run(R"(
        put("Insert", "a", "1")
        twin = DBKDItem("a", "2")
        db:DoTransaction(function(t)
            t:Replace("Cards", DBKDItem("half", "done"))
            t:Insert("Cards", twin)
        end)
        db:WaitTransactionComplete(function() note("done") end))"),
                ElementsAre("committed 1 0", "failed 2 10 true"));
    EXPECT_THAT(Run(R"(put("Insert", "c", "3"); list("from Cards"))"), ElementsAre("a=1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("more than maxRetryTransactionCnt: 3")));

    EXPECT_THAT(Run(R"(
        db.QuavDBExceptionCD = function() twin.key = "b"; db:RestartConsumeTransaction() end
        db:RestartConsumeTransaction())"),
                ElementsAre("committed 3 0", "done"));
    EXPECT_THAT(Run(R"(list("from Cards"))"), ElementsAre("a=1,b=2,c=3,half=done"));
}

TEST_F(QuavTest, ASuccessDoesNotResetTheCountOfFailures) {
    Run(R"(put("Insert", "a"); db.maxRetryTransactionCnt = 2)");
    // The first attempt has read the item already; the retry reads it mended.
    constexpr char kFailOnce[] = R"(
        local item = DBKDItem("a", "")
        local handle = db:DoTransaction(function(t) t:Insert("Cards", item) end, function() note("committed") end)
        item.key = "mended " .. handle)";
    EXPECT_THAT(Run(kFailOnce), ElementsAre("committed"));
    EXPECT_THAT(Run(kFailOnce), ElementsAre("failed 3 10 true"));
}

TEST_F(QuavTest, ARestartLeavesTheCommitInFlightAlone) {
    EXPECT_THAT(Run(R"(put("Insert", "a", "1"); put("Insert", "b", "2"); db:RestartConsumeTransaction())"),
                ElementsAre("committed 1 0", "committed 2 0"));
    EXPECT_THAT(Run(R"(list("from Cards"))"), ElementsAre("a=1,b=2"));
}

TEST_F(QuavTest, NeitherABadStepNorAThrowingCallbackLeavesTheQueueBusy) {
    EXPECT_THAT(
        Run(R"(db.QuavDBTranscationCB = function() error("clumsy") end; put("Insert", "a"); put("Insert", "b"))"),
        ElementsAre("committed 1 0", "committed 2 0"));
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("clumsy"))));

    EXPECT_THAT(Run(R"(db.QuavDBTranscationCB = nil; db:DoTransaction(function(t) t:Delete("Undeclared") end))"),
                ElementsAre("failed 3 1 true"));
    EXPECT_THAT(Run(R"(
        db:EnsureTable("Undeclared", "key")
        db:RestartConsumeTransaction()
        db:DoTransaction(function(t) t:Insert("Cards", DBRawItem()) end))"),
                ElementsAre("failed 4 1 true"));
    EXPECT_THAT(TakeErrors(), SizeIs(6));
}

TEST_F(QuavTest, ClosingWaitsForTheWorkerAndStopsTheQueue) {
    // The worker is held up until the script is about to close.
    std::latch closing(1);
    AsyncThreadTask::Shared().AsyncRun([&] { closing.wait(); });
    SetGlobal("letGo", Action([&] { closing.count_down(); }));
    EXPECT_THAT(Run(R"(put("Insert", "a", "1"); put("Insert", "b", "2"); letGo(); db:CloseDB())"),
                ElementsAre("committed 1 0"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("数据库关了")));

    EXPECT_THAT(Run(R"(db:OpenDB(); put("Insert", "c", "3"))"), IsEmpty());
    EXPECT_THAT(Run("db:RestartConsumeTransaction()"), ElementsAre("committed 2 0", "committed 3 0"));
}

TEST_F(QuavTest, ADamagedFileFailsToOpenAndIsKeptAsideForRecovery) {
    Run(R"(db:DoTransaction(function(t)
               for i = 1, 200 do t:Replace("Cards", DBKDItem(("%03d"):format(i), ("x"):rep(200))) end
           end)
           db:WaitTransactionComplete(function() db:CloseDB() end))");
    std::string bytes = ReadFile(root + "db1.db");
    // The kind of the table's root page: the stream's bit flips in the stored byte flip in the page as well.
    bytes[kPageSize] ^= 0x40;
    WriteFile(root + "db1.db", bytes);

    EXPECT_THAT(Run("note(tostring(db:OpenDB()))"), ElementsAre("false"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the database \"db1.db\" is damaged")));
    EXPECT_TRUE(ReadFile(root + "db1.damaged-db") == bytes);
    EXPECT_THAT(Run(R"(assert(db:OpenDB()) db:QueryCount("from Cards", function(count) note(count) end))"),
                ElementsAre("0"));
}

TEST_F(QuavTest, ACallbackMayDestroyTheComponent) {
    EXPECT_THAT(Run(R"(
        db.QuavDBTranscationCB = function() Object.DestroyImmediate(db); db = nil; collectgarbage() end
        put("Insert", "a"); put("Insert", "b"); list("from Cards"))"),
                ElementsAre("committed 1 0", "a="));
}

TEST_F(QuavTest, ADatabaseHasOneWriterOneKeyAndGoesWithItsAddress) {
    Lua(R"(
        other = GameObject("Other"):AddComponent(Quav)
        assert(other:CreateDB(1) and not other:OpenDB())
        assert(other:CreateDB(1, "named") and other:OpenDB() and other:CreateDB(12) and other:OpenDB()))");
    Settings::Set("database.key", "another");
    Lua("assert(other:CreateDB(12) and not other:OpenDB()); db:DeleteDB(1)");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot lock"), HasSubstr("not a database")));
    EXPECT_THAT(ListFiles(root), AllOf(Not(IsEmpty()), Each(testing::StartsWith("db12."))));
}

/// Has no thread but its own, so that it may fork.
class EncryptedFilesTest : public testing::Test {
protected:
    /// Kills the process at a chosen write, resize or sync; a write first gets half way.
    class Fuse final : public Storage {
    public:
        Fuse(std::string root, int changes) : m_Files(std::move(root)), m_Left(changes) {}

        std::unique_ptr<StorageStream> CreateStream(const std::string& name, Access access) override {
            return std::make_unique<Stream>(*this, m_Files.CreateStream(name, access));
        }
        bool ExistsStream(const std::string& name) const override { return m_Files.ExistsStream(name); }
        void DeleteStreams(const std::string& prefix) override { m_Files.DeleteStreams(prefix); }

    private:
        struct Stream final : StorageStream {
            Stream(Fuse& owner, std::unique_ptr<StorageStream> real) : fuse(owner), file(std::move(real)) {}

            size_t Read(uint64_t position, std::span<char> buffer) override { return file->Read(position, buffer); }
            uint64_t Length() const override { return file->Length(); }
            void Flush() override { fuse.Burn(); }
            void SetLength(uint64_t length) override {
                fuse.Burn();
                file->SetLength(length);
            }
            void Write(uint64_t position, std::string_view bytes) override {
                file->Write(position, bytes.substr(0, bytes.size() / 2));
                fuse.Burn();
                file->Write(position, bytes);
            }

            Fuse& fuse;
            std::unique_ptr<StorageStream> file;
        };

        void Burn() {
            if (m_Left-- == 0) raise(SIGKILL);
        }

        EncryptDB m_Files;
        int m_Left;
    };

    static constexpr int kRecords = 12;

    static std::unique_ptr<Database> Open(std::unique_ptr<Storage> storage) {
        auto database = std::make_unique<Database>(std::move(storage), 1, "");
        database->DeclareTable("T", "key");
        database->Open();
        return database;
    }

    std::unique_ptr<Database> Open() const { return Open(std::make_unique<EncryptDB>(root)); }

    /// Several pages of records that all say which commit wrote them.
    static std::vector<RecordChange> Generation(char mark) {
        std::vector<RecordChange> changes;
        for (int i = 0; i < kRecords; ++i) changes.push_back({Kind::Replace, "T", {ToText(i), std::string(900, mark)}});
        return changes;
    }

    kiln::test::TempDirectory directory;
    std::string root = directory / "";
};

TEST_F(EncryptedFilesTest, TheKeyStreamRepeatsWhereverAWriteBegins) {
    const auto stream = EncryptDB(root).CreateStream("file", Storage::Access::ReadWrite);
    const std::string plain(2 * EncryptDB::kPasswordLength, 'x');
    stream->Write(0, std::string_view(plain).substr(0, 4000));
    stream->Write(4000, std::string_view(plain).substr(4000));
    const std::string stored = ReadFile(root + "file");
    EXPECT_TRUE(stored.substr(0, 4575) == stored.substr(4575));
    EXPECT_EQ(stored.substr(0, 4), "\xE2\x64\x06\x9A") << "files on devices were written with this stream";

    std::string tail(6000, '\0');
    tail.resize(stream->Read(4500, tail));
    EXPECT_TRUE(tail == plain.substr(4500));
}

TEST_F(EncryptedFilesTest, AKillAtAnyWriteLosesNoReportedCommitAndLeavesNoHalfOfOne) {
    constexpr char kLastMark = 'c';
    for (int changes = 0;; ++changes) {
        root = directory / Format("{0}/", changes);
        if (fork() == 0) {
            const auto database = Open(std::make_unique<Fuse>(root, changes));
            for (char mark = 'a'; mark <= kLastMark; ++mark) {
                if (database->Commit(Generation(mark)).status != CommitResult::Status::Success) _exit(EXIT_FAILURE);
                WriteFile(root + "reported", {&mark, 1});
            }
            _exit(EXIT_SUCCESS);
        }
        int status = 0;
        wait(&status);
        const std::string reported = TryReadFile(root + "reported").value_or("");
        const std::vector<Record> records = Open()->Select({"T"});
        ASSERT_EQ(records.size(), records.empty() && reported.empty() ? 0 : kRecords) << changes;
        for (const Record& record : records) {
            ASSERT_TRUE(record.data == records[0].data && record.data >= reported) << changes;
        }
        if (WIFSIGNALED(status)) continue;
        EXPECT_EQ(reported, std::string(1, kLastMark));
        EXPECT_GT(changes, 20);
        break;
    }
}

TEST_F(EncryptedFilesTest, ADamagedFileGivesErrorsAndNothingWorse) {
    Open()->Commit(Generation('a'));
    const std::string intact = ReadFile(root + "db1.db");
    std::mt19937 random(1);
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        std::string bytes = round % 5 == 0 ? intact.substr(0, 1 + random() % intact.size()) : intact;
        // What gives a page its structure stands at its start.
        for (int i = 0; i < 3; ++i)
            bytes[(random() % 8 * 4096 + random() % 120) % bytes.size()] = static_cast<char>(random());
        WriteFile(root + "db1.db", bytes);
        try {
            const auto database = Open();
            database->Select({"T"});
            database->Commit(Generation('b'));
        } catch (const IoError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST_F(EncryptedFilesTest, ABitFlippedAnywhereIsReportedOrChangesNoRecord) {
    std::vector<RecordChange> known;
    for (int i = 0; i < 200; ++i) known.push_back({Kind::Replace, "T", {ToText(1000 + i), std::string(200, 'v')}});
    Open()->Commit(known);
    const std::vector<Record> intact = Open()->Select({"T"});
    ASSERT_EQ(intact.size(), known.size());
    const std::string bytes = ReadFile(root + "db1.db");

    int failedChecks = 0;
    for (size_t at = 0; at < bytes.size(); at += 157) {
        std::string flipped = bytes;
        flipped[at] ^= static_cast<char>(1 << at % 8);
        WriteFile(root + "db1.db", flipped);
        try {
            EXPECT_TRUE(Open()->Select({"T"}) == intact) << at;
        } catch (const IoError& error) {
            failedChecks += std::string_view(error.what()).find("fails its check") != std::string_view::npos;
        }
    }
    EXPECT_GT(failedChecks, 20);
}

TEST_F(EncryptedFilesTest, AFileOfAnEarlierVersionKeepsItsRecordsAndGainsTheirChecks) {
    // Written as earlier versions wrote it, without checks, and then scrambled as they stored it.
    const std::string plain = directory / "plain.db";
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(plain.c_str(), &handle), SQLITE_OK);
    const char* const earlier = R"(
        CREATE TABLE records (
            collection BLOB NOT NULL, key BLOB NOT NULL, data BLOB NOT NULL, PRIMARY KEY (collection, key)
        ) WITHOUT ROWID;
        INSERT INTO records VALUES (CAST('T' AS BLOB), CAST('a' AS BLOB), CAST('kept' AS BLOB));)";
    EXPECT_EQ(sqlite3_exec(handle, earlier, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(handle);
    EncryptDB(root).CreateStream("db1.db", Storage::Access::ReadWrite)->Write(0, ReadFile(plain));

    EXPECT_EQ(Open()->Select({"T"}), (std::vector<Record>{{"a", "kept"}}));
    // A bit flipped in the stored value flips in the value that is read.
    const auto stream = EncryptDB(root).CreateStream("db1.db", Storage::Access::Read);
    std::string opened(stream->Length(), '\0');
    stream->Read(0, opened);
    std::string bytes = ReadFile(root + "db1.db");
    bytes[opened.rfind("kept")] ^= 1;
    WriteFile(root + "db1.db", bytes);
    EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<IoError>(HasSubstr("fails its check")));
}

}  // namespace
}  // namespace zib::test
