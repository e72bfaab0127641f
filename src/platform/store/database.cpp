/*
 * Stores records in one SQL table, where the name of a declared table is merely the value of a
 * column. `Open` builds a `Connection`, which sets SQLite up over the storage, adds missing checks
 * and verifies structure and content before any caller can read. Commits, counts and selections
 * then go through `Connection::Run`, which prepares each SQL text once and binds the values.
 * SQLite's failures travel as `SqliteError`: `Commit` turns them into a result, `Open` sets a
 * damaged file aside, and the other methods let them pass.
 */
#include "platform/store/database.h"

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/base/bytes/digest.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/ordered_map.h"
#include "platform/base/scope.h"
#include "platform/store/storage_vfs.h"

namespace kiln {
namespace {

// The cache is small, but a transaction may outgrow it: spilling would cost a further sync.
constexpr char kSetUp[] = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = TRUNCATE;
    PRAGMA synchronous = FULL;
    PRAGMA temp_store = MEMORY;
    PRAGMA cache_size = -256;
    PRAGMA cache_spill = OFF;
    PRAGMA cell_size_check = ON;
    CREATE TABLE IF NOT EXISTS records (
        collection BLOB NOT NULL, key BLOB NOT NULL, data BLOB NOT NULL, crc INTEGER, PRIMARY KEY (collection, key)
    ) WITHOUT ROWID;)";

// Each record carries a check of its table, key and data, which SQLite's own checks do not look at. Files of earlier
// versions have no column for it: it is added, and filled from what they hold, when such a file is first opened.
constexpr char kHasChecks[] = "SELECT count(*) FROM pragma_table_info('records') WHERE name = 'crc'";
constexpr char kAddChecks[] = "ALTER TABLE records ADD COLUMN crc INTEGER";
constexpr char kFillChecks[] = "UPDATE records SET crc = record_check(collection, key, data)";
// IS NOT also catches a missing check: with != a NULL in crc would give NULL, and the record would
// be passed over.
constexpr char kFailedCheck[] =
    "SELECT collection FROM records WHERE crc IS NOT record_check(collection, key, data) LIMIT 1";

/// By `RecordChange::Kind`.
constexpr std::string_view kChangeSql[] = {
    "INSERT INTO records (collection, key, data, crc) VALUES (?1, ?2, ?3, record_check(?1, ?2, ?3))",
    "INSERT OR REPLACE INTO records (collection, key, data, crc) VALUES (?1, ?2, ?3, record_check(?1, ?2, ?3))",
    "UPDATE records SET data = ?3, crc = record_check(?1, ?2, ?3) WHERE collection = ?1 AND key = ?2",
    "DELETE FROM records WHERE collection = ?1",
};

/// By `RecordQuery::Comparison`.
constexpr std::string_view kComparisonSql[] = {
    "", "AND key = ?2", "AND key != ?2", "AND key < ?2", "AND key <= ?2", "AND key > ?2", "AND key >= ?2",
};

struct SqliteError : IoError {
    SqliteError(int extendedCode, const std::string& message) : IoError(message), code(extendedCode) {}

    int code;
};

// The dot keeps addresses apart when files are deleted by prefix: "db1." does not match
// "db12.save.db".
std::string PrefixOf(int32_t address) {
    return Format("db{0}.", address);
}

CommitResult::Status StatusOf(const SqliteError& error) {
    using enum CommitResult::Status;
    // Needs extended result codes, which the connection asks for when it opens; the primary code
    // would be the same for every kind of violated constraint.
    if (error.code == SQLITE_CONSTRAINT_PRIMARYKEY) return Duplicate;
    return error.code == SQLITE_BUSY || error.code == SQLITE_LOCKED ? Conflict : Other;
}

/// A file that is no database at all, as one written under another key, is left where it is.
bool IsDamage(const SqliteError& error) {
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xFF is 11, SQLITE_CORRUPT.
    constexpr int kPrimaryCode = 0xFF;
    return (error.code & kPrimaryCode) == SQLITE_CORRUPT;
}

/// Through the storage, so that the copy reads back as the original did.
void CopyStream(Storage& storage, const std::string& from, const std::string& to) {
    constexpr size_t kBlockSize = 64 * 1024;
    const auto source = storage.CreateStream(from, Storage::Access::Read);
    const auto copy = storage.CreateStream(to, Storage::Access::ReadWrite);
    // An earlier copy of the same name may be longer, and its tail would remain behind the new
    // content.
    copy->SetLength(0);
    std::vector<char> block(kBlockSize);
    for (uint64_t at = 0;;) {
        const size_t count = source->Read(at, block);
        if (count == 0) break;
        copy->Write(at, {block.data(), count});
        at += count;
    }
    // `Open` deletes the original right after this, so the copy has to be on the disk first.
    copy->Flush();
}

std::string BytesAt(sqlite3_stmt* row, int column) {
    const auto* const bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    // SQLite returns null for an empty blob, from which no std::string may be built. The bytes are
    // copied because the pointer is good only until the statement moves on.
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

/// The SQL function record_check(collection, key, data): a CRC-32 of the values, each behind its length.
void RecordCheck(sqlite3_context* context, int count, sqlite3_value** values) {
    uint32_t crc = 0;
    for (int i = 0; i < count; ++i) {
        const auto* const bytes = static_cast<const char*>(sqlite3_value_blob(values[i]));
        const auto size = static_cast<uint32_t>(sqlite3_value_bytes(values[i]));
        // The length keeps the borders between values in the check: without it "ab", "c" and "a",
        // "bc" would give the same sum. The order of the values and the width of the length are
        // part of the file format: after a change to either, existing records would fail and
        // `Open` would set their file aside.
        crc = Crc32({reinterpret_cast<const char*>(&size), sizeof size}, crc);
        crc = Crc32({bytes ? bytes : "", bytes ? size : 0}, crc);
    }
    sqlite3_result_int64(context, crc);
}

}  // namespace

class Database::Connection {
public:
    Connection(Storage& storage, const std::string& fileName) : m_Vfs(storage) {
        sqlite3* handle = nullptr;
        // NOMUTEX leaves out SQLite's own locking, which is why a database is for one thread at a
        // time. EXRESCODE makes the extended codes available that `StatusOf` compares.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
        const int result = sqlite3_open_v2(fileName.c_str(), &handle, flags, m_Vfs.Name());
        // Owned before the check, since SQLite usually hands out a handle even when opening fails:
        // it must be closed, and `Check` reads the message from it.
        m_Handle.reset(handle);
        Check(result);
        // The file may have been tampered with, and its schema must run nothing.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        // DIRECTONLY bars the file's schema from calling the function; it works only in statements
        // that are run directly.
        constexpr int kCheckFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;
        Check(sqlite3_create_function_v2(handle, "record_check", 3, kCheckFlags, nullptr, &RecordCheck, nullptr,
                                         nullptr, nullptr));
        Check(sqlite3_exec(handle, kSetUp, nullptr, nullptr, nullptr));
        // Damage is looked for at once: a damaged tree would otherwise hide records from every scan, silently.
        std::string verdict;
        Run("PRAGMA quick_check(1)", {}, [&](sqlite3_stmt* row) { verdict = BytesAt(row, 0); });
        // Thrown under the code for corruption, so that `IsDamage` recognizes it and `Open` sets
        // the file aside.
        if (verdict != "ok") throw SqliteError(SQLITE_CORRUPT, verdict);
        // Has to precede the check of the records, which reads the column that this may add.
        AddChecksIfMissing();
        RequireIntactRecords();
    }

    /// Values for which the statement has no place are passed over.
    void Run(std::string_view sql, std::initializer_list<std::string_view> values = {},
             const std::function<void(sqlite3_stmt*)>& onRow = {}) {
        sqlite3_stmt* const statement = Prepared(sql);
        // Statements are kept and used again, so each must be reset even when `onRow` throws;
        // SQLite refuses to bind to one that is still under way.
        const ScopeExit reset([statement] { sqlite3_reset(statement); });
        // Counts the statement's parameters, not the values, so callers must pass at least that
        // many. Clearing a table has only ?1, and the key and data passed with it are ignored.
        for (int i = 0, count = sqlite3_bind_parameter_count(statement); i < count; ++i) {
            const std::string_view value = values.begin()[i];
            // Everything is bound as a blob because SQLite never finds a text equal to a blob.
            // SQLITE_STATIC makes no copy, so the values must outlive the run; later runs bind
            // anew before stepping.
            Check(sqlite3_bind_blob64(statement, i + 1, value.data(), value.size(), SQLITE_STATIC));
        }
        int result = sqlite3_step(statement);
        for (; result == SQLITE_ROW; result = sqlite3_step(statement)) onRow(statement);
        if (result != SQLITE_DONE) Check(result);
    }

    void RollBackIfUnfinished() {
        // Autocommit is off only inside a transaction, so this does nothing after a COMMIT or when
        // SQLite has already rolled back by itself.
        if (!sqlite3_get_autocommit(m_Handle.get()))
            sqlite3_exec(m_Handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    void AddChecksIfMissing() {
        int64_t columns = 0;
        Run(kHasChecks, {}, [&](sqlite3_stmt* row) { columns = sqlite3_column_int64(row, 0); });
        if (columns > 0) return;
        // Adding and filling the column form one transaction. If the process died between them,
        // the records would be left without checks and the next opening would take them for
        // damaged.
        const ScopeExit undo([&] { RollBackIfUnfinished(); });
        Run("BEGIN");
        Run(kAddChecks);
        Run(kFillChecks);
        Run("COMMIT");
    }

    /// Damage to a record's content, as one bit flipped in its value, leaves the structure intact.
    void RequireIntactRecords() {
        // The statement returns a row only for a failing record, so the first row throws. The
        // exception leaves through `Run`, not through SQLite's code. The table's name is repaired
        // for the message because it may itself be what was damaged.
        Run(kFailedCheck, {}, [](sqlite3_stmt* row) {
            throw SqliteError(SQLITE_CORRUPT,
                              Format("a record of the table \"{0}\" fails its check", RepairUtf8(BytesAt(row, 0))));
        });
    }

    void Check(int result) {
        if (result == SQLITE_OK) return;
        // Taking the failure also clears it, so that it is not reported again with a later error.
        const std::string cause = m_Vfs.TakeFailure();
        throw SqliteError(result, sqlite3_errmsg(m_Handle.get()) + (cause.empty() ? "" : ": " + cause));
    }

    sqlite3_stmt* Prepared(std::string_view sql) {
        // The texts are few, since names and values are bound rather than written into them; the
        // map therefore stays small.
        if (const Statement* const known = FindIn(m_Statements, sql)) return known->get();
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_Handle.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
        m_Statements.emplace(sql, Statement(statement, &sqlite3_finalize));
        return statement;
    }

    // The order matters, as members are destroyed in reverse: the statements are finalized, then
    // the handle is closed, which SQLite refuses while statements remain, and last the file system
    // it used is unregistered.
    StorageVfs m_Vfs;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_Handle{nullptr, &sqlite3_close};
    TextMap<Statement> m_Statements;
};

// Journals and damaged copies go too, since their names begin with the same prefix.
void Database::DeleteFiles(Storage& storage, int32_t address) {
    storage.DeleteStreams(PrefixOf(address));
}

// Address 3 and the name "save" give "db3.save.db" and "db3.damaged-save.db". The mark stands
// before the name so that deleting by the prefix `m_FileName` spares the copy.
Database::Database(std::unique_ptr<Storage> storage, int32_t address, const std::string& name)
    : m_Storage(std::move(storage)),
      m_FileName(PrefixOf(address) + (name.empty() ? "db" : name + ".db")),
      m_DamagedName(PrefixOf(address) + "damaged-" + (name.empty() ? "db" : name + ".db")) {
    if (!name.empty() && !IsPlainName(name)) throw ArgumentError("\"{0}\" cannot name a database", name);
}

Database::~Database() = default;

void Database::DeclareTable(const std::string& table, std::string keyName) {
    if (!RecordQuery::IsWord(table)) throw ArgumentError("\"{0}\" cannot name a table", table);
    // Kept in memory only, so every `Database` object needs its declarations again. Declaring a
    // table twice replaces the key's name.
    m_KeyNames.insert_or_assign(table, std::move(keyName));
}

void Database::Open() {
    if (m_Connection) return;
    try {
        m_Connection = std::make_unique<Connection>(*m_Storage, m_FileName);
    } catch (const SqliteError& error) {
        if (!IsDamage(error)) throw;
        // The failed connection has released its files by now. Copying comes before deleting, so a
        // copy that throws leaves the original in place.
        CopyStream(*m_Storage, m_FileName, m_DamagedName);
        // The prefix takes the journal along, which belongs to the old file.
        m_Storage->DeleteStreams(m_FileName);
        throw IoError("the database \"{0}\" is damaged ({1}): it is kept as \"{2}\", and the next opening begins anew",
                      m_FileName, error.what(), m_DamagedName);
    }
}

void Database::Close() {
    m_Connection.reset();
}

CommitResult Database::Commit(std::span<const RecordChange> changes) {
    Connection& connection = Opened();
    // Covers both ways out: SQLite's errors, returned as a result, and the `ArgumentError` for an
    // undeclared table, which passes through to the caller. If a Replace is followed by an Insert
    // of an existing key, the Replace is undone too.
    const ScopeExit undo([&] { connection.RollBackIfUnfinished(); });
    try {
        connection.Run("BEGIN");
        for (const auto& [kind, table, record] : changes) {
            std::ignore = KeyNameOf(table);  // Refuses an undeclared one.
            // The kind is the index into `kChangeSql`, so the two must keep the same order.
            connection.Run(kChangeSql[static_cast<int>(kind)], {table, record.key, record.data});
        }
        connection.Run("COMMIT");
        return {};
    } catch (const SqliteError& error) {
        return {StatusOf(error), error.what()};
    }
}

int64_t Database::Count(const RecordQuery& query) {
    int64_t count = 0;
    Opened().Run("SELECT count(*) " + SqlFor(query), {query.table, query.value},
                 [&](sqlite3_stmt* row) { count = sqlite3_column_int64(row, 0); });
    return count;
}

std::vector<Record> Database::Select(const RecordQuery& query) {
    std::vector<Record> records;
    // Keys are blobs and sort byte by byte, so "10" comes before "9"; the comparisons of a query
    // follow the same order.
    Opened().Run("SELECT key, data " + SqlFor(query) + " ORDER BY key", {query.table, query.value},
                 [&](sqlite3_stmt* row) {
                     records.push_back({BytesAt(row, 0), BytesAt(row, 1)});
                 });
    return records;
}

Database::Connection& Database::Opened() const {
    if (!m_Connection) throw IoError("the database \"{0}\" is not open", m_FileName);
    return *m_Connection;
}

const std::string& Database::KeyNameOf(const std::string& table) const {
    const std::string* const keyName = FindIn(m_KeyNames, table);
    if (!keyName) throw ArgumentError("the table \"{0}\" has not been declared", table);
    return *keyName;
}

std::string Database::SqlFor(const RecordQuery& query) const {
    // The field never reaches the SQL, which always compares the key; any other name is refused
    // rather than silently taken for the key.
    if (query.field != KeyNameOf(query.table) && query.field != "key") {
        throw ArgumentError("\"{0}\" is not the key of \"{1}\"", query.field, query.table);
    }
    return Format("FROM records WHERE collection = ?1 {0}", kComparisonSql[static_cast<int>(query.comparison)]);
}

}  // namespace kiln
